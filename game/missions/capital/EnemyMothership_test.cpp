// The mothership and its bay: the reaction to its last generator, the spawner's timing, how the
// bay fills its fighter limits through its launch positions, what a hack does to launches, the
// ship's destruction and who flees, its music and turrets, and the objectives that watch it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/capital/MothershipMusic.h"
#include "game/combat/capital/MothershipTurretDestroyable.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/frame/core/DamageInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/capital/EnemyMothership.h"
#include "game/missions/capital/FleeFightersWhenDestroyed.h"
#include "game/missions/capital/MothershipFighterBayController.h"
#include "game/missions/capital/MothershipTaggableItem.h"
#include "game/missions/objectives/MissionObjectiveDestroyMothership.h"
#include "game/missions/spawners/FighterSpawner.h"
#include "game/missions/spawners/FighterSpawnerPreset.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/hull/ShipShieldDamageable.h"

namespace {

// Serves both as the step length and as the runtime's initial delta time; Seconds(2.0) comes to 20
// steps of it.
constexpr double kDt = 0.1;

// Damage goes in through the part's damageable, as a real hit would, and not through
// ForceDestroyed. A generator then reads as destroyed at once, while the engine core's OnDestroyed
// reaches the ship only with the next step.
void Kill(DamageableHierarchy& part) {
    DamageInformation hit;
    hit.m_maxDamage = 1.0e6f;
    part.GetDamageable()->DoDirectDamage({}, hit);
}

// Holds a runtime with the managers the tests need. The Add helpers store what they build in the
// members below, so a later AddBay or AddMothership replaces the pointers of an earlier one.
class MothershipWorld {
public:
    MothershipWorld() {
        // A fixed seed makes the bay's random timer starts and wave choices repeat from run to
        // run.
        engine::SharedRandom::InitState(11);
        runtime.SetContent(&content);
        runtime.GetTime().deltaTime = kDt;
        targets = runtime.CreateGameObject("Targets")->AddComponent<TargetManager>();
        runtime.CreateGameObject("Areas")->AddComponent<AreaManager>();
    }

    FighterSpawnerPreset* Preset(const std::string& name) {
        // "Five" loads presets/Five.json from the Waves test data.
        return content.Load<FighterSpawnerPreset>("presets/" + name + ".json");
    }

    DamageableHierarchy* AddPart(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = runtime.CreateGameObject(name, nullptr, parent);
        auto* hull = o->AddComponent<DamageableFighterShipHull>();
        // Both difficulty switches are off so that the hull's health does not depend on a
        // difficulty setting.
        hull->m_useDifficultySettings = false;
        hull->m_useOverallDifficultySettings = false;
        auto* part = o->AddComponent<DamageableHierarchy>();
        part->m_damageable = hull;
        return part;
    }

    // A bay with `positions` launch positions, refilled below 2 and at most 4 fighters out.
    MothershipFighterBayController* AddBay(engine::GameObject* parent, int positions, const std::string& regular,
                                           const std::string& big) {
        engine::GameObject* o = runtime.CreateGameObject("Bay", nullptr, parent);
        bay = o->AddComponent<MothershipFighterBayController>();
        bay->m_fighterSpawnPreset = Preset(regular);
        bay->m_fighterSpawnPresetBig = Preset(big);
        for (int i = 0; i < positions; ++i) {
            engine::GameObject* at = runtime.CreateGameObject("Launch", nullptr, o);
            // Positions lie 10 apart along x: 0, 10, 20 and so on.
            at->GetTransform().SetPosition({static_cast<float>(i) * 10.0f, 0.0f, 0.0f});
            bay->m_launchPositions.emplace_back(&at->GetTransform());
        }
        bay->m_minFightersActive = 2;
        bay->m_maxFightersActive = 4;
        // No launch of its own until a test asks for one.
        bay->m_minTimeBetweenLaunches = 1000.0f;
        // Counts only once a test has lowered the minimum above; a bay with 2 or 3 fighters out
        // then waits more than 5 s for its top-up.
        bay->m_maxTimeBetweenLaunches = 5.0f;
        // A launch waits this long three times, 1.5 s in all, so the tests' Seconds(2.0) covers a
        // whole one with the doors closed again.
        bay->m_doorsDelay = 0.5f;
        hack = o->AddComponent<HackableObject>();
        // Tests invoke this node's events directly, with no hacking played out.
        bay->m_hackNodeOptional = hack;
        return bay;
    }

    EnemyMothership* AddMothership(int generators) {
        runtime.BeginCreationBatch();
        engine::GameObject* root = runtime.CreateGameObject("Mothership");
        mothership = root->AddComponent<EnemyMothership>();
        mothership->m_fighterHull = root->AddComponent<DamageableFighterShipHull>();
        shield = root->AddComponent<ShipShieldDamageable>();
        mothership->m_reactorShield = shield;
        mothership->m_engineCore = AddPart("EngineCore", root);
        for (int i = 0; i < generators; ++i) mothership->m_shieldGenerators.emplace_back(AddPart("Generator", root));
        // Five positions match the big wave of five, so here only the limit of four fighters cuts
        // it short.
        mothership->m_mothershipBay = AddBay(root, 5, "Two", "Five");
        spawner = runtime.CreateGameObject("Spawner", nullptr, root)->AddComponent<FighterSpawner>();
        spawner->m_orderedPresets.push_back(Preset("One"));
        mothership->m_spawner = spawner;
        runtime.EndCreationBatch();
        return mothership;
    }

    // The flag matters to the retreat the mothership orders itself. FleeFightersWhenDestroyed
    // calls Flee() without looking at it.
    NonPlayerShipStandardAIPlaylist* AddEnemy(bool fleesOnHoldOff) {
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject("Enemy");
        auto* record = o->AddComponent<TargetIdentifier>();
        auto* playlist = o->AddComponent<NonPlayerShipStandardAIPlaylist>();
        playlist->m_balanceFleeOnHoldOff = fleesOnHoldOff;
        runtime.EndCreationBatch();
        targets->RegisterTarget(record);
        return playlist;
    }

    void Seconds(double s) {
        // The added half rounds to the nearest step. In doubles 0.3 / 0.1 comes out just under 3,
        // and plain truncation would run two steps instead of three.
        for (int i = 0; i < static_cast<int>(s / kDt + 0.5); ++i) runtime.Step(kDt);
    }
    // Every fighter the bay launched, gone.
    void DestroyLaunched() {
        // Destroying a fighter only empties its handle. The vector keeps its size until
        // GetCurrentFighterCount prunes it, so the loop may run over it directly.
        for (const auto& f : bay->m_currentFighters)
            if (f.Get()) runtime.DestroyImmediate(f.Get());
    }

    // Declared before the runtime, so it is destroyed after it and the presets outlive the objects
    // that point to them.
    engine::ContentLibrary content{std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game/missions/testdata/Waves"};
    engine::Runtime runtime;
    TargetManager* targets = nullptr;
    EnemyMothership* mothership = nullptr;
    MothershipFighterBayController* bay = nullptr;
    HackableObject* hack = nullptr;
    ShipShieldDamageable* shield = nullptr;
    FighterSpawner* spawner = nullptr;
};

TEST(EnemyMothership, TheLastGeneratorOrdersTheBigLaunchOnceAndDropsTheReactorShieldInTheSameUpdate) {
    MothershipWorld world;
    EnemyMothership* ship = world.AddMothership(2);
    world.runtime.Step(kDt);
    ASSERT_GT(world.shield->GetHealth(), 0.0f);
    EXPECT_EQ(ship->GetActiveShieldGeneratorCount(), 2);

    Kill(*ship->m_shieldGenerators[0].Get());
    // A zero step polls the generators without moving the spawner's timer.
    ship->TickFor(0.0f);
    EXPECT_FALSE(world.bay->IsBigLaunchActive());
    EXPECT_EQ(ship->GetActiveShieldGeneratorCount(), 1);

    Kill(*ship->m_shieldGenerators[1].Get());
    ship->TickFor(0.0f);
    EXPECT_TRUE(ship->HasDoneBigFighterBay());
    // DoBigLaunch sets this flag before its routine starts, and nothing in the launch clears it
    // afterwards.
    EXPECT_TRUE(world.bay->IsBigLaunchActive());
    EXPECT_TRUE(world.bay->IsSpawning()) << "the big launch starts at once on an idle bay";
    EXPECT_EQ(world.shield->GetHealth(), 0.0f);

    // The big wave (five, limited to four out) comes through the doors.
    world.Seconds(2.0);
    // The doors take 0.5 s, then the wave leaves; the fifth fighter finds four out and the loop
    // stops.
    EXPECT_EQ(world.bay->GetCurrentFighterCount(), 4);
    // A generator revived and lost again orders nothing more.
    ship->m_shieldGenerators[0]->GetDamageable()->Revive();
    // The count is back at one here, but m_hasDoneBigFighterBay stays set, so the second fall to
    // zero passes without an order.
    ship->TickFor(0.0f);
    Kill(*ship->m_shieldGenerators[0].Get());
    ship->TickFor(0.0f);
    EXPECT_FALSE(world.bay->IsSpawning());
}

TEST(EnemyMothership, ItsSpawnerFirstActsStrictlyAfterSixtySeconds) {
    MothershipWorld world;
    EnemyMothership* ship = world.AddMothership(1);
    world.runtime.Step(kDt);
    // The step above has already put 0.1 s on the timer; the test needs it at exactly 0.
    ship->m_t = 0.0f;
    // Whole seconds add up exactly in a float, so the timer stands at 60 and not a fraction beside
    // it, which the strict comparison needs.
    for (int i = 0; i < 60; ++i) ship->TickFor(1.0f);
    EXPECT_TRUE(world.spawner->GetLastActionSpawnedFighters().empty());
    EXPECT_FLOAT_EQ(ship->m_t, 60.0f);
    ship->TickFor(0.01f);
    EXPECT_EQ(world.spawner->GetLastActionSpawnedFighters().size(), 1u);
    // The timer restarts at 0 and does not carry the extra 0.01 over.
    EXPECT_FLOAT_EQ(ship->m_t, 0.0f);
}

TEST(MothershipFighterBayController, LaunchesFillUpToTheLimitAndAWaveLongerThanTheLaunchPositionsLaunchesWhatFits) {
    MothershipWorld world;
    world.runtime.BeginCreationBatch();
    MothershipFighterBayController* bay = world.AddBay(nullptr, 3, "Two", "Five");
    world.runtime.EndCreationBatch();
    world.runtime.Step(kDt);
    // Lowered only after the first step: the timer starts at random between -5 and 5, so with a
    // minimum of 1 it could have launched in that step already.
    bay->m_minTimeBetweenLaunches = 1.0f;
    std::vector<std::string> problems;
    bay->CheckContent(problems);
    // Only the big preset is reported: the regular wave of two fits three positions, the wave of
    // five does not.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("m_fighterSpawnPresetBig"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("\"Five\""), std::string::npos) << problems[0];

    // Below the minimum: a regular launch of two.
    bay->m_timeSinceSpawn = 10.0f;
    // The timer at 10 is past the minimum of 1 and no fighter is out, so the first step starts the
    // launch, which is over after about 1.5 s.
    world.Seconds(2.0);
    EXPECT_EQ(bay->GetCurrentFighterCount(), 2);
    EXPECT_FALSE(bay->IsSpawning());
    // Two out of four: the big wave of five has room for two, and positions for three.
    bay->DoBigLaunch();
    // Three positions would allow three fighters, but two are already out and the limit is four,
    // so the loop stops after two.
    world.Seconds(2.0);
    EXPECT_EQ(bay->GetCurrentFighterCount(), 4);

    // All lost: the refill below the minimum is big now, and only three fit the positions.
    world.DestroyLaunched();
    bay->m_timeSinceSpawn = 10.0f;
    world.Seconds(2.0);
    // Three tells the presets apart: the regular wave would have brought two. The limit of four
    // plays no part, as none were out.
    EXPECT_EQ(bay->GetCurrentFighterCount(), 3);
}

TEST(MothershipFighterBayController, AHackLetsARunningLaunchFinishHoldsNewOnesAndLosesABigLaunchOrderedMeanwhile) {
    MothershipWorld world;
    world.runtime.BeginCreationBatch();
    MothershipFighterBayController* bay = world.AddBay(nullptr, 5, "Two", "Five");
    world.runtime.EndCreationBatch();
    world.runtime.Step(kDt);
    bay->m_minTimeBetweenLaunches = 1.0f;
    bay->m_timeSinceSpawn = 10.0f;
    // One step is enough to start the launch and leaves it waiting for the doors, so the hack
    // below arrives in the middle of it.
    world.runtime.Step(kDt);
    ASSERT_TRUE(bay->IsSpawning());

    world.hack->OnObjectHacked.Invoke();
    world.Seconds(2.0);
    // Launch looks at the block only at its start, so one that is already waiting for the doors
    // goes on to the end.
    EXPECT_EQ(bay->GetCurrentFighterCount(), 2) << "the running launch finishes";
    EXPECT_FALSE(bay->IsSpawning());

    world.DestroyLaunched();
    // Far longer than any refill needs. The bay's timer stands still while launches are blocked,
    // so these seconds do not count towards the next one.
    world.Seconds(20.0);
    EXPECT_EQ(bay->GetCurrentFighterCount(), 0) << "no launch while hacked";
    // Launch returns at once under the block and the order is not kept; only the big-launch flag
    // outlives it, which the rest of the test relies on.
    bay->DoBigLaunch();
    world.Seconds(3.0);
    EXPECT_EQ(bay->GetCurrentFighterCount(), 0) << "the big launch ordered while hacked is lost";
    EXPECT_TRUE(bay->IsBigLaunchActive());

    world.hack->OnObjectUnhacked.Invoke();
    // The last launch put the timer between -5 and 0, so passing the minimum of 1 takes up to
    // about 6 s, and the doors another 0.5 s. Ten seconds cover the worst draw.
    world.Seconds(10.0);
    EXPECT_EQ(bay->GetCurrentFighterCount(), 4) << "the next refill draws the big preset";
}

TEST(EnemyMothership, ItsEngineCoreDestroysEveryPartAndTheEnemiesFleeAsTheirBehaviourAllows) {
    MothershipWorld world;
    EnemyMothership* ship = world.AddMothership(2);
    // The two enemies differ in the hold-off flag alone, so the different outcome below comes from
    // it.
    NonPlayerShipStandardAIPlaylist* flees = world.AddEnemy(true);
    NonPlayerShipStandardAIPlaylist* stays = world.AddEnemy(false);
    world.runtime.Step(kDt);
    int destroyed = 0;
    ship->OnMothershipDestroyed.Subscribe([&] { ++destroyed; });

    Kill(*ship->m_engineCore.Get());
    EXPECT_FALSE(ship->IsDestroyed()) << "the part is seen in the next update";
    // The core notices its lost hull in this step and raises OnDestroyed, which runs DestroyShip
    // within the same step.
    world.runtime.Step(kDt);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(ship->IsDestroyed());
    // The generators were not hit; they are down because DestroyShip forces every part it gathered
    // in Start.
    for (const auto& part : ship->m_allDamageables) EXPECT_TRUE(part->IsDestroyed());
    EXPECT_TRUE(ship->m_fighterHull->IsDestroyed());
    EXPECT_TRUE(flees->IsFleeing());
    EXPECT_FALSE(stays->IsFleeing());
}

TEST(FleeFightersWhenDestroyed, WithNoFrigatesListedEveryEnemyFleesWhenTheMothershipDies) {
    MothershipWorld world;
    EnemyMothership* ship = world.AddMothership(1);
    // With the flag off this enemy ignores the mothership's own retreat order, as the test above
    // shows, so its flight can only come from FleeFightersWhenDestroyed.
    NonPlayerShipStandardAIPlaylist* enemy = world.AddEnemy(false);
    world.runtime.BeginCreationBatch();
    auto* flee = world.runtime.CreateGameObject("Flee")->AddComponent<FleeFightersWhenDestroyed>();
    // Has to be set before the component's Start, which subscribes only to the ships it finds
    // then.
    flee->m_mothership = ship;
    world.runtime.EndCreationBatch();
    world.runtime.Step(kDt);
    EXPECT_FALSE(enemy->IsFleeing());
    Kill(*ship->m_engineCore.Get());
    world.runtime.Step(kDt);
    EXPECT_TRUE(enemy->IsFleeing());
}

TEST(MothershipObjectives, TheGeneratorsObjectiveReadsCompleteWheneverNoneStandsAndTheShipObjectiveOnceItDies) {
    MothershipWorld world;
    EnemyMothership* ship = world.AddMothership(2);
    world.runtime.BeginCreationBatch();
    engine::GameObject* o = world.runtime.CreateGameObject("Objectives");
    auto* destroy = o->AddComponent<MissionObjectiveDestroyMothership>();
    destroy->m_mothership = ship;
    auto* generators = o->AddComponent<MissionObjectiveDestroyMothershipGenerators>();
    generators->m_mothership = ship;
    world.runtime.EndCreationBatch();
    world.runtime.Step(kDt);
    EXPECT_TRUE(destroy->StopsReturnToBaseObjective());
    // The maximum is the length of the ship's generator list, which does not shrink as they fall.
    EXPECT_EQ(generators->GetProgressMaxValue(), 2);

    Kill(*ship->m_shieldGenerators[0].Get());
    Kill(*ship->m_shieldGenerators[1].Get());
    // No step is run after the kills: the objective reads the ship's live count, not an event.
    EXPECT_EQ(generators->GetProgressValue(), 2);
    EXPECT_EQ(generators->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    ship->m_shieldGenerators[1]->GetDamageable()->Revive();
    EXPECT_EQ(generators->GetCurrentObjectiveState(), MissionObjectiveState::InProgress) << "not latched";

    EXPECT_EQ(destroy->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    Kill(*ship->m_engineCore.Get());
    // The ship objective does need a step, since the ship dies through the core's event and not in
    // Kill.
    world.runtime.Step(kDt);
    EXPECT_EQ(destroy->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    // Complete again although one generator was revived: the dying ship forced down every part,
    // that one included.
    EXPECT_EQ(generators->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
}

// With generators standing the marker stays untaggable under a complete main tag; in the update
// the last one falls it is taggable and tagged.
TEST(MothershipTaggableItem, TheMarkerFollowsTheMainTagOnceNoGeneratorStands) {
    MothershipWorld world;
    EnemyMothership* ship = world.AddMothership(1);
    world.runtime.BeginCreationBatch();
    engine::GameObject* o = world.runtime.CreateGameObject("Tags");
    auto* main = world.runtime.CreateGameObject("Main", nullptr, o)->AddComponent<TaggableItem>();
    auto* marker = world.runtime.CreateGameObject("Core", nullptr, o)->AddComponent<TaggableItem>();
    auto* follow = o->AddComponent<MothershipTaggableItem>();
    follow->m_taggableItem = marker;
    follow->m_copyTagStatus = main;
    follow->m_mothership = ship;
    // Without this gate the marker would not have to wait for the generators, and the first check
    // below would test nothing.
    follow->m_onlyTaggableAfterGeneratorsDestroyed = true;
    world.runtime.EndCreationBatch();
    world.runtime.Step(kDt);

    main->InstantTag();
    // Called by hand so that each check sees the new state without running a step.
    follow->Refresh();
    EXPECT_FALSE(marker->IsTaggable());
    Kill(*ship->m_shieldGenerators[0].Get());
    follow->Refresh();
    EXPECT_TRUE(marker->IsTaggable());
    EXPECT_TRUE(marker->IsFullyTagged());
    // The generators are still down here, so the marker loses its tag and its taggable state
    // because of the main tag alone: it mirrors the tag and does not latch.
    main->ClearTag();
    follow->Refresh();
    EXPECT_FALSE(marker->IsTaggable());
    EXPECT_FALSE(marker->IsFullyTagged());
}

TEST(MothershipMusic, WithNothingToWatchItsParameterRisesToOneOverASecondAndFallsWhileAPartStands) {
    MothershipWorld world;
    auto* music = world.runtime.CreateGameObject("Music")->AddComponent<MothershipMusic>();
    music->m_serialisedParameter = "MOTHERSHIP_DESTROY_PROGRESS";
    // Four quarters of a second fill the range from 0 to 1. Quarters are exact in a float, so no
    // rounding error builds up.
    for (int i = 0; i < 4; ++i) music->TickFor(0.25f);
    EXPECT_FLOAT_EQ(music->GetValue(), 1.0f);
    // A fifth quarter must leave the value at 1, which shows the upper clamp.
    music->TickFor(0.25f);
    EXPECT_FLOAT_EQ(music->GetValue(), 1.0f);

    music->m_damageablesToMonitor.emplace_back(world.AddPart("Generator", nullptr));
    // The new part stands, so half a second takes the value from 1 down to 0.5 at the same rate.
    music->TickFor(0.5f);
    EXPECT_FLOAT_EQ(music->GetValue(), 0.5f);
    Kill(*music->m_damageablesToMonitor[0].Get());
    // The dead part lets the value rise again from where it was: 0.5 + 0.25.
    music->TickFor(0.25f);
    EXPECT_FLOAT_EQ(music->GetValue(), 0.75f);
}

// The turret's record leaves the registry on its destruction and again when hidden: the count of
// its kind drops once whichever comes first.
TEST(MothershipTurretDestroyable, DestroyedAndHiddenInEitherOrderItsKindIsCountedDownOnce) {
    // Each order gets its own world, so the first run's count cannot leak into the second.
    for (const bool destroyFirst : {true, false}) {
        SCOPED_TRACE(destroyFirst ? "destroyed, then hidden" : "hidden, then destroyed");
        MothershipWorld world;
        auto add = [&] {
            world.runtime.BeginCreationBatch();
            engine::GameObject* o = world.runtime.CreateGameObject("Turret");
            auto* record = o->AddComponent<TargetIdentifier>();
            record->m_shipRegisterType = TargetIdentifier::CountableShipTypeRegister::Hacker;
            auto* turret = o->AddComponent<MothershipTurretDestroyable>();
            turret->m_hull = o->AddComponent<DamageableFighterShipHull>();
            turret->m_targetIdentifier = record;
            world.runtime.EndCreationBatch();
            return turret;
        };
        MothershipTurretDestroyable* turret = add();
        // A second turret of the same kind stays untouched. Counting the first one down twice
        // would then give 0 instead of 1.
        add();
        world.runtime.Step(kDt);
        const auto kind = TargetIdentifier::CountableShipTypeRegister::Hacker;
        ASSERT_EQ(world.targets->GetNumOfCountableType(kind), 2);

        if (destroyFirst) {
            turret->m_hull->ForceDestroy();
            world.runtime.Step(kDt);
            // The destroyed turret hides itself, so this path goes through both departures before
            // its object is removed.
            EXPECT_FALSE(turret->GetGameObject().IsActiveInHierarchy());
            EXPECT_EQ(world.targets->GetNumOfCountableType(kind), 1);
            world.runtime.DestroyImmediate(&turret->GetGameObject());
        } else {
            turret->GetGameObject().SetActive(false);
            EXPECT_EQ(world.targets->GetNumOfCountableType(kind), 1);
            world.runtime.DestroyImmediate(&turret->GetGameObject());
        }
        // Removing the object is one more occasion to leave the registry, and it too must not
        // change the count.
        EXPECT_EQ(world.targets->GetNumOfCountableType(kind), 1);
    }
}

}  // namespace
