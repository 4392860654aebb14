// The shared effects from the shipped templates: explosions by type, their parent in space and
// on an away-team level, and meteor impacts by size.
#include "game/combat/effects/CommonObjectPoolReferences.h"

#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/combat/services/SpaceCombatServices.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/pools/PoolManager.h"
#include "game/frame/pools/PooledObject.h"
#include "game/interface/mission/AwayTeamModeState.h"

namespace {

using Fx = CommonObjectPoolReferences::Fx;
using ExplosionType = CommonObjectPoolReferences::ExplosionType;

// Kept at file scope because the query the fixture installs is a lambda without captures, which
// can read only such state.
bool s_awayTeamOut = false;

// Where a mission puts run-time spawns: an area node, and a level while a team is out.
class Places : public SpaceCombatServices {
public:
    // Ignores its argument, so these tests say nothing about which value the caller passes.
    engine::Transform* GetCurrentSpawningHierarchy(bool) const override { return area; }
    engine::Transform* GetAwayTeamLevelTransform() const override { return level; }
    engine::Transform* area = nullptr;
    engine::Transform* level = nullptr;
};

class CommonEffects : public ::testing::Test {
protected:
    CommonEffects() : content(VELTRANIX_CONTENT_DIR) {
        runtime.SetContent(&content);
        runtime.CreateGameObject("UpdateList")->AddComponent<UpdateList>();
        runtime.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        engine::GameObject* o = runtime.CreateGameObject("CommonEffects");
        // Held inactive while the templates are assigned, because Awake reads their ids just once.
        // Awake on an active object would come before the loop and record keys for empty
        // templates.
        o->SetActive(false);
        effects = o->AddComponent<CommonObjectPoolReferences>();
        for (size_t i = 0; i < CommonObjectPoolReferences::c_fxCount; ++i) {
            const std::string field = CommonObjectPoolReferences::GetFieldName(static_cast<Fx>(i));
            // Dropping the four characters of "m_fx" turns "m_fxFlakExplosion" into
            // "FlakExplosion", loaded from FxFlakExplosion.json. "m_bombBotBoom" lacks that
            // prefix, so its name is spelled out.
            const std::string name = field == "m_bombBotBoom" ? "BombBotBoom" : field.substr(4);
            effects->Template(static_cast<Fx>(i)) =
                content.Load<engine::Template>("templates/space/effects/Fx" + name + ".json");
        }
        // Awake runs from here, with every template in place.
        o->SetActive(true);
        places.area = &runtime.CreateGameObject("Area")->GetTransform();
        places.level = &runtime.CreateGameObject("Level")->GetTransform();
        SpaceCombatServices::Provide(&places);
        previousQuery = AwayTeamModeState::SetQuery([] { return s_awayTeamOut; });
    }
    // The service pointer and the query outlive a single test unless undone. places is a member
    // and dies right after this body, so it has to be withdrawn first, and the flag is cleared so
    // that the next test starts in space.
    ~CommonEffects() override {
        AwayTeamModeState::SetQuery(previousQuery);
        SpaceCombatServices::Withdraw(&places);
        s_awayTeamOut = false;
    }

    // Declared before runtime and so destroyed after it, since the runtime is given a pointer to
    // it.
    engine::ContentLibrary content;
    engine::Runtime runtime;
    CommonObjectPoolReferences* effects = nullptr;
    Places places;
    AwayTeamModeState::Query previousQuery = nullptr;
};

TEST_F(CommonEffects, EveryShippedTemplateIsSetAndKeyedOnce) {
    for (size_t i = 0; i < CommonObjectPoolReferences::c_fxCount; ++i) {
        const auto fx = static_cast<Fx>(i);
        // Stops at the first unset template and prints its field name, which points to the file
        // that failed to load.
        ASSERT_TRUE(effects->Template(fx).IsSet()) << CommonObjectPoolReferences::GetFieldName(fx);
        EXPECT_EQ(effects->GetKey(fx), effects->Template(fx).GetInstanceID());
        // 0 is what the key array holds before Awake, so another value shows that the key was
        // really taken.
        EXPECT_NE(effects->GetKey(fx), 0);
    }
}

TEST_F(CommonEffects, ExplosionsComeByTypeAndNoneOutsideTheTypes) {
    struct Case {
        ExplosionType type;
        Fx fx;
    };
    for (const Case& c :
         {Case{ExplosionType::Huge, Fx::ExplosionHuge}, Case{ExplosionType::Large, Fx::ExplosionLarge},
          Case{ExplosionType::Medium, Fx::ExplosionMed}, Case{ExplosionType::ExtraHuge, Fx::ExplosionExtraHuge},
          Case{ExplosionType::MegaWeapon, Fx::ExplosionMegaWeapon},
          Case{ExplosionType::PlasmaLance, Fx::ExplosionPlasmaLance},
          Case{ExplosionType::MissileImpact, Fx::ExplosionMissileImpact},
          Case{ExplosionType::CrystalAsteroid, Fx::CrystalAsteroidExplode},
          Case{ExplosionType::Flak, Fx::FlakExplosion}}) {
        // Starts at a value other than -1, so the checks show that the call wrote it.
        int32_t key = 0;
        const PoolTemplate* prefab = effects->GetFXExplosion(c.type, key);
        ASSERT_NE(prefab, nullptr);
        // Compares addresses: the result must be the component's own slot, not an equal copy.
        EXPECT_EQ(prefab, &effects->Template(c.fx));
        EXPECT_EQ(key, effects->GetKey(c.fx));
    }
    int32_t key = 0;
    // 9 is the first number past Flak and -1 the last before Huge, so both edges of the enum are
    // tried. 42 then takes the same path through DoFxExplosion, which must return null and not
    // spawn.
    EXPECT_EQ(effects->GetFXExplosion(static_cast<ExplosionType>(9), key), nullptr);
    EXPECT_EQ(key, -1);
    EXPECT_EQ(effects->GetFXExplosion(static_cast<ExplosionType>(-1), key), nullptr);
    EXPECT_EQ(effects->DoFxExplosion(static_cast<ExplosionType>(42), {}, 1.0f), nullptr);
}

// In space an explosion goes with the area; during an excursion, with the level.
TEST_F(CommonEffects, AnExplosionIsParentedToTheLevelWhileATeamIsOut) {
    // Both modes run on one fixture, which shows that the parent is chosen anew for each
    // explosion.
    for (bool out : {false, true}) {
        s_awayTeamOut = out;
        engine::GameObject* boom = effects->DoFxExplosion(ExplosionType::Large, {1, 2, 3}, 2.5f);
        ASSERT_NE(boom, nullptr);
        // The pool call leaves activation to DoFxExplosion, so this fails if its last step is
        // lost.
        EXPECT_TRUE(boom->GetActiveSelf());
        EXPECT_EQ(boom->GetTransform().GetParent(), out ? places.level : places.area);
        EXPECT_EQ(boom->GetTransform().GetPosition(), (engine::Vector3{1, 2, 3}));
        EXPECT_EQ(boom->GetTransform().GetLocalScale(), (engine::Vector3{2.5f, 2.5f, 2.5f}));
        EXPECT_NE(boom->GetComponent<PooledObject>(), nullptr);
    }
}

// Each effect goes back to its pool by itself once it has played.
TEST_F(CommonEffects, AnEffectReturnsItselfToItsPool) {
    engine::GameObject* spark =
        effects->DoFX(effects->Template(Fx::ProjectileVsHull), effects->GetKey(Fx::ProjectileVsHull), places.area,
                      {0, 0, 5}, {0, 0, -1});
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetTransform().GetParent(), places.area);
    // 120 frames of 1/60 second make 2 seconds, within which the spark must have finished and gone
    // back.
    runtime.StepFrames(120, 1.0 / 60);
    ASSERT_NE(spark->GetComponent<PooledObject>(), nullptr);
    EXPECT_TRUE(spark->GetComponent<PooledObject>()->IsInPool());
    EXPECT_FALSE(spark->GetActiveSelf());
}

TEST_F(CommonEffects, AMeteorImpactOfAnUnknownSizeIsTheSmallOne) {
    // Counted first, so that the check depends only on the two calls that follow.
    const int32_t before = PoolManager::Instance()->GetAllCount(effects->Template(Fx::MeteorImpactSmall));
    effects->DoMeteorImpact(static_cast<CommonObjectPoolReferences::MeteorSize>(7), {}, {0, 1, 0}, places.area);
    effects->DoMeteorImpact(CommonObjectPoolReferences::MeteorSize::Large, {}, {0, 1, 0}, places.area);
    // One more after both calls: size 7 fell back to the small impact, and the large one did not
    // touch the small pool.
    EXPECT_EQ(PoolManager::Instance()->GetAllCount(effects->Template(Fx::MeteorImpactSmall)), before + 1);
    EXPECT_EQ(PoolManager::Instance()->GetAllCount(effects->Template(Fx::MeteorImpactLarge)), 1);
}

}  // namespace
