#include "game/flight/motion/GenericShipMotionController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/crew/boarders/IEffectEngineExhaust.h"
#include "game/flight/motion/IDecayingAudioParameter.h"
#include "game/flight/motion/ShipMotionServices.h"
#include "game/flight/motion/testing/FakeBlendTarget.h"
#include "game/flight/motion/testing/ShipMotionSerialLoop.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using Ship = GenericShipMotionController;

// Long enough to hold two 1/60 s damping substeps, which the damping expectations rely on.
constexpr float kDt = 1.0f / 30.0f;

// Owns the runtime and the loop that the ships run in; a test gets fresh ones, so no ship carries
// over to the next test.
class ShipMotion : public ::testing::Test {
protected:
    // Accelerate and RotateTowards are not passed a step length, yet their expected values assume
    // 1/30 s, so the runtime clock has to agree with the default of Step.
    ShipMotion() { runtime.GetTime().deltaTime = kDt; }

    // Builds a ship with round default limits. The design callback runs after the defaults, so it
    // can override them, and before the creation batch ends. The pose is set before the component
    // is added. The runtime creates the object, so the returned reference is not for the caller to
    // delete.
    Ship& MakeShip(const std::function<void(Ship&)>& design = {}, const Vector3& position = {},
                   const Quaternion& rotation = {}) {
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject("Ship");
        o->GetTransform().SetPositionAndRotation(position, rotation);
        Ship* ship = o->AddComponent<Ship>();
        ship->m_maxSpeed = 100.0f;
        ship->m_acceleration = 60.0f;
        ship->m_rotateAcceleration = 90.0f;
        ship->m_angRotMaxNorm = 10.0f;
        ship->m_maxRotateVel = 360.0f;
        if (design) design(*ship);
        runtime.EndCreationBatch();
        return *ship;
    }

    void Step(Ship& ship, float dt = kDt) { loop.Step(ship, dt); }

    // The size of the turn without its direction; pair it with AxisOf to recover the sign.
    static float AngleOf(const Quaternion& q) { return Quaternion::Angle(q, Quaternion::Identity); }
    // Gives the axis of the shorter way round, so a quaternion and its negation yield the same
    // answer: 270 degrees about up is reported as down, for a turn of 90.
    static Vector3 AxisOf(const Quaternion& q) {
        float angle = 0.0f;
        Vector3 axis;
        q.ToAngleAxis(angle, axis);
        return angle > 180.0f ? -axis : axis;
    }

    // Declared before the loop, so it is destroyed after it.
    engine::Runtime runtime;
    ShipMotionSerialLoop loop;
};

// One call of Accelerate: the velocity before it, the requested change and the velocity expected
// after it.
struct BrakeCase {
    Vector3 velocity;
    float delta;
    Vector3 expected;
};

// Braking takes an eighth of the smaller of the thrust step and the current speed. At speed 10
// that is 2 / 8 = 0.25, leaving 9.75; at speed 0.1 it is 0.0125, leaving 0.0875. For (6, 0, -8)
// the speed is also 10, so both components scale by 0.975. From 99.5, full thrust would reach
// 101.5, and the cap of 100 cuts it.
TEST_F(ShipMotion, ThrustIsCappedByTheRequestAndBrakingIsAnEighthThatNeverReverses) {
    // Thrust per step: 60 u/s² over 1/30 s = 2 units per second.
    const BrakeCase cases[] = {
        {{0, 0, 10}, 5.0f, {0, 0, 12}},          // full thrust
        {{0, 0, 10}, 0.5f, {0, 0, 10.5f}},       // the request caps the step
        {{0, 0, 10}, 0.0f, {0, 0, 9.75f}},       // zero brakes
        {{0, 0, 10}, -1.0f, {0, 0, 9.75f}},      // any negative brakes the same
        {{0, 0, 10}, -1000.0f, {0, 0, 9.75f}},   //
        {{6, 0, -8}, -3.0f, {5.85f, 0, -7.8f}},  // brakes along the velocity, not the facing
        {{0, 0, 0.1f}, -1.0f, {0, 0, 0.0875f}},  // near standstill: an eighth of what is left
        {{}, -1.0f, {}},                         // at rest: stays at rest
        {{0, 0, 99.5f}, 5.0f, {0, 0, 100}},      // speed cap
    };
    // A fresh ship per case, so that no velocity carries over from the one before.
    for (const BrakeCase& c : cases) {
        Ship& ship = MakeShip();
        ship.GetShipInfo().m_currentVelocity = c.velocity;
        ship.Accelerate(c.delta);
        const Vector3 v = ship.GetShipInfo().m_currentVelocity;
        EXPECT_TRUE(Vector3::ApproximatelyEqual(v, c.expected, 1e-4f))
            << "from " << c.velocity.z << " by " << c.delta << ": " << v.x << " " << v.y << " " << v.z;
        // A negative dot product would mean that braking had turned the ship's motion around.
        EXPECT_GE(Vector3::Dot(v, c.velocity), 0.0f);
    }
}

// Separates motion that needs engine power from motion that does not: thrust and turn requests are
// dropped, while AccelerateBeyond and Kick still change the velocities.
TEST_F(ShipMotion, WithoutPowerRequestsDoNothingWhileKicksAndTheRunUpStillAct) {
    Ship& ship = MakeShip([this](Ship& s) {
        s.m_reactorSettingOptional = runtime.CreateGameObject("Engines")->AddComponent<ReactorDrivenSystem>();
    });
    // The precondition of the test: if the new reactor system gave power, the zero checks below
    // would test something else.
    ASSERT_EQ(ship.IsFunctionalMultiplier(), 0.0f);
    ship.Accelerate(50.0f);
    ship.RotateTowards(Quaternion::AngleAxis(45.0f, Vector3::Up));
    EXPECT_EQ(ship.GetShipInfo().m_currentVelocity, Vector3::Zero);
    EXPECT_EQ(AngleOf(ship.GetShipInfo().m_currentAngularVelocity), 0.0f);

    ship.AccelerateBeyond();
    EXPECT_FLOAT_EQ(ship.GetShipInfo().m_currentVelocity.z, 20.0f);
    // The force points up and acts 5 units ahead of the ship's origin, so it has a lever to spin
    // the ship with.
    ship.Kick({0, 1, 0}, {0, 0, 5});
    EXPECT_GT(AngleOf(ship.GetShipInfo().m_currentAngularVelocity), 0.0f);
}

// One turn request from the identity attitude, with the turn rate expected right after it.
struct TurnCase {
    float rotateAcceleration;
    float targetDegrees;
    float expectedDegrees;  // signed about world up
};

// The step is 3 degrees scaled by remaining / 10, at most 1, then capped by the remaining angle.
// One degree gives 3 * 0.1 = 0.3. At 9000 the full step is 300, scaled to 30 for one degree and
// cut back to 1. A target of 200 is 160 the other way, so the full step is -3.
TEST_F(ShipMotion, TurnRequestsRampWithTheRemainingAngleAndNeverExceedIt) {
    // Full strength: 90°/s² over 1/30 s = 3°; m_angRotMaxNorm 10 scales it down within 10°.
    const TurnCase cases[] = {
        {90.0f, 1.0f, 0.3f},        // a tenth of the full step
        {90.0f, -1.0f, -0.3f},      // the other way
        {90.0f, 45.0f, 3.0f},       // beyond the ramp: full strength
        {9000.0f, 1.0f, 1.0f},      // huge strength: the remaining angle caps it
        {9000.0f, -20.0f, -20.0f},  //
        {90.0f, 200.0f, -3.0f},     // the short way round
    };
    for (const TurnCase& c : cases) {
        Ship& ship = MakeShip([&](Ship& s) { s.m_rotateAcceleration = c.rotateAcceleration; });
        ship.RotateTowards(Quaternion::AngleAxis(c.targetDegrees, Vector3::Up));
        const Quaternion w = ship.GetShipInfo().m_currentAngularVelocity;
        // AngleOf drops the sign, so it is restored from whether the axis points up or down.
        const float signedAngle = AngleOf(w) * (Vector3::Dot(AxisOf(w), Vector3::Up) < 0.0f ? -1.0f : 1.0f);
        EXPECT_NEAR(signedAngle, c.expectedDegrees, 2e-3f) << c.rotateAcceleration << " to " << c.targetDegrees;
    }
    // With no angle left there is no turn axis; the rate must stay exactly the identity instead of
    // picking up a stray or NaN turn.
    Ship& still = MakeShip();
    still.RotateTowards(Quaternion::Identity, 5.0f);
    EXPECT_EQ(still.GetShipInfo().m_currentAngularVelocity, Quaternion::Identity);
}

// The share f / 20, capped at 1, goes to spin and the rest to push. At force 10 the push is 0.5 *
// 10 * 4 = 20 and the spin 10 * 4 * 0.5 = 20 degrees. At 20 the push is gone, and at 40 the spin
// is 160 degrees.
TEST_F(ShipMotion, AKickAtTheThresholdOrAboveOnlySpinsAndAWeakOneMostlyPushes) {
    struct KickCase {
        float force;
        float expectedSpeed;  // (1 - f/20) * f * 4
    };
    const KickCase cases[] = {{40.0f, 0.0f}, {20.0f, 0.0f}, {10.0f, 20.0f}, {2.0f, 7.2f}};
    for (const KickCase& c : cases) {
        Ship& ship = MakeShip();
        // The force is at right angles to the lever, so no part of the spin is lost to the angle
        // between them.
        ship.Kick({c.force, 0, 0}, {0, 0, 5});
        EXPECT_NEAR(ship.GetShipInfo().m_currentVelocity.Magnitude(), c.expectedSpeed, 1e-4f) << c.force;
        EXPECT_NEAR(AngleOf(ship.GetShipInfo().m_currentAngularVelocity),
                    c.force * 4.0f * std::min(1.0f, c.force / 20.0f), 0.05f)
            << c.force;
    }
}

// The stored turn is about a world axis, as the step applies it. An axis left in the ship's own
// frame would pass for the identity attitude and fail for the turned ones.
TEST_F(ShipMotion, AKickSpinsAboutTheWorldAxisOfItsLeverWhateverTheShipsAttitude) {
    const Quaternion attitudes[] = {Quaternion::Identity, Quaternion::Euler(0, 90, 0), Quaternion::Euler(30, -60, 45),
                                    Quaternion::Euler(0, 180, 90)};
    for (const Quaternion& attitude : attitudes) {
        // Away from the world origin, so a lever measured from there instead of from the ship
        // would give another axis.
        const Vector3 position{10, -4, 7};
        Ship& ship = MakeShip({}, position, attitude);
        const Vector3 nose = position + attitude * Vector3{0, 0, 5};
        const Vector3 force{0, 3, 1};
        ship.Kick(force, nose);
        // The torque's direction: lever (from the ship's origin) across the force.
        const Vector3 expected = Vector3::Cross((nose - position).Normalized(), force.Normalized()).Normalized();
        const Quaternion w = ship.GetShipInfo().m_currentAngularVelocity;
        // Makes sure there is a real spin first, since the axis of a near-zero turn says nothing.
        EXPECT_GT(AngleOf(w), 1.0f);
        EXPECT_GT(Vector3::Dot(AxisOf(w), expected), 0.9999f) << attitude.x << " " << attitude.y << " " << attitude.z;
    }
}

// A zero lever, one parallel to the force and one of about a millionth of a unit all give no
// usable torque axis. Normalising such a cross product carelessly could put NaN into the turn
// rate, and from there into the ship's rotation.
TEST_F(ShipMotion, AKickWithoutALeverPushesWithoutSpinning) {
    const Vector3 position{3, 2, 1};
    Ship& ship = MakeShip({}, position, Quaternion::Euler(0, 40, 0));
    ship.Kick({0, 0, 5}, position);                     // at the ship's origin
    ship.Kick({0, 0, 5}, position + Vector3{0, 0, 9});  // along its own lever
    ship.Kick({0, 0, 5}, position + Vector3{0, 0, 9e-7f});
    EXPECT_EQ(ship.GetShipInfo().m_currentAngularVelocity, Quaternion::Identity);
    EXPECT_GT(ship.GetShipInfo().m_currentVelocity.z, 0.0f);
    // Takes the unspun rate through the step's zero-turn branch, to show that the transform stays
    // finite.
    Step(ship);
    EXPECT_FALSE(std::isnan(ship.GetTransform().GetRotation().w));
}

// Both quaternions are the same turn, but the negated one is read as 360 minus the angle. For 90
// degrees the twin reads 270, which the step folds to -90, and both then lose the same amount.
TEST_F(ShipMotion, ATurnWithANegativeScalarPartIsDampedLikeItsPositiveTwin) {
    for (const float degrees : {10.0f, 90.0f, 170.0f}) {
        const Quaternion q = Quaternion::AngleAxis(degrees, Vector3{1, 2, 0.5f});
        const Quaternion twin{-q.x, -q.y, -q.z, -q.w};
        // Confirms that the twin really has the negative scalar part that the test is about.
        ASSERT_LT(twin.w, 0.0f);
        Ship& a = MakeShip([](Ship& s) { s.m_rotateSlowdown = 30.0f; });
        Ship& b = MakeShip([](Ship& s) { s.m_rotateSlowdown = 30.0f; });
        a.GetShipInfo().m_currentAngularVelocity = q;
        b.GetShipInfo().m_currentAngularVelocity = twin;
        // Three steps make six substeps: at slowdown 30, 90 degrees falls to 60, 30, 15, 7.5, 3.75
        // and 1.875.
        for (int i = 0; i < 3; ++i) {
            Step(a);
            Step(b);
        }
        const float left = AngleOf(a.GetShipInfo().m_currentAngularVelocity);
        EXPECT_LT(left, degrees) << degrees;
        EXPECT_NEAR(AngleOf(b.GetShipInfo().m_currentAngularVelocity), left, 1e-3f) << degrees;
        // The rates can match in size and still turn opposite ways, so the attitudes reached are
        // compared too.
        EXPECT_LT(Quaternion::Angle(a.GetTransform().GetRotation(), b.GetTransform().GetRotation()), 1e-2f) << degrees;
    }
}

// One step of 1/30 s has to match two of 1/60 s. Each substep keeps 1 - 3 / 60 = 0.95, so 50
// becomes 45.125. Damping the long step in one go would keep 0.9 and give 45, well outside the
// tolerance.
TEST_F(ShipMotion, LinearDampingDoesNotDependOnTheStepLength) {
    Ship& whole = MakeShip([](Ship& s) { s.m_slowdown = 3.0f; });
    Ship& halves = MakeShip([](Ship& s) { s.m_slowdown = 3.0f; });
    whole.GetShipInfo().m_currentVelocity = {0, 0, 50};
    halves.GetShipInfo().m_currentVelocity = {0, 0, 50};
    Step(whole, 1.0f / 30.0f);
    Step(halves, 1.0f / 60.0f);
    Step(halves, 1.0f / 60.0f);
    EXPECT_NEAR(whole.GetShipInfo().m_currentVelocity.z, 50.0f * 0.95f * 0.95f, 1e-3f);
    EXPECT_NEAR(halves.GetShipInfo().m_currentVelocity.z, whole.GetShipInfo().m_currentVelocity.z, 1e-3f);
}

// Hands out a hierarchy chosen by the test and remembers the last arrival effect. It owns neither
// transform; a null arrivedShip means that no effect was requested.
class RecordingServices : public ShipMotionServices {
public:
    engine::Transform* GetPermanentSpawningHierarchy() const override { return hierarchy; }
    void DoFxShipArrive(engine::Transform& ship, float scale) override {
        arrivedShip = &ship;
        arriveScale = scale;
    }
    engine::Transform* hierarchy = nullptr;
    engine::Transform* arrivedShip = nullptr;
    float arriveScale = 0.0f;
};

// The ship faces +x after the yaw of 90, so a slide of 1000 first puts it back at 100 - 1000 =
// -900. The steps then have to return it to its start.
TEST_F(ShipMotion, TheArrivalSlideRunsFastThenEasesAndEndsExactlyOnItsDistance) {
    RecordingServices services;
    ShipMotionServices::Provide(&services);
    const Vector3 start{100, 0, 0};
    Ship& ship = MakeShip([](Ship& s) { s.m_shipArriveFXScale = 2.5f; }, start, Quaternion::Euler(0, 90, 0));
    ship.DoIntroMovement(1000.0f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(ship.GetTransform().GetPosition(), {-900, 0, 0}, 1e-3f));
    EXPECT_EQ(services.arrivedShip, &ship.GetTransform());
    EXPECT_EQ(services.arriveScale, 2.5f);

    int steps = 0;
    // The step limit ends the test with a failed check instead of a hang if the distance never
    // runs out.
    while (ship.GetShipInfo().m_introMovementLength > 0.0f && steps < 1000) {
        // Taken before the step, because the speed is chosen from the distance left at its start.
        const float left = ship.GetShipInfo().m_introMovementLength;
        Step(ship);
        ++steps;
        const float speed = ship.GetVelocity().Magnitude();
        if (left - 2000.0f * kDt >= 800.0f) {
            EXPECT_NEAR(speed, 2000.0f, 0.05f) << left;
        }
        // Leaves out the final step: with less than 300 / 30 = 10 units left the move is cut
        // short, and its velocity falls below 300.
        if (left <= 400.0f && left > 300.0f * kDt) {
            EXPECT_NEAR(speed, 300.0f, 0.05f) << left;
        }
        if (left > 400.0f && left < 800.0f) {
            EXPECT_GT(speed, 300.0f);
            EXPECT_LT(speed, 2000.0f);
        }
    }
    // Exact equality holds because the last step subtracts the remainder from itself. The position
    // adds up many rounded steps, so it gets a tolerance.
    EXPECT_EQ(ship.GetShipInfo().m_introMovementLength, 0.0f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(ship.GetTransform().GetPosition(), start, 2e-2f));
    EXPECT_EQ(ship.GetShipInfo().m_lastPosition, ship.GetTransform().GetPosition());

    // With the slide disabled the call must neither move the ship back nor leave a distance to
    // run.
    Ship& fixed = MakeShip([](Ship& s) { s.m_canDoIntroMovement = false; }, start);
    fixed.DoIntroMovement(1000.0f);
    EXPECT_EQ(fixed.GetTransform().GetPosition(), start);
    EXPECT_EQ(fixed.GetShipInfo().m_introMovementLength, 0.0f);
    // The services object is local to this test, so it is withdrawn before it goes out of scope.
    ShipMotionServices::Withdraw(&services);
}

// Follows one ship through entering, easing, changing the offset and leaving. The rig is moved and
// turned, so local and world coordinates differ and a mix-up would show.
TEST_F(ShipMotion, TheParentedEaseReachesItsTargetAndLeavingGoesToTheAreasHierarchy) {
    RecordingServices services;
    engine::GameObject* rig = runtime.CreateGameObject("Rig");
    rig->GetTransform().SetPositionAndRotation({50, 10, -20}, Quaternion::Euler(0, 30, 0));
    services.hierarchy = &runtime.CreateGameObject("AreaSpawns")->GetTransform();
    ShipMotionServices::Provide(&services);

    Ship& ship = MakeShip({}, {0, 0, 0}, Quaternion::Euler(10, 70, 5));
    // Gives the ship a spin, so that the identity check after entering proves the spin is cleared.
    ship.GetShipInfo().m_currentAngularVelocity = Quaternion::AngleAxis(20, Vector3::Up);
    ship.EnterParentedMode(&rig->GetTransform(), {0, 2, 4});
    ASSERT_TRUE(ship.IsInParentedMode());
    EXPECT_EQ(ship.GetTransform().GetParent(), &rig->GetTransform());
    EXPECT_EQ(ship.GetAngularVelocity(), Quaternion::Identity);
    ship.EnterParentedMode(nullptr, {9, 9, 9});  // ignored while parented
    EXPECT_EQ(ship.GetTransform().GetParent(), &rig->GetTransform());

    // Ten seconds of steps, enough for the lerp speed to reach its cap of 10. At the cap a step
    // closes 10 / 30, a third of what is left.
    for (int i = 0; i < 30 * 10; ++i) Step(ship);
    EXPECT_LT(ship.GetParentedModeDelta(), 1e-3f);
    EXPECT_LT(Quaternion::Angle(ship.GetTransform().GetLocalRotation(), Quaternion::Identity), 0.05f);
    EXPECT_FLOAT_EQ(ship.GetShipInfo().m_parentedModeLerpSpeed, 10.0f);
    // The parented velocity comes from world positions, and the rig stands still, so it fades out
    // along with the ease.
    EXPECT_LT(ship.GetVelocity().Magnitude(), 1e-2f);

    // A new offset starts the lerp speed from zero again, so the ship sets off gently instead of
    // jumping at the capped rate.
    ship.SetParentedModeOffset({0, 0, 0});
    EXPECT_EQ(ship.GetShipInfo().m_parentedModeLerpSpeed, 0.0f);
    ship.ExitParentedMode();
    EXPECT_FALSE(ship.IsInParentedMode());
    EXPECT_EQ(ship.GetTransform().GetParent(), services.hierarchy);
    const Vector3 left = ship.GetTransform().GetPosition();
    ship.ExitParentedMode();  // not parented: nothing changes
    ship.ExitParentedModePlayerShip();
    EXPECT_EQ(ship.GetTransform().GetParent(), services.hierarchy);
    EXPECT_EQ(ship.GetTransform().GetPosition(), left);
    ShipMotionServices::Withdraw(&services);
}

// k0 is 1 * (1/30) * 5 = 1/6. The position closes by 3 * k0 = 1/2, from the origin to (10, 0, 30),
// and the rotation by 2 * k0 = 1/3.
TEST_F(ShipMotion, TheBlendStepPullsHalfWayAndAThirdOfTheTurnAtKZeroOfASixth) {
    engine::GameObject* other = runtime.CreateGameObject("Other");
    other->GetTransform().SetPositionAndRotation({0, 0, 60}, Quaternion::Euler(0, 90, 0));
    FakeBlendTarget target(other->GetTransform());
    Ship& ship = MakeShip();
    const Quaternion wanted = Quaternion::Euler(0, 90, 0);
    // The point 20 units along the other's forward: (20, 0, 60) in the world.
    ship.SetBlendStateForFrame(target, 1.0f, 0.0f, {0, 0, 20}, wanted, 5.0f);
    Step(ship);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(ship.GetTransform().GetPosition(), {10, 0, 30}, 1e-3f));
    EXPECT_LT(Quaternion::Angle(ship.GetTransform().GetRotation(),
                                Quaternion::Lerp(Quaternion::Identity, wanted, 1.0f / 3.0f)),
              1e-2f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(ship.GetVelocity(), Vector3{10, 0, 30} / kDt, 0.05f));
    EXPECT_EQ(ship.GetPredictVelocity(), ship.GetVelocity());  // blended: no facing correction

    // The blend lasted one step: the next one is a regular step with its inputs reset.
    const GenericShipMotionController::ShipInfo& info = ship.GetShipInfo();
    EXPECT_EQ(info.m_alignBlendFactor, 0.0f);
    EXPECT_EQ(info.m_regularMotionAmount, 1.0f);
    const Vector3 before = ship.GetTransform().GetPosition();
    // The ship stays put because the blend wrote m_lastFrameVelocity and left m_currentVelocity at
    // zero.
    Step(ship);
    EXPECT_EQ(ship.GetTransform().GetPosition(), before);
    EXPECT_EQ(ship.GetShipInfo().m_blendedLastFrame, 0);
}

// Covers both sides of the 0.95 limit on how steeply the nose points. Below it the ship is rolled
// upright and strafes along a level direction; above it the roll is left alone and the ship's own
// right is used.
TEST_F(ShipMotion, AShipPointingStraightUpIsNotRightedAndStrafesAlongItsOwnRight) {
    Ship& level = MakeShip([](Ship& s) { s.m_returnToUpSpeed = 30.0f; }, {}, Quaternion::Euler(0, 0, 40));
    level.GetShipInfo().m_currentVelocity = {0, 0, 30};
    level.SetStrafeSpeedForFrame(1.0f);
    Step(level);
    // Righting at 30 degrees per second turns the ship by one degree in this step.
    EXPECT_NEAR(Quaternion::Angle(level.GetTransform().GetRotation(), Quaternion::Euler(0, 0, 40)), 1.0f, 1e-2f);
    // forward × up points left in level flight.
    EXPECT_NEAR(level.GetTransform().GetPosition().x, -30.0f * kDt, 1e-4f);

    // A pitch of -90 points the nose straight up; the extra 20 gives it a roll that must survive
    // the step.
    const Quaternion upright = Quaternion::Euler(-90, 0, 20);
    Ship& climbing = MakeShip([](Ship& s) { s.m_returnToUpSpeed = 30.0f; }, {}, upright);
    climbing.GetShipInfo().m_currentVelocity = {0, 30, 0};
    climbing.SetStrafeSpeedForFrame(1.0f);
    Step(climbing);
    EXPECT_LT(Quaternion::Angle(climbing.GetTransform().GetRotation(), upright), 1e-3f);
    // The strafe distance follows the speed: 30 * 1 / 30 is one unit sideways, next to one unit of
    // climb.
    const Vector3 side = (upright * Vector3::Right) * (30.0f * kDt);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(climbing.GetTransform().GetPosition(), Vector3{0, 1, 0} + side, 1e-4f));
}

TEST_F(ShipMotion, TheRcsMoveDriftsAtItsRampingSpeedAndStopsAtOnceWithoutATarget) {
    Ship& ship = MakeShip([](Ship& s) {
        s.m_rcsMovementMaxSpeed = 10.0f;
        s.m_rcsMovementAcceleration = 30.0f;
    });
    // The request is made again before the second step, because a step clears the target when it
    // finishes.
    ship.SetRCSMove({1, 0, 0});
    Step(ship);  // drifts at the speed reached so far (0), then ramps by 1
    EXPECT_EQ(ship.GetTransform().GetPosition(), Vector3::Zero);
    EXPECT_FLOAT_EQ(ship.GetShipInfo().m_currentRcsSpeed, 1.0f);
    ship.SetRCSMove({1, 0, 0});
    Step(ship);
    EXPECT_NEAR(ship.GetTransform().GetPosition().x, kDt, 1e-6f);
    // The drift appears in the reported velocity although the ship's own velocity stays zero.
    EXPECT_FLOAT_EQ(ship.GetVelocity().x, 1.0f);
    Step(ship);  // no target this step
    EXPECT_NEAR(ship.GetTransform().GetPosition().x, kDt, 1e-6f);
    EXPECT_FLOAT_EQ(ship.GetShipInfo().m_currentRcsSpeed, 1.0f);
}

// Starts at -1, outside the amounts the test expects, so an exhaust that was never set stands out.
class RecordingExhaust : public IEffectEngineExhaust {
public:
    void SetAmount(float a) override { amount = a; }
    float amount = -1.0f;
};

class CountingDegrade : public IDecayingAudioParameter {
public:
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

// The fraction is the velocity along the facing divided by the maximum speed of 100. A refresh
// needs a change of more than 0.25 in the unclamped value: 0 to 0.5 counts, 0.5 to 0.6 does not,
// and 0.6 to 1.5 does. The last case goes from -0.5 to 0, which clamped values would hide.
TEST_F(ShipMotion, TheEngineShowsAndSoundsTheForwardSpeedFraction) {
    engine::AudioLayer audio;
    engine::GameObject* nacelles = runtime.CreateGameObject("Nacelles");
    auto* left = nacelles->AddComponent<RecordingExhaust>();
    auto* right = nacelles->AddComponent<RecordingExhaust>();
    auto* degrade = nacelles->AddComponent<CountingDegrade>();
    engine::GameObject* voice = runtime.CreateGameObject("EngineVoice");
    Ship& ship = MakeShip(
        [&](Ship& s) {
            s.m_leftEngine = left;
            s.m_rightEngine = right;
            s.m_engineVoice = voice;
            s.m_engineChangeDegrade = degrade;
        },
        {}, Quaternion::Euler(0, 45, 0));
    const Vector3 facing = ship.GetTransform().GetForward();
    struct EngineCase {
        Vector3 velocity;
        float amount;
        int refreshes;  // so far: a change of more than a quarter refreshes the decaying sound
    };
    const EngineCase cases[] = {
        {facing * 50.0f, 0.5f, 1},      {facing * 60.0f, 0.6f, 1},
        {facing * 150.0f, 1.0f, 2},  // capped at full burn; the change is measured unclamped
        {facing * -50.0f, 0.0f, 3},  // flying backwards: no flame
        {Vector3::Up * 80.0f, 0.0f, 4},
    };
    // One ship goes through all cases in order, since the refresh counts add up and depend on the
    // previous fraction.
    for (const EngineCase& c : cases) {
        ship.GetShipInfo().m_currentVelocity = c.velocity;
        ship.Tick();
        EXPECT_NEAR(left->amount, c.amount, 1e-5f);
        EXPECT_NEAR(right->amount, c.amount, 1e-5f);
        EXPECT_NEAR(audio.GetVoiceParameter("ENGINE_SPEED", voice, -1.0f), c.amount, 1e-5f);
        EXPECT_EQ(degrade->refreshes, c.refreshes) << c.amount;
    }
    // A maximum speed of zero would make the fraction 0 / 0 here; the exhaust must get 0, not NaN.
    ship.m_maxSpeed = 0.0f;
    ship.Tick();
    EXPECT_EQ(left->amount, 0.0f);
}

// Adds loaded content and rocks to the fixture. The content member is destroyed before the base
// class's runtime, so the destructor first takes the pointer out of the runtime.
class Avoidance : public ShipMotion {
protected:
    Avoidance() : content(VELTRANIX_CONTENT_DIR) { runtime.SetContent(&content); }
    ~Avoidance() override { runtime.SetContent(nullptr); }

    // Places a cube centred on the point, in the layer used for obstacles. The sync comes last, so
    // that probes made right afterwards meet the rock at its final place and size.
    void Block(const Vector3& at, float size) {
        engine::GameObject* o = runtime.CreateGameObject("Rock");
        o->SetLayer(engine::LayerMask::NameToLayer("CollisionBasedDamage"));
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::BoxCollider>()->SetSize({size, size, size});
        engine::Physics::SyncTransforms();
    }

    engine::ContentLibrary content;
};

// The side rocks sit 60 units out at 30 degrees to the right and left, on the paths of the side
// probes. Blocking them one after another forces the next choice, which shows the order: right,
// left, then the two rolls.
TEST_F(Avoidance, ProbesTheSidesThenTheRollsInOrder) {
    const Vector3 right30 = Quaternion::AngleAxis(30, Vector3::Up) * Vector3::Forward * 60.0f;
    const Vector3 left30 = Quaternion::AngleAxis(-30, Vector3::Up) * Vector3::Forward * 60.0f;
    struct AvoidCase {
        const char* name;
        std::vector<std::pair<Vector3, float>> rocks;
        // Up is a turn to the right and Down one to the left; Forward and Back are the two rolls.
        Vector3 turnAxis;  // signed axis of the chosen turn
    };
    const AvoidCase cases[] = {
        {"ahead only", {{{0, 0, 60}, 10}}, Vector3::Up},
        {"right blocked", {{{0, 0, 60}, 10}, {right30, 10}}, Vector3::Down},
        // Rolls leave the facing as it is: the centred rock blocks the first roll's probe.
        {"both sides blocked", {{{0, 0, 60}, 10}, {right30, 10}, {left30, 10}}, Vector3::Forward},
        // A rock the sphere grazes but the ray misses lets the first roll through.
        {"grazed, sides blocked", {{{9, 0, 60}, 4}, {right30, 10}, {left30, 10}}, Vector3::Back},
    };
    float lane = 0.0f;
    // Rocks from earlier cases stay in the world, so cases may not share a place.
    for (const AvoidCase& c : cases) {
        // Each case flies its own lane, far from the others' rocks.
        lane += 1000.0f;
        const Vector3 origin{lane, 0, 0};
        for (const auto& [at, size] : c.rocks) Block(origin + at, size);
        Ship& ship = MakeShip({}, origin);
        EXPECT_TRUE(ship.DoAvoidIfNecessary(0.0f)) << c.name;
        const Quaternion w = ship.GetShipInfo().m_currentAngularVelocity;
        EXPECT_GT(AngleOf(w), 0.0f) << c.name;
        EXPECT_GT(Vector3::Dot(AxisOf(w), c.turnAxis), 0.999f) << c.name;
        // Avoiding also pushes the ship forward, although it started at rest.
        EXPECT_GT(ship.GetShipInfo().m_currentVelocity.z, 0.0f) << c.name;
    }

    // Nothing lies in this lane, so the call has to report false and leave both velocities
    // untouched.
    Ship& clear = MakeShip({}, {lane + 1000.0f, 0, 0});
    EXPECT_FALSE(clear.DoAvoidIfNecessary(0.0f));
    EXPECT_EQ(clear.GetShipInfo().m_currentAngularVelocity, Quaternion::Identity);
    EXPECT_EQ(clear.GetShipInfo().m_currentVelocity, Vector3::Zero);
    // Evasiveness reaches further: a rock at 180 counts at evasiveness 2 (reach 200), not at 0.
    Block({lane + 2000.0f, 0, 180}, 10);
    Ship& far = MakeShip({}, {lane + 2000.0f, 0, 0});
    // The first call must find nothing before the second can show that the longer reach made the
    // difference.
    EXPECT_FALSE(far.DoAvoidIfNecessary(0.0f));
    EXPECT_TRUE(far.DoAvoidIfNecessary(2.0f));
}

}  // namespace
