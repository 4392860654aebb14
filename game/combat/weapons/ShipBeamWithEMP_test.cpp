// The lightning beam's sparks follow the surface it touches and go when it leaves; its first hit
// may knock a fighter out. A single-blow beam bursts into its explosion where it first lands.
#include "game/combat/weapons/ShipBeamWithEMP.h"

#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/damage/DamageableStandard.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/testing/WeaponTestWorld.h"
#include "game/ship/hull/ShipShieldDamageable.h"

namespace {

using weapon_test::WeaponTestWorld;
using Fx = CommonObjectPoolReferences::Fx;

// Builds a world with the three effect templates these tests need and a switched-off beam
// template. Open then takes a beam from the pool as a weapon would, and Fighter puts a hull in its
// way.
class EmpBeamTest : public ::testing::Test {
protected:
    EmpBeamTest() {
        engine::GameObject* fx = world.runtime.CreateGameObject("CommonEffects");
        // Kept off until all three templates are filled in, so that switching it on finds them in
        // place.
        fx->SetActive(false);
        effects = fx->AddComponent<CommonObjectPoolReferences>();
        for (auto [kind, file] :
             {std::pair{Fx::LightningVsShield, "FxLightningVsShield"},
              std::pair{Fx::LightningVsArmour, "FxLightningVsArmour"}, std::pair{Fx::ExplosionHuge, "FxExplosionHuge"}})
            effects->Template(kind) =
                world.content.Load<engine::Template>(std::string("templates/space/effects/") + file + ".json");
        fx->SetActive(true);
        empTemplate = world.runtime.CreateGameObject("EmpBeamTemplate");
        empTemplate->AddComponent<ShipBeamWithEMP>();
        empTemplate->SetActive(false);
    }

    // The template must carry a Beam component: the result of GetComponent is used without a
    // check.
    template <class Beam>
    Beam* Open(engine::GameObject* beamTemplate, bool allAtOnce = false) {
        WeaponDefinition& wd = world.Beam(3.0f, 0.0f, 1, 2.0f);
        wd.m_projectilePrefab = PoolTemplate(beamTemplate);
        engine::GameObject* o = world.pools->GetFromPoolNoReparent(wd.GetProjectile(), wd.GetProjectileObjectId());
        Beam* beam = o->GetComponent<Beam>();
        // Written on every opening, because a beam that comes back from the pool may still hold
        // the value of the case before.
        beam->m_doAllDamageOnFirstHit = allAtOnce;
        beam->SetUp(wd, 1.0f, DamageTeam::PlayerSource, nullptr, 1.0f, nullptr);
        return beam;
    }

    // A fighter's hull box straight ahead of the beam.
    DamageableFighterShipHull* Fighter(float z) {
        engine::GameObject* o = world.runtime.CreateGameObject("Fighter");
        o->GetTransform().SetPosition({0.0f, 0.0f, z});
        // The box is 4 deep and centred on z, so its near face lies 2 in front: a fighter at 20 is
        // struck at 18.
        o->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 4.0f, 4.0f});
        auto* hull = o->AddComponent<DamageableFighterShipHull>();
        // With both difficulty settings off, the health starts at the plain 1000 that the test
        // compares against.
        hull->m_useDifficultySettings = false;
        hull->m_useOverallDifficultySettings = false;
        hull->m_startingHealth = 1000.0f;
        hull->m_targetIdentifier = o->AddComponent<TargetIdentifier>();
        // Physics must learn of the new box and its position before the next ray is cast.
        engine::Physics::SyncTransforms();
        return hull;
    }

    WeaponTestWorld world;
    CommonObjectPoolReferences* effects = nullptr;
    engine::GameObject* empTemplate = nullptr;
};

TEST_F(EmpBeamTest, TheFirstHitKnocksAFighterOutOnlyWhenTheDrawFallsBelowTheChance) {
    for (const float chance : {1.0f, 0.0f}) {
        DamageableFighterShipHull* hull = Fighter(20.0f);
        auto* beam = Open<ShipBeamWithEMP>(empTemplate);
        beam->m_empChancePerHit = chance;  // the pool hands the same beam out again
        // A frame is 1/16 s, so 8 frames are half a second, well inside the default EMP duration
        // of 3 s: a fighter knocked out at the first hit is still out at the check.
        world.Frames(8);
        EXPECT_EQ(hull->m_targetIdentifier->IsDisabledFromEMP(), chance > 0.5f) << chance;
        EXPECT_LT(hull->GetCurrentHealth(), 1000.0f) << "and it damages as the plain beam";
        // The beam is closed and given two frames to go back to the pool, and the hull is switched
        // off, so that the next case starts with a clear line and its own fighter.
        beam->Disengage();
        world.Frames(2);
        hull->GetGameObject().SetActive(false);
    }
}

TEST_F(EmpBeamTest, SparksOfTheStruckSurfacesKindFollowTheHitAndGoWhenTheBeamLeaves) {
    DamageableFighterShipHull* hull = Fighter(20.0f);
    auto* beam = Open<ShipBeamWithEMP>(empTemplate);
    world.Frames(2);
    // The raw pointer is kept because the beam's handle is emptied later, while the spark object
    // itself must still be checked for having been switched off.
    engine::GameObject* armour = beam->m_impactFXArmour.Get();
    ASSERT_NE(armour, nullptr);
    EXPECT_EQ(beam->m_impactFXShield.Get(), nullptr);
    EXPECT_EQ(armour->GetTransform().GetParent(), &hull->GetTransform());
    EXPECT_NEAR(armour->GetTransform().GetPosition().z, 18.0f, 1e-3f) << "on the struck face";
    EXPECT_LT(armour->GetTransform().GetForward().z, -0.99f) << "facing back along the beam";

    // The beam swings onto a shield: the armour spark goes, a shield spark comes.
    hull->GetGameObject().SetActive(false);
    engine::GameObject* shield = world.runtime.CreateGameObject("Shield");
    shield->GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
    shield->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 4.0f, 4.0f});
    // ShowSpark picks the spark's kind by looking for this component on the struck object, so its
    // presence alone makes the box count as a shield.
    shield->AddComponent<ShipShieldDamageable>();
    shield->AddComponent<DamageableStandard>();
    engine::Physics::SyncTransforms();
    world.Frames(2);
    EXPECT_FALSE(armour->IsActiveInHierarchy());
    ASSERT_NE(beam->m_impactFXShield.Get(), nullptr);
    EXPECT_EQ(beam->m_impactFXArmour.Get(), nullptr);

    // Nothing in its way: no sparks.
    shield->SetActive(false);
    world.Frames(2);
    EXPECT_EQ(beam->m_impactFXShield.Get(), nullptr);
    EXPECT_EQ(beam->m_impactFXArmour.Get(), nullptr);
}

TEST_F(EmpBeamTest, ASparkThatWentBackToItsPoolOnItsOwnIsReplacedAndNeverReturnedAgain) {
    // A second return shows only as an error in the log, so the capture has to start before the
    // first spark is spawned.
    engine::LogCapture log;
    Fighter(20.0f);
    auto* beam = Open<ShipBeamWithEMP>(empTemplate);
    world.Frames(2);
    engine::GameObject* first = beam->m_impactFXArmour.Get();
    ASSERT_NE(first, nullptr);
    // 30 frames at 1/16 s are 1.875 s, more than one spark's time, so the first spark has ended
    // and ShowSpark must have found it no longer live. The check below asks for a showing spark,
    // not for a different object, since a pool may hand the same one out again.
    world.Frames(30);  // past the spark's own 1.55 s, with the beam still on the hull
    EXPECT_TRUE(beam->m_impactFXArmour.Get() && beam->m_impactFXArmour->IsActiveInHierarchy())
        << "a fresh spark shows at the hit";
    world.Frames(20);  // past the second spark's time too, then the beam closes
    beam->Disengage();
    world.Frames(2);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "returned to its pool twice"));
}

TEST_F(EmpBeamTest, ASingleBlowBeamExplodesWhereItFirstLandsAndOnlyThere) {
    for (const bool explode : {true, false}) {
        engine::GameObject* plain = world.runtime.CreateGameObject("PlainBeamTemplate");
        auto* settings = plain->AddComponent<ShipBeam>();
        // The settings go onto the template, before the pool makes beams from it.
        settings->m_spawnExplosionOnFirstHit = explode;
        settings->m_hitExplosion = static_cast<int32_t>(CommonObjectPoolReferences::ExplosionType::Huge);
        plain->SetActive(false);
        weapon_test::Target& target = world.MakeTarget({0.0f, 0.0f, 20.0f});
        const PoolTemplate& huge = effects->Template(Fx::ExplosionHuge);
        // Objects made minus objects waiting in the pool: with 3 made and 2 waiting, 1 is handed
        // out.
        auto handedOut = [&] { return world.pools->GetAllCount(huge) - world.pools->GetPoolCount(huge); };
        // Counted before each shot, because an explosion from the earlier case may still be out;
        // only the difference belongs to this beam.
        const int32_t before = handedOut();
        auto* beam = Open<ShipBeam>(plain, true);
        world.Frames(10);
        EXPECT_EQ(handedOut() - before, explode ? 1 : 0) << explode;
        // The damage must be the same with and without the explosion.
        EXPECT_FLOAT_EQ(target.taken, 10.0f) << "one blow";
        beam->Disengage();
        world.Frames(2);
        target.object->SetActive(false);
    }
}

}  // namespace
