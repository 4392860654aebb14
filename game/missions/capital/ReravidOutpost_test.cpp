// The enemy outpost: how its generators and a hack expose the reactor, what its objectives list,
// its markers that follow the main tag, its turrets that are targets only while it is tagged, and
// the reactor's fall that blows it apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/frame/core/DamageInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/capital/ReravidOutpost.h"
#include "game/missions/capital/ReravidOutpostObjectives.h"
#include "game/missions/capital/ReravidOutpostTaggableItem.h"
#include "game/missions/capital/ReravidOutpostTurret.h"
#include "game/missions/objectives/MissionObjectiveCustomScripted.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"

namespace {

// Ten steps make a second. The constructor also stores this as the delta time, which the outpost's
// flash loop adds up.
constexpr double kDt = 0.1;

// Goes through ordinary damage, so the hull raises its destroyed event just as it would in play;
// the amount is meant to exceed any hull's health here.
void Kill(DamageableFighterShipHull& hull) {
    DamageInformation hit;
    hit.m_maxDamage = 1.0e6f;
    hull.DoDirectDamage({}, hit);
}

// A small scene with one complete outpost: shield, reactor, generators, hack node, wreck,
// objectives and main tag, plus the managers they look up. Each test builds its own, so no state
// carries over.
class OutpostWorld {
public:
    explicit OutpostWorld(int generators) {
        // A fixed seed makes the wreck's random speeds the same on each run.
        engine::SharedRandom::InitState(3);
        runtime.GetTime().deltaTime = kDt;
        // The managers are created before the outpost, so they exist when its components start.
        targets = runtime.CreateGameObject("Targets")->AddComponent<TargetManager>();
        objectives = runtime.CreateGameObject("Objectives")->AddComponent<ObjectiveManager>();
        runtime.CreateGameObject("Areas")->AddComponent<AreaManager>();

        // The outpost's fields are wired inside the batch, so that its components find their
        // references in place when they start.
        runtime.BeginCreationBatch();
        engine::GameObject* root = runtime.CreateGameObject("Outpost");
        outpost = root->AddComponent<ReravidOutpost>();
        // Shorter than the default of 2 seconds: the whole sequence takes about 1 + 1 + 0.5 = 2.5
        // seconds, which the waits in the destruction test are built on.
        outpost->m_largeExplosionDelay = 1.0f;
        outpost->m_gibbingDelay = 0.5f;
        recharge = root->AddComponent<ShipShieldRechargeManualSet>();
        outpost->m_shieldRecharge = recharge;
        engine::GameObject* shieldObject = runtime.CreateGameObject("Shield", nullptr, root);
        shield = shieldObject->AddComponent<ShipShieldDamageable>();
        shield->m_rechargeInfo = recharge;
        // Difficulty scaling is switched off here and on the hulls, so the results do not depend
        // on a difficulty setting.
        shield->m_useDifficultyScaling = false;
        outpost->m_shields = shield;
        core = runtime.CreateGameObject("Reactor", nullptr, root)->AddComponent<DamageableFighterShipHull>();
        core->m_useDifficultySettings = false;
        core->m_useOverallDifficultySettings = false;
        outpost->m_engineCore = core;
        for (int i = 0; i < generators; ++i) outpost->m_shieldGenerators.emplace_back(AddPart(root));
        hack = runtime.CreateGameObject("Hack", nullptr, root)->AddComponent<HackableObject>();
        outpost->m_hackableObjectOptional = hack;
        exposedLook = runtime.CreateGameObject("Exposed", nullptr, root);
        // Starts hidden, as the emitters and the wreck do, so finding one active later proves that
        // the outpost showed it.
        exposedLook->SetActive(false);
        outpost->m_enableWhenAllGeneratorsDestroyed = exposedLook;
        emitters = runtime.CreateGameObject("Emitters", nullptr, root);
        emitters->SetActive(false);
        outpost->m_explosionSpawnerHierarchies.emplace_back(emitters);
        wreck = runtime.CreateGameObject("Wreck", nullptr, root);
        wreck->SetActive(false);
        engine::GameObject* piece = runtime.CreateGameObject("Piece", nullptr, wreck);
        // Lies along the positive z axis, so its outward direction is (0, 0, 1) and a test can
        // check the sign of z.
        piece->GetTransform().SetLocalPosition({0.0f, 0.0f, 10.0f});
        body = piece->AddComponent<engine::RigidBody>();
        outpost->m_destroyedHierarchy = wreck;
        // Sits on the outpost's own object, so destroying that object also runs the objectives'
        // OnDestroy.
        goals = root->AddComponent<ReravidOutpostObjectives>();
        goals->m_outpost = outpost;
        main = root->AddComponent<TaggableItem>();
        runtime.EndCreationBatch();
        // The objectives are created in Start, so a step has to pass before a test may ask for
        // them.
        runtime.Step(kDt);
    }

    // Puts the hull and the hierarchy part on one object; tests kill the hull through
    // GetDamageable and the outpost hears of it from the part.
    DamageableHierarchy* AddPart(engine::GameObject* parent) {
        engine::GameObject* o = runtime.CreateGameObject("Generator", nullptr, parent);
        auto* hull = o->AddComponent<DamageableFighterShipHull>();
        hull->m_useDifficultySettings = false;
        hull->m_useOverallDifficultySettings = false;
        auto* part = o->AddComponent<DamageableHierarchy>();
        part->m_damageable = hull;
        return part;
    }

    // Compares addresses without reading the objective, so an unlisted or null pointer simply
    // gives false.
    bool Listed(const MissionObjective* objective) const {
        const auto& all = objectives->GetAllObjectives();
        return std::any_of(all.begin(), all.end(), [&](const auto& o) { return o.get() == objective; });
    }

    void Seconds(double s) {
        // The added half rounds to the nearest step. 0.3 / 0.1 comes out just under 3 in floating
        // point and would be cut to 2 steps; with the half it gives 3.
        for (int i = 0; i < static_cast<int>(s / kDt + 0.5); ++i) runtime.Step(kDt);
    }

    engine::Runtime runtime;
    // These pointers own nothing and dangle once their object is destroyed, so tests that go on
    // past that point take handles or shared pointers first.
    TargetManager* targets = nullptr;
    ObjectiveManager* objectives = nullptr;
    ReravidOutpost* outpost = nullptr;
    ReravidOutpostObjectives* goals = nullptr;
    ShipShieldRechargeManualSet* recharge = nullptr;
    ShipShieldDamageable* shield = nullptr;
    DamageableFighterShipHull* core = nullptr;
    HackableObject* hack = nullptr;
    TaggableItem* main = nullptr;
    engine::GameObject* exposedLook = nullptr;
    engine::GameObject* emitters = nullptr;
    engine::GameObject* wreck = nullptr;
    engine::RigidBody* body = nullptr;
};

TEST(ReravidOutpost, AHackWithEveryGeneratorStandingExposesTheReactorUntilItEndsAndTheShieldRebuildsFromEmpty) {
    OutpostWorld world(2);
    MissionObjectiveCustomScripted* shields = world.goals->GetShieldObjective();
    MissionObjectiveCustomScripted* reactor = world.goals->GetReactorObjective();
    ASSERT_NE(shields, nullptr);
    EXPECT_TRUE(world.Listed(shields));
    EXPECT_FALSE(world.Listed(reactor)) << "the reactor is listed only once exposed";
    EXPECT_EQ(shields->GetDisplayType(), MissionObjectiveInProgressDisplayType::ObjectCount);
    EXPECT_EQ(shields->GetProgressMaxValue(), 2);
    EXPECT_EQ(shields->GetProgressValue(), 0);
    EXPECT_GT(world.shield->GetHealth(), 0.0f);

    // No step follows the hack: the outpost and its objectives react inside the event itself, so
    // the results can be read at once.
    world.hack->AutoHack();
    EXPECT_TRUE(world.outpost->GetShieldsHacked());
    EXPECT_TRUE(world.Listed(reactor));
    EXPECT_FALSE(world.recharge->IsPowered());
    EXPECT_FLOAT_EQ(world.shield->GetHealth(), 0.0f);
    EXPECT_FALSE(world.exposedLook->GetActiveSelf()) << "the generators still stand";

    // Both generators still stand, so the end of the hack takes the restoring path: power returns
    // and the reactor leaves the list.
    world.hack->ResetHack();
    EXPECT_FALSE(world.outpost->GetShieldsHacked());
    EXPECT_FALSE(world.Listed(reactor));
    EXPECT_TRUE(world.recharge->IsPowered());
    EXPECT_FLOAT_EQ(world.shield->GetHealth(), 0.0f) << "it rebuilds from empty through its recharge";
    EXPECT_EQ(shields->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
}

// The order matters: the hack comes first, then both generators fall, and only then does the hack
// end, with a count of 0 that stops the shield from being restored.
TEST(ReravidOutpost, AHackEndingAfterTheLastGeneratorFellLeavesTheReactorExposed) {
    OutpostWorld world(2);
    MissionObjectiveCustomScripted* reactor = world.goals->GetReactorObjective();
    world.hack->AutoHack();
    // The first kill leaves one standing and changes nothing; the second exposes a reactor that
    // the hack had already exposed.
    for (const auto& generator : world.outpost->m_shieldGenerators) Kill(*generator->GetDamageable());
    // The generator objective is refreshed by polling, so it needs a frame to see the losses and
    // show 2 - 0 = 2.
    world.runtime.Step(kDt);
    EXPECT_EQ(world.goals->GetShieldObjective()->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_EQ(world.goals->GetShieldObjective()->GetProgressValue(), 2);
    EXPECT_TRUE(world.exposedLook->GetActiveSelf());

    world.hack->ResetHack();
    EXPECT_TRUE(world.Listed(reactor));
    EXPECT_FALSE(world.recharge->IsPowered());
    EXPECT_FLOAT_EQ(world.shield->GetHealth(), 0.0f);
}

// The reactor's fall takes the generators with it, sends away only the enemies that may flee, and
// blows the outpost apart: emitters, then the wreck flying outward, then the outpost gone.
TEST(ReravidOutpost, TheReactorsFallForceDestroysTheGeneratorsCompletesBothObjectivesAndBlowsTheOutpostApart) {
    OutpostWorld world(3);
    world.runtime.BeginCreationBatch();
    engine::GameObject* fleeing = world.runtime.CreateGameObject("Fighter");
    auto* fleeingRecord = fleeing->AddComponent<TargetIdentifier>();
    auto* fleeingPlaylist = fleeing->AddComponent<NonPlayerShipStandardAIPlaylist>();
    engine::GameObject* staying = world.runtime.CreateGameObject("Guard");
    auto* stayingRecord = staying->AddComponent<TargetIdentifier>();
    auto* stayingPlaylist = staying->AddComponent<NonPlayerShipStandardAIPlaylist>();
    // The one setting in which the two ships differ, so it alone accounts for one fleeing and the
    // other staying.
    stayingPlaylist->m_balanceFleeOnHoldOff = false;
    world.runtime.EndCreationBatch();
    world.targets->RegisterTarget(fleeingRecord);
    world.targets->RegisterTarget(stayingRecord);
    MissionObjectiveCustomScripted* shields = world.goals->GetShieldObjective();
    // Shares ownership of the generator objective, which is read again after the outpost's object
    // has gone. It is at the front because the reactor is not listed yet.
    std::shared_ptr<MissionObjective> keepShields = world.objectives->GetAllObjectives().front();
    MissionObjectiveCustomScripted* reactor = world.goals->GetReactorObjective();
    int destroyed = 0;
    world.outpost->OnDestroyed.Subscribe([&] { ++destroyed; });

    // All three generators still stand, so their loss can only come from the reactor's fall.
    Kill(*world.core);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(world.outpost->GetNumberShieldGeneratorsAlive(), 0);
    EXPECT_EQ(reactor->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_EQ(shields->GetCurrentObjectiveState(), MissionObjectiveState::InProgress) << "until the next frame";
    EXPECT_TRUE(fleeingPlaylist->IsFleeing());
    EXPECT_FALSE(stayingPlaylist->IsFleeing());
    world.runtime.Step(kDt);
    EXPECT_EQ(shields->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_TRUE(world.emitters->GetActiveSelf());

    // Taken while the objects exist; a handle reads as null once its object is destroyed, which
    // the raw pointers cannot show.
    engine::Handle<engine::GameObject> root(&world.outpost->GetGameObject());
    engine::Handle<engine::GameObject> wreck(world.wreck);
    engine::Handle<engine::RigidBody> body(world.body);
    // Enough for the first delay of 1 second, but the flash needs another second and the wreck
    // half a second more.
    world.Seconds(1.0);
    EXPECT_FALSE(wreck->GetActiveSelf()) << "the wreck waits for the huge explosion";
    // About 4 seconds have now passed against the 2.5 needed, so the outpost's object has been
    // destroyed as well.
    world.Seconds(3.0);
    ASSERT_TRUE(wreck.Get());
    EXPECT_TRUE(wreck->GetActiveSelf());
    EXPECT_FALSE(root.Get()) << "the outpost's own object is gone";
    // A unit direction times a speed between the default 5 and 15 has to lie in that range; the
    // small margin allows for rounding.
    const float speed = body->GetVelocity().Magnitude();
    EXPECT_GE(speed, 5.0f - 1e-3f);
    EXPECT_LE(speed, 15.0f + 1e-3f);
    EXPECT_GT(body->GetVelocity().z, 0.0f) << "each piece flies outward from the outpost";
    EXPECT_EQ(shields->GetCurrentObjectiveState(), MissionObjectiveState::Complete) << "nothing left to fail";
}

TEST(ReravidOutpostObjectives, LosingTheOutpostOtherwiseFailsWhatIsStillInProgress) {
    OutpostWorld world(1);
    // Copies of the shared pointers, because the component that holds them is destroyed below.
    std::shared_ptr<MissionObjectiveCustomScripted> shields = world.goals->m_destroyShieldGenerators;
    std::shared_ptr<MissionObjectiveCustomScripted> reactor = world.goals->m_destroyReactorCore;
    // The reactor is untouched, so no completion comes first, and OnDestroy has run by the time
    // the call returns.
    world.runtime.DestroyImmediate(&world.outpost->GetGameObject());
    EXPECT_EQ(shields->GetCurrentObjectiveState(), MissionObjectiveState::Failed);
    // Failed although it was never listed: only its state counts.
    EXPECT_EQ(reactor->GetCurrentObjectiveState(), MissionObjectiveState::Failed);
}

// The reactor's marker follows the main tag once the shield is down; the others while not hacked.
TEST(ReravidOutpostTaggableItem, TheReactorMarkerIsTaggedInTheFrameTheMainTagCompletesWithTheShieldDown) {
    OutpostWorld world(1);
    world.runtime.BeginCreationBatch();
    engine::GameObject* o = world.runtime.CreateGameObject("Markers");
    auto* reactorMarker = world.runtime.CreateGameObject("Reactor", nullptr, o)->AddComponent<TaggableItem>();
    auto* turretMarker = world.runtime.CreateGameObject("Turret", nullptr, o)->AddComponent<TaggableItem>();
    auto* reactor = o->AddComponent<ReravidOutpostTaggableItem>();
    reactor->m_taggableItem = reactorMarker;
    reactor->m_copyFromTag = world.main;
    reactor->m_outpost = world.outpost;
    reactor->m_isReactor = true;
    auto* turret = o->AddComponent<ReravidOutpostTaggableItem>();
    turret->m_taggableItem = turretMarker;
    turret->m_copyFromTag = world.main;
    // The reactor flag keeps its default of false, which makes this one of the markers that a hack
    // hides.
    turret->m_outpost = world.outpost;
    world.runtime.EndCreationBatch();
    EXPECT_FALSE(reactorMarker->IsTaggable());
    EXPECT_FALSE(turretMarker->IsTaggable());

    // Brings the shield condition about first, so the main tag is the only thing still missing for
    // the reactor's marker.
    Kill(*world.outpost->m_shieldGenerators[0]->GetDamageable());
    // Refresh is called directly, which shows that the marker answers within the same frame
    // instead of a step later.
    reactor->Refresh();
    EXPECT_FALSE(reactorMarker->IsTaggable()) << "the main tag is not complete";
    world.main->InstantTag();
    reactor->Refresh();
    turret->Refresh();
    EXPECT_TRUE(reactorMarker->IsTaggable());
    EXPECT_TRUE(reactorMarker->IsFullyTagged());
    // The generator is down but nothing is hacked, so both kinds of marker qualify together.
    EXPECT_TRUE(turretMarker->IsFullyTagged());

    world.hack->AutoHack();
    turret->Refresh();
    EXPECT_FALSE(turretMarker->IsTaggable()) << "a hacked shield hides the other markers";
    // The reactor's shield condition still holds, so clearing the main tag is what takes its
    // marker away.
    world.main->ClearTag();
    reactor->Refresh();
    EXPECT_FALSE(reactorMarker->IsTaggable());
    EXPECT_FALSE(reactorMarker->IsFullyTagged());
}

// A turret joins the registry only while the outpost is tagged; its record leaves on destruction
// and again on hiding, and the registry's count drops once in either order.
TEST(ReravidOutpostTurret, ItIsATargetOnlyWhileTheOutpostIsTaggedAndLeavesOnceWhenDestroyedAndHidden) {
    // Each order gets a fresh world, since the turret is destroyed at the end of a pass.
    for (const bool destroyFirst : {true, false}) {
        SCOPED_TRACE(destroyFirst ? "destroyed, then hidden" : "hidden, then destroyed");
        OutpostWorld world(1);
        world.runtime.BeginCreationBatch();
        engine::GameObject* o = world.runtime.CreateGameObject("Turret");
        auto* record = o->AddComponent<TargetIdentifier>();
        // A countable type gives the registry a number to keep, so a record removed twice would
        // show up as a wrong count.
        record->m_shipRegisterType = TargetIdentifier::CountableShipTypeRegister::Hacker;
        auto* turret = o->AddComponent<ReravidOutpostTurret>();
        turret->m_hull = o->AddComponent<DamageableFighterShipHull>();
        turret->m_targetIdentifier = record;
        turret->m_mainTaggable = world.main;
        world.runtime.EndCreationBatch();
        world.runtime.Step(kDt);
        const auto kind = TargetIdentifier::CountableShipTypeRegister::Hacker;
        const auto& enemies = world.targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
        // Searches the registry's list anew on each call and compares addresses only, so it can
        // still be asked after the turret's object has gone.
        auto listed = [&] { return std::find(enemies.begin(), enemies.end(), record) != enemies.end(); };

        // Repeated ticks without a tag find no change and must not register anything.
        for (int i = 0; i < 5; ++i) turret->Tick();
        EXPECT_FALSE(listed()) << "untagged, it is never a target";
        world.main->InstantTag();
        turret->Tick();
        EXPECT_TRUE(listed());
        EXPECT_EQ(world.targets->GetNumOfCountableType(kind), 1);
        world.main->ClearTag();
        turret->Tick();
        EXPECT_FALSE(listed());
        // Tagged a second time, which shows that a record can rejoin after being removed.
        world.main->InstantTag();
        turret->Tick();
        // Without a count of 1 here, the zeros checked below would prove nothing.
        ASSERT_EQ(world.targets->GetNumOfCountableType(kind), 1);

        if (destroyFirst) {
            // The hull's event removes the record and hides the turret, and hiding removes it a
            // second time; the count must still end at 0.
            turret->m_hull->ForceDestroy();
            EXPECT_FALSE(o->GetActiveSelf());
            EXPECT_EQ(world.targets->GetNumOfCountableType(kind), 0);
            world.runtime.DestroyImmediate(o);
        } else {
            // Hiding removes the record while the hull is intact, so the later destruction finds
            // nothing left to take out.
            o->SetActive(false);
            EXPECT_EQ(world.targets->GetNumOfCountableType(kind), 0);
            world.runtime.DestroyImmediate(o);
        }
        EXPECT_EQ(world.targets->GetNumOfCountableType(kind), 0);
        EXPECT_FALSE(listed());
    }
}

}  // namespace
