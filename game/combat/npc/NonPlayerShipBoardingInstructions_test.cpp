/*
 * Drives the undocking, hanging-about and drift behaviours through a small simulated world and
 * checks when they let go or end. The usual path is to place a ship, put one instruction in its
 * runner, advance the clock and read the runner's Head(), which is null once the instruction has
 * ended. The blended direction and the centre's height need no clock, so those tests call the
 * methods directly. Timed checks stop about a tenth of a second either side of a limit, so time
 * already run earlier in the test counts towards them.
 */
#include "game/combat/npc/NonPlayerShipBoardingInstructions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/combat/npc/testing/NonPlayerShipTestWorld.h"
#include "game/crew/targeting/OnBoardTargetManager.h"

namespace {

using engine::Vector3;
using npc_test::Fighter;

class BoardingShipBehaviours : public ::testing::Test {
protected:
    // A ship driven by hand, the player ship at the origin heading +z.
    Fighter& HandDriven(const Vector3& at) {
        Fighter& f = world.AddFighter(at);
        // The tests take a null Head() to mean that the queued instruction has ended, so the
        // ship's own playlist must stay out of the runner.
        f.usePlaylist = false;
        return f;
    }
    // T must have an m_ship. It is set before queueing because the instruction finds its steering
    // through that handle.
    template <class T>
    T* Queue(Fighter& f) {
        T* instruction = f.object->template AddComponent<T>();
        instruction->m_ship = f.ship;
        f.runner->QueueAction(instruction->AsQueued(), true);
        return instruction;
    }

    npc_test::World world;
};

TEST_F(BoardingShipBehaviours, UndockingLetsGoWithinReachOfTheReleasePointOrAfterTwoAndAHalfSeconds) {
    for (const bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "beside the release point" : "far from it");
        // The release point lies at (0, 0, 100): from 110 the gap is 10, within the 25 allowed,
        // while from 1000 it is 900, which leaves the ending to the time limit.
        Fighter& f = HandDriven(reachable ? Vector3{0.0f, 0.0f, 110.0f} : Vector3{0.0f, 0.0f, 1000.0f});
        auto* share = f.object->AddComponent<NonPlayerShipAlignmentBookingShare>();
        // Avoidance starts off, so finding it on at the end proves that the instruction switched
        // it.
        f.soft->SetSoftColliderEnabled(false);
        auto* undock = f.object->AddComponent<NonPlayerShipInstructionUndockFromPlayer>();
        undock->m_ship = f.ship;
        undock->m_alignVector = {0.0f, 0.0f, 100.0f};
        undock->m_sharedDockingStatus = share;
        int releases = 0;
        undock->OnDockRelease.Subscribe([&] { ++releases; });
        f.runner->QueueAction(undock->AsQueued(), true);
        world.Frame();
        if (reachable) {
            EXPECT_EQ(releases, 1) << "already within 25 of the point 100 ahead of the player ship";
        } else {
            // The frame already run counts too: 2.4 s more stays short of 2.5 s, and the 0.2 s
            // after that passes it.
            world.Seconds(2.4f);
            EXPECT_EQ(releases, 0);
            EXPECT_EQ(f.Head(), undock);
            world.Seconds(0.2f);
            EXPECT_EQ(releases, 1) << "the 2.5 s cut-off";
        }
        EXPECT_EQ(f.Head(), nullptr);
        EXPECT_TRUE(f.soft->IsSoftColliderEnabled()) << "avoidance back on once let go";
        world.Seconds(1.0f);
        EXPECT_EQ(releases, 1) << "released once";
        world.runtime.Destroy(f.object);
        world.Frame();
    }
}

TEST_F(BoardingShipBehaviours, HangingAboutThePlayerShipBlendsTowardAlongsideAndAway) {
    Fighter& f = HandDriven({700.0f, 0.0f, 0.0f});
    auto* hang = f.object->AddComponent<NonPlayerShipInstructionMaintainDistanceFromPlayer>();
    hang->m_ship = f.ship;
    const Vector3 toward{-1.0f, 0.0f, 0.0f}, away{1.0f, 0.0f, 0.0f}, heading{0.0f, 0.0f, 1.0f};
    // The blend share is the distance from the 600 range divided by 50: 625 gives 0.5, 598 gives
    // 0.04 and 580 gives 0.4. At 595 the share is 0.1, yet the plain heading is expected. The
    // blends are not normalised: halfway at 625 is (-0.5, 0, 0.5), about 0.71 long.
    const struct {
        float distance;
        Vector3 expected;
    } cases[] = {
        {700.0f, heading},                              // beyond 50 outside the range: alongside
        {625.0f, toward + (heading - toward) * 0.5f},   // halfway from toward to alongside
        {600.0f, toward},                               // at the range: straight at it
        {598.0f, toward + (heading - toward) * 0.04f},  // just inside: still heads in
        {595.0f, heading},                              // f of exactly 0.1: alongside
        {580.0f, heading + (away - heading) * 0.4f},    // 40 % from the heading to away
        {500.0f, away},                                 // 50 or more inside: straight away
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        f.object->GetTransform().SetPosition({c.distance, 0.0f, 0.0f});
        // The instruction is not queued, so no frame moves the ship off the distance under test.
        hang->UpdateDirection();
        EXPECT_NEAR((hang->m_targetDirection - c.expected).Magnitude(), 0.0f, 1e-4f);
    }
    // At zero distance there is no direction to the player ship, and dividing by that length would
    // give NaN.
    f.object->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    hang->UpdateDirection();
    EXPECT_FALSE(std::isnan(hang->m_targetDirection.x)) << "on top of the player ship";
}

TEST_F(BoardingShipBehaviours, HangingAboutLastsWhileAnyEnemyIsAboard) {
    auto* onBoard = world.runtime.CreateGameObject("OnBoardTargetManager")->AddComponent<OnBoardTargetManager>();
    engine::GameObject* boarder = world.runtime.CreateGameObject("Boarder");
    auto* target = boarder->AddComponent<OnBoardTarget>();
    target->m_team = OnBoardTarget::TargetTeam::EnemyTeam;
    onBoard->RegisterTarget(target);
    Fighter& f = HandDriven({600.0f, 0.0f, 0.0f});
    auto* hang = Queue<NonPlayerShipInstructionMaintainDistanceFromPlayer>(f);
    world.Seconds(2.0f);
    EXPECT_EQ(f.Head(), hang);
    world.runtime.Destroy(boarder);
    // Two frames leave room for the destruction to take effect and for the runner to drop the
    // instruction.
    world.Frame();
    world.Frame();
    EXPECT_EQ(f.Head(), nullptr) << "the last boarder is gone";
}

TEST(MothershipDrift, TheCentreRisesAndFallsAndHoldsAtTheLimits) {
    NonPlayerShipInstructionMothershipOrbitArea drift;
    // The height is a sine of amplitude 600 cut off at 300 either way. It peaks at about 157 s,
    // but the cut-off is reached at asin(0.5) / 0.01, about 52 s, and holds until about 105 s.
    const float quarter = 0.5f * 3.14159265f / 0.01f;  // the doubled sine's peak
    const struct {
        float t;
        float height;
    } cases[] = {
        {0.0f, 0.0f},
        {std::asin(0.25f) / 0.01f, 150.0f},
        {std::asin(0.5f) / 0.01f, 300.0f},  // the cap is reached a third of the way up
        {quarter, 300.0f},                  // held at the top
        {2.0f * quarter, 0.0f},
        {3.0f * quarter, -300.0f},  // held at the bottom
        {4.0f * quarter, 0.0f},     // one period, about 628 s
    };
    for (const auto& c : cases) EXPECT_NEAR(drift.HeightAt(c.t), c.height, 0.05f) << c.t;
}

TEST_F(BoardingShipBehaviours, MothershipDriftOrbitsTheRisingCentreAndEndsByItsDuration) {
    Fighter& f = HandDriven({1000.0f, 0.0f, 0.0f});
    auto* evasive = f.object->AddComponent<NonPlayerShipInstructionMothershipDoEvasiveMovements>();
    // The drifts have no m_ship and take their steering directly, so the Queue helper does not fit
    // them.
    evasive->m_movementBehaviour = f.movement;
    evasive->m_radius = 1000.0f;
    f.runner->QueueAction(evasive->AsQueued(), true);
    world.Seconds(1.0f);
    EXPECT_NEAR(f.movement->GetTargetVelocity().Magnitude(), f.model->m_maxSpeed, 0.01f) << "at full speed";
    EXPECT_GT(f.movement->GetTargetVelocity().y, 0.0f) << "follows the centre up";
    // With the first second this makes 14.9 s, just short of the 15 s duration; the next 0.2 s
    // goes past it.
    world.Seconds(13.9f);
    EXPECT_EQ(f.Head(), evasive);
    world.Seconds(0.2f);
    EXPECT_EQ(f.Head(), nullptr) << "15 s";

    for (const float duration : {0.0f, -1.0f}) {
        auto* area = f.object->AddComponent<NonPlayerShipInstructionMothershipOrbitArea>();
        area->m_movementBehaviour = f.movement;
        area->m_radius = 1000.0f;
        area->m_duration = duration;
        f.runner->QueueAction(area->AsQueued(), true);
        // Well beyond the 35 s default, so an ignored duration setting would show up here.
        world.Seconds(60.0f);
        EXPECT_EQ(f.Head(), area) << "a duration of " << duration << " never ends by itself";
        EXPECT_NEAR(f.movement->GetTargetVelocity().Magnitude(), 0.2f * f.model->m_maxSpeed, 0.01f);
        // These two never end by themselves, and one left in the runner would still be its head
        // when the next is queued.
        f.runner->CancelAll();
    }
    auto* area = f.object->AddComponent<NonPlayerShipInstructionMothershipOrbitArea>();
    area->m_movementBehaviour = f.movement;
    f.runner->QueueAction(area->AsQueued(), true);
    world.Seconds(34.9f);
    EXPECT_EQ(f.Head(), area);
    world.Seconds(0.2f);
    EXPECT_EQ(f.Head(), nullptr) << "35 s by default";
}

}  // namespace
