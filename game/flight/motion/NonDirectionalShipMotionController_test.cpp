/*
 * Drives single drones by calling Tick directly on a bare runtime, with the step time set by hand,
 * and compares the outcome with figures worked out from the motion formulas. The cases cover the
 * speed command and its easing, the one-step blend and facing, parented easing and a step of zero
 * time. Drones start at rest with no inputs, so each expected value comes from what the test
 * itself commands.
 */
#include "game/flight/motion/NonDirectionalShipMotionController.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/flight/motion/testing/FakeBlendTarget.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using Drone = NonDirectionalShipMotionController;

constexpr float kDt = 1.0f / 30.0f;

class DroneMotion : public ::testing::Test {
protected:
    DroneMotion() { runtime.GetTime().deltaTime = kDt; }

    // The cap of 100 and the acceleration of 50 are what the expected figures rest on; the
    // rotation and parenting values stay at the class defaults. The runtime owns the drone, so the
    // reference holds for the length of the test.
    Drone& MakeDrone(const std::function<void(Drone&)>& design = {}, const Vector3& position = {}) {
        engine::GameObject* o = runtime.CreateGameObject("Drone");
        o->GetTransform().SetPosition(position);
        Drone* drone = o->AddComponent<Drone>();
        drone->m_maxSpeed = 100.0f;
        drone->m_accelerationRate = 50.0f;
        if (design) design(*drone);
        return *drone;
    }

    engine::Runtime runtime;
};

TEST_F(DroneMotion, TheCommandedSpeedStaysWithinZeroAndTheCap) {
    struct Case {
        float start, delta, expected;
    };
    // The start value goes through Accelerate too, so it must itself lie within 0..100 or it would
    // be clamped before the delta is added.
    const Case cases[] = {{0, 40, 40}, {90, 40, 100}, {30, -50, 0}, {0, 1e9f, 100}, {50, -1e9f, 0}};
    for (const Case& c : cases) {
        Drone& drone = MakeDrone();
        drone.Accelerate(c.start);
        drone.Accelerate(c.delta);
        EXPECT_EQ(drone.GetCurrentSpeed(), c.expected) << c.start << " + " << c.delta;
    }
}

TEST_F(DroneMotion, TheActualSpeedEasesTowardTheCommandWhichDecaysTwiceAStep) {
    Drone& drone = MakeDrone();
    drone.Accelerate(100.0f);
    drone.Tick();
    // One step may add at most 50 / 30 = 5/3 to the tracker, far less than the gap of 100.
    EXPECT_FLOAT_EQ(drone.GetCurrentSpeedTracker(), 5.0f / 3.0f);
    EXPECT_NEAR(drone.GetCurrentSpeed(), 100.0f * (1.0f - 1.0f / 12.0f) * (1.0f - 1.0f / 12.0f), 1e-4f);
    // It moved along its heading at the eased speed.
    EXPECT_TRUE(Vector3::ApproximatelyEqual(drone.GetVelocity(), {0, 0, 5.0f / 3.0f}, 1e-5f));
    EXPECT_NEAR(drone.GetTransform().GetPosition().z, 5.0f / 3.0f * kDt, 1e-6f);
}

TEST_F(DroneMotion, ForcingSpeedAndDirectionSetsTheHeadingAndTheCappedCommand) {
    Drone& drone = MakeDrone();
    drone.ForceCurrentSpeedAndDirection({300, 0, 0});
    EXPECT_EQ(drone.GetCurrentSpeed(), 100.0f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(drone.GetActiveAngle() * Vector3::Forward, Vector3::Right, 1e-5f));
    EXPECT_EQ(drone.GetCurrentSpeedTracker(), 0.0f);  // the actual speed still eases
}

TEST_F(DroneMotion, ABlendFarAwayFollowsTheTargetAndNearByPullsBySixthAStep) {
    struct Case {
        float distance;
        float pull;  // share of the remaining gap closed in the step
    };
    // With a blend factor of 1 the drone's own velocity and the chase beyond 40 units both drop
    // out. At 100 units the pull is clamped to 0; at 20 units it is (1 - 20/40) * 10 / 30 = 1/6.
    const Case cases[] = {{100.0f, 0.0f}, {20.0f, 1.0f / 6.0f}};
    for (const Case& c : cases) {
        engine::GameObject* other = runtime.CreateGameObject("Carrier");
        other->GetTransform().SetPosition({0, 0, c.distance});
        FakeBlendTarget target(other->GetTransform());
        target.velocity = {30, 0, 0};
        Drone& drone = MakeDrone();
        drone.SetBlendStateForFrame(target, 1.0f, 1.0f, Vector3::Zero, Quaternion::Identity, 99.0f);
        drone.Tick();
        const Vector3 p = target.velocity * kDt;  // the target's velocity only: full blend factor
        // The near case: the target's 30 u/s carries the drone to x = 1, then a sixth of the gap
        // (-1, 0, 20) brings it to about (0.83, 0, 3.33).
        const Vector3 expected = p + (Vector3{0, 0, c.distance} - p) * c.pull;
        EXPECT_TRUE(Vector3::ApproximatelyEqual(drone.GetTransform().GetPosition(), expected, 1e-4f)) << c.distance;
        // Looser than the position check because dividing by the step time magnifies rounding
        // error 30 times.
        EXPECT_TRUE(Vector3::ApproximatelyEqual(drone.GetVelocity(), expected / kDt, 1e-2f)) << c.distance;
        // The blend lasted one step.
        const Vector3 before = drone.GetTransform().GetPosition();
        drone.Tick();
        EXPECT_TRUE(Vector3::ApproximatelyEqual(drone.GetTransform().GetPosition(), before, 1e-6f));
    }
}

TEST_F(DroneMotion, TheBodyTurnsTowardItsFacingAtItsRateAndSpinsAboutItsForward) {
    Drone& drone = MakeDrone();
    drone.SetFacingDirectionForFrame(Vector3::Right);
    drone.Tick();
    const Quaternion rotation = drone.GetTransform().GetRotation();
    const Vector3 forward = rotation * Vector3::Forward;
    // 90°/s for 1/30 s: 3° toward the facing, and a 3° spin about the new forward.
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward, forward), 3.0f, 1e-2f);
    // The angle above has no sign, so this tells a turn toward the facing from one away from it.
    EXPECT_GT(forward.x, 0.0f);
    // A turn from forward to right leaves the up axis where it was, so its tilt measures the spin
    // alone.
    EXPECT_NEAR(Vector3::Angle(rotation * Vector3::Up, Vector3::Up), 3.0f, 1e-2f);

    // With no facing and no motion the body keeps its attitude and only spins.
    Drone& resting = MakeDrone();
    resting.GetTransform().SetRotation(Quaternion::Euler(0, 70, 0));
    resting.Tick();
    EXPECT_TRUE(Vector3::ApproximatelyEqual(resting.GetTransform().GetForward(),
                                            Quaternion::Euler(0, 70, 0) * Vector3::Forward, 1e-4f));
}

TEST_F(DroneMotion, AParentedDroneEasesOntoItsOffsetWithoutTurningOrSpinning) {
    engine::GameObject* carrier = runtime.CreateGameObject("Carrier");
    carrier->GetTransform().SetPositionAndRotation({40, 0, 0}, Quaternion::Euler(0, 90, 0));
    Drone& drone = MakeDrone({}, {0, 0, 0});
    // The same world rotation as the carrier, which makes the local rotation identity once
    // parented.
    drone.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    drone.EnterParentedMode(&carrier->GetTransform(), {0, 1, 0});
    ASSERT_TRUE(drone.IsParented());
    EXPECT_FALSE(drone.IsInParentedMode());  // answers as the base does
    drone.SetFacingDirectionForFrame(Vector3::Up);
    for (int i = 0; i < 2; ++i) drone.Tick();
    // The local rotation started at identity and stays there: no turn toward the facing, no spin.
    EXPECT_EQ(Quaternion::Angle(drone.GetTransform().GetLocalRotation(), Quaternion::Identity), 0.0f);
    drone.SetParentedModeOffset({0, 2, 0});  // keeps the ease speed reached
    // Eight seconds: about five for the ease speed to reach its cap of 10, then some 90 steps that
    // each close a third of the gap.
    for (int i = 0; i < 30 * 8; ++i) drone.Tick();
    EXPECT_LT(drone.GetParentedModeDelta(), 1e-3f);
    drone.ExitParentedMode();
    EXPECT_FALSE(drone.IsParented());
    EXPECT_EQ(drone.GetTransform().GetParent(), nullptr);
}

TEST_F(DroneMotion, AStepOfNoTimeChangesNothingAndKeepsTheInputs) {
    Drone& drone = MakeDrone({}, {5, 5, 5});
    drone.Accelerate(60.0f);
    drone.SetFacingDirectionForFrame(Vector3::Right);
    runtime.GetTime().deltaTime = 0.0;
    drone.Tick();
    EXPECT_EQ(drone.GetTransform().GetPosition(), Vector3(5, 5, 5));
    EXPECT_EQ(drone.GetCurrentSpeed(), 60.0f);
    runtime.GetTime().deltaTime = kDt;
    drone.Tick();
    // The heading is still straight ahead, so without the kept facing the nose would show no
    // sideways part.
    EXPECT_GT(drone.GetTransform().GetForward().x, 0.0f);  // the facing was still there
}

}  // namespace
