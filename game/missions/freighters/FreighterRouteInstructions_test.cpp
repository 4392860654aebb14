#include "game/missions/freighters/FreighterRouteInstructions.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/freighters/FreighterEnemySpawner.h"
#include "game/missions/freighters/FreighterInstructions.h"
#include "game/missions/freighters/NonPlayerShipDockingStation.h"
#include "game/missions/freighters/NonPlayerShipFreighterBehaviour.h"

namespace {

constexpr double kFrame = 1.0 / 30;

// A frame call doing what the test needs (there is no update list outside a scene).
struct Ticker : engine::Component {
    std::function<void()> tick;
    void Update() override {
        if (tick) tick();
    }
};

// A freighter on its own, outside any mission: no areas are shown, so it is never in the
// player's area, and no gates are found.
class FreighterAlone : public ::testing::Test {
protected:
    FreighterAlone() {
        engine::GameObject* o = runtime.CreateGameObject("Freighter");
        motion = o->AddComponent<GenericShipMotionController>();
        motion->m_maxSpeed = 60.0f;
        movement = o->AddComponent<NonPlayerShipMovementBehaviour>();
        movement->m_controller = motion;
        ship = o->AddComponent<NonPlayerShip>();
        ship->m_movement = movement;
        hull = o->AddComponent<DamageableFighterShipHull>();
        hull->m_startingHealth = 1000.0f;
        runner = o->AddComponent<InstructionRunner>();
        runner->SetRunStyle(InstructionRunner::RunStyle::Manual);
        o->AddComponent<Ticker>()->tick = [this] { runner->DoUpdate(); };
        tracker = o->AddComponent<MissionObjectLocator>();
        freighter = o->AddComponent<NonPlayerShipFreighterBehaviour>();
        freighter->m_ship = ship;
        freighter->m_instructionRunner = runner;
        freighter->m_damageableHull = hull;
        freighter->m_objectTracker = tracker;
        freighter->m_manualMode = true;  // only what the test queues runs
        planner = Add<FreighterInstructionRoutePlanner>();
        freighter->m_routePlannerInstruction = planner;
        spawner = o->AddComponent<FreighterEnemySpawner>();
        spawner->m_freighter = freighter;
        spawner->m_spawnDelay = 20.0f;
        spawner->m_damagePerSecond = 5.0f;
        planner->SetPath({&a, &b, &c});
    }
    template <class T>
    T* Add() {
        T* step = freighter->GetGameObject().AddComponent<T>();
        step->m_freighter = freighter;
        return step;
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) runtime.Step(kFrame);
    }

    engine::Runtime runtime;
    AreaData a, b, c;
    GenericShipMotionController* motion = nullptr;
    NonPlayerShipMovementBehaviour* movement = nullptr;
    NonPlayerShip* ship = nullptr;
    DamageableFighterShipHull* hull = nullptr;
    InstructionRunner* runner = nullptr;
    MissionObjectLocator* tracker = nullptr;
    NonPlayerShipFreighterBehaviour* freighter = nullptr;
    FreighterInstructionRoutePlanner* planner = nullptr;
    FreighterEnemySpawner* spawner = nullptr;
};

TEST_F(FreighterAlone, ThePlannerWalksItsPathAndRecordsTheStartArea) {
    EXPECT_EQ(tracker->GetCurrentAreaData(), &a);
    EXPECT_EQ(planner->GetCurrentArea(), &a);
    EXPECT_EQ(planner->GetPreviousArea(), nullptr);
    EXPECT_EQ(planner->GetNextArea(), &b);
    EXPECT_FALSE(planner->HasArrived());
    planner->MoveToNextArea();
    EXPECT_EQ(planner->GetPreviousArea(), &a);
    EXPECT_EQ(planner->GetNextArea(), &c);
    planner->MoveToNextArea();
    EXPECT_EQ(planner->GetNextArea(), nullptr);
    EXPECT_TRUE(planner->HasArrived());
    planner->SetPath({});
    EXPECT_FALSE(planner->HasArrived()) << "no route is never arrived";
    EXPECT_EQ(planner->GetCurrentArea(), nullptr);
    planner->DoBegin();  // queues nothing without a route
    EXPECT_TRUE(runner->IsIdle());
}

// Behind the player with no exit gate to fly to, the catch-up time is at most 0: the arrival is
// queued on the first tick.
TEST_F(FreighterAlone, BehindThePlayerWithinReachOfItsGateItQueuesItsArrivalAtOnce) {
    auto* arrive = Add<FreighterInstructionHyperjumpArrive>();
    auto* behind = Add<FreighterInstructionUpdateBehindPlayer>();
    behind->m_routePlannerInstruction = planner;
    behind->m_hyperjumpArrive = arrive;
    behind->m_enemySpawner = spawner;
    runner->QueueAction(behind->AsQueued(), true);
    runtime.Step(kFrame);
    EXPECT_LE(behind->GetTimeUntilCatchup(), 0.0f);
    EXPECT_EQ(runner->GetCurrentInstruction(), static_cast<InstructionBase*>(arrive));
    EXPECT_FALSE(spawner->IsSpawning()) << "the simulation's end stops the spawner";
}

// Ahead of the player: a quarter of the top speed, resuming at the progress it had; the spawner
// starts with it and stops when it ends.
TEST_F(FreighterAlone, AheadOfThePlayerItMovesOnIntoTheNextAreaAndStopsTheSpawner) {
    auto* ahead = Add<FreighterInstructionUpdateAheadOfPlayer>();
    ahead->m_routePlannerInstruction = planner;
    ahead->m_enemySpawner = spawner;
    planner->SetCurrentAreaProgress(0.5f);
    runner->QueueAction(ahead->AsQueued(), true);
    runtime.Step(kFrame);
    EXPECT_EQ(ahead->GetTimeToNextGate(), 0.0f) << "no gates: start and end are where it is";
    EXPECT_TRUE(runner->IsIdle());
    EXPECT_EQ(planner->GetCurrentAreaIndex(), 1);
    EXPECT_EQ(planner->GetCurrentAreaProgress(), 0.0f);
    EXPECT_EQ(tracker->GetCurrentAreaData(), &b);
    EXPECT_FALSE(spawner->IsSpawning());
}

// Away from the mission's start, the waves come as the timer passes 20 s and 40 s (no more than
// the maximum), and from the first on the hull wears at the damage per second.
TEST_F(FreighterAlone, TheSpawnerSendsItsWavesAtItsDelayAndWearsTheHullAfterTheFirst) {
    auto* ticker = freighter->GetGameObject().AddComponent<Ticker>();
    ticker->tick = [&] { spawner->ManualSpawnerUpdate(); };
    spawner->StartSpawning();
    const float full = hull->GetCurrentHealth();
    Seconds(19.9f);
    EXPECT_EQ(spawner->GetNumberOfSpawns(), 0);
    EXPECT_EQ(hull->GetCurrentHealth(), full);
    Seconds(0.3f);
    EXPECT_EQ(spawner->GetNumberOfSpawns(), 1);
    Seconds(20.0f);
    EXPECT_EQ(spawner->GetNumberOfSpawns(), 2);
    Seconds(30.0f);
    EXPECT_EQ(spawner->GetNumberOfSpawns(), 2) << "no more than its maximum";
    EXPECT_NEAR(full - hull->GetCurrentHealth(), 5.0f * 50.0f, 5.0f);
    spawner->StopSpawning();
    const float left = hull->GetCurrentHealth();
    Seconds(1.0f);
    EXPECT_EQ(hull->GetCurrentHealth(), left);
}

TEST(FreighterInstructionHyperjump, TheChargeRateFallsWithTheEnemiesAbout) {
    // (enemies, fighters for the minimum, expected) with one-fighter rate 0.1, minimum 0.02, maximum 0.25.
    const struct {
        int enemies, forMin;
        float rate;
    } cases[] = {
        {0, 5, 0.25f},
        {1, 5, 0.1f},
        {2, 5, 0.1f + (0.02f - 0.1f) * 0.5f},
        {5, 5, 0.02f},
        {9, 5, 0.02f},
        // A minimum count of 1 or less puts every enemy count at the minimum, without a division by 0.
        {1, 1, 0.02f},
        {3, 0, 0.02f},
        {0, 1, 0.25f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(FreighterInstructionHyperjump::ChargeRateFor(c.enemies, c.forMin, 0.1f, 0.02f, 0.25f), c.rate,
                    1e-6f)
            << c.enemies << " enemies, " << c.forMin << " for the minimum";
}

TEST(FreighterInstructionDestroySelfFreighter, TheTumbleTurnsTheNamedRevolutionsPerSecond) {
    float degrees = 0.0f;
    for (int i = 0; i < 60; ++i) degrees += FreighterInstructionDestroySelfFreighter::TumbleDegrees(0.3f, 1.0f / 60);
    EXPECT_NEAR(degrees, 0.3f * 360.0f, 1e-3f);
}

TEST(NonPlayerShipDockingStation, TheCompletionRunsOnceWhenTheAnimationHasStopped) {
    engine::Runtime runtime;
    auto* station = runtime.CreateGameObject("Dock")->AddComponent<NonPlayerShipDockingStation>();
    int calls = 0;
    station->DoDockingAnimation([&] { ++calls; });
    EXPECT_TRUE(station->IsAnimating());
    runtime.Step(kFrame);  // no animation: stopped from the first frame
    runtime.Step(kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(station->IsAnimating());
}

}  // namespace
