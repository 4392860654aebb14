/*
 * Checks how steering wishes become velocities, headings and motion, and when a tumble or an
 * obstacle takes over from them. Some tests read the stored wish straight after a Do call, with no
 * time passing, so they can expect exact numbers; others run fixed steps and look at where the
 * ship's nose and speed end up. The fixture builds one ship whose top speed of 50 underlies the
 * expected figures. A wish stays in force until the next one, so the order of wishes, EMP switches
 * and steps within a test matters.
 */
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/flight/motion/testing/FakeBlendTarget.h"
#include "game/flight/motion/testing/ShipMotionSerialLoop.h"
#include "game/flight/softcollider/SoftCollider.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Thirty steps make one second, so Step(150) is 5 s. The runtime's clock and TickFor get the same
// value, which keeps everything timed by either in agreement.
constexpr float kDt = 1.0f / 30.0f;

// Lets a test switch the EMP on and off between steps. The behaviour asks through its pointer
// whenever it needs the answer, so a change takes effect at the next call.
class FakeEmp : public INonPlayerShipEmpState {
public:
    bool IsDisabledFromEMP() const override { return disabled; }
    bool disabled = false;
};

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class Steering : public ::testing::Test {
protected:
    Steering() {
        runtime.GetTime().deltaTime = kDt;
        runtime.GetTime().fixedDeltaTime = kDt;
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject("Ship");
        model = o->AddComponent<GenericShipMotionController>();
        model->m_maxSpeed = 50.0f;
        model->m_acceleration = 40.0f;
        model->m_rotateAcceleration = 180.0f;
        model->m_angRotMaxNorm = 20.0f;
        model->m_maxRotateVel = 180.0f;
        model->m_slowdown = 0.5f;
        model->m_rotateSlowdown = 2.0f;
        soft = o->AddComponent<SoftCollider>();
        movement = o->AddComponent<NonPlayerShipMovementBehaviour>();
        movement->m_controller = model;
        movement->m_softCollider = soft;
        movement->m_orbitSatisfactionCurve = engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}});
        movement->SetEmpState(&emp);
        runtime.EndCreationBatch();
    }
    engine::Transform& Ship() const { return model->GetTransform(); }
    // The steering goes first and the motion loop second, so requests made from a wish are used in
    // the same step.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            movement->TickFor(kDt);
            loop.Step(*model, kDt);
        }
    }

    engine::Runtime runtime;
    GenericShipMotionController* model = nullptr;
    SoftCollider* soft = nullptr;
    NonPlayerShipMovementBehaviour* movement = nullptr;
    FakeEmp emp;
    ShipMotionSerialLoop loop;
};

TEST_F(Steering, WishesTurnIntoSpeedAndHeading) {
    // Half the top speed of 50 gives 25, directed from the ship at the origin to the target; the
    // distance of 100 does not scale it.
    movement->DoFlyTowards({100.0f, 0.0f, 0.0f}, 0.5f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(movement->GetTargetVelocity(), {25.0f, 0.0f, 0.0f}));
    Step(150);
    EXPECT_NEAR(model->GetVelocity().Magnitude(), 25.0f, 2.5f);
    EXPECT_GT(Vector3::Dot(Ship().GetForward(), Vector3::Right), 0.9f) << "turned towards the wish";
}

TEST_F(Steering, FlyingAwayFromItsOwnPointKeepsTheCurrentCourse) {
    movement->DoFlyInDirection(Vector3::Forward, 1.0f);
    Step(60);
    const Vector3 course = model->GetVelocity().Normalized();
    // The ship's own position gives a zero offset, which has no direction to flee along. The
    // expected fallback is the present course, so the ship is flown for 2 s first to have one.
    movement->DoFlyAway(Ship().GetPosition(), 1.0f);
    EXPECT_GT(Vector3::Dot(movement->GetTargetVelocity().Normalized(), course), 0.999f);
}

TEST_F(Steering, FlockingBlendsFromCourseCopyToPursuit) {
    Ship().SetPosition({0.0f, 0.0f, 0.0f});
    const Vector3 leader{0.0f, 0.0f, 100.0f};
    // The leader is 100 away. In the last row (100 - 50) / (150 - 50) = 0.5, and the result fits
    // direction and speed being blended separately: the direction becomes (0.5, 0, 0.5), not
    // normalised again, and the speed 35, half way from 20 to 50, which gives 17.5 on both axes.
    const struct {
        float minimum, maximum;
        Vector3 velocity;
    } rows[] = {
        {100.0f, 100.0f, {20.0f, 0.0f, 0.0f}},  // equal thresholds: the leader's course at any distance
        {150.0f, 200.0f, {20.0f, 0.0f, 0.0f}},  // within the inner threshold
        {25.0f, 50.0f, {0.0f, 0.0f, 50.0f}},    // beyond the outer: straight at it, full speed
        {50.0f, 150.0f, {17.5f, 0.0f, 17.5f}},  // half way: half of each
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.minimum << ".." << row.maximum);
        movement->DoFlock(leader, Vector3::Right, 20.0f, row.minimum, row.maximum);
        EXPECT_TRUE(Vector3::ApproximatelyEqual(movement->GetTargetVelocity(), row.velocity, 1e-3f))
            << movement->GetTargetVelocity().x << " " << movement->GetTargetVelocity().z;
    }
}

TEST_F(Steering, OrbitingTurnsFromOutwardThroughTangentToInward) {
    // The ship sits on the +x axis and the orbit centre is the origin, so a positive x in the wish
    // means outward. The band is 100 to 200: the inner edge pushes straight out, the middle at 150
    // flies along the circle, and the outer edge pulls straight in.
    const struct {
        float distance;
        float outward, tangent;  // components of the wish along -d and along the tangent
    } rows[] = {{100.0f, 1.0f, 0.0f}, {150.0f, 0.0f, 1.0f}, {200.0f, -1.0f, 0.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.distance);
        Ship().SetPosition({row.distance, 0.0f, 0.0f});
        movement->DoOrbit({}, {}, 100.0f, 200.0f, 1.0f);
        const Vector3 wish = movement->GetTargetVelocity() / 50.0f;
        EXPECT_NEAR(wish.x, row.outward, 1e-4f);
        // The sign is dropped because either way round the circle is accepted here.
        EXPECT_NEAR(std::fabs(wish.z), row.tangent, 1e-4f);
    }
    // A band of no width, and a station tolerance equal to its approach distance, give a step
    // rather than a division by zero.
    Ship().SetPosition({150.0f, 0.0f, 0.0f});
    movement->DoOrbit({}, {}, 150.0f, 150.0f, 1.0f);
    EXPECT_TRUE(IsFinite(movement->GetTargetVelocity()));
    // The ship is 10 from the station, inside the tolerance of 20, and the default target has a
    // null motion, so the call also has to cope without another ship.
    movement->DoAlign({140.0f, 0.0f, 0.0f}, {}, 20.0f, 0.0f, 20.0f, Vector3::Forward, {}, false, 1.0f);
    EXPECT_TRUE(IsFinite(movement->GetTargetVelocity()));
    EXPECT_TRUE(IsFinite(movement->GetTargetHeading()));
}

TEST_F(Steering, AnOrbitPointFasterThanTheShipPullsTheCorrectionBackwards) {
    Ship().SetPosition({150.0f, 0.0f, 0.0f});
    movement->DoOrbit({}, {0.0f, 0.0f, 80.0f}, 100.0f, 200.0f, 1.0f);
    // The tangent here is world back; the correction runs against it.
    const Vector3 correction = movement->GetTargetVelocity() - Vector3{0.0f, 0.0f, 80.0f};
    // The orbit point's 80 is more than the top speed of 50. A negative product with world back
    // means that what is left after subtracting the 80 points along +z.
    EXPECT_LT(Vector3::Dot(correction, Vector3::Back), 0.0f);
}

TEST_F(Steering, AligningHoldsAStationAndFleesAnEvasiveTarget) {
    engine::GameObject* other = runtime.CreateGameObject("Other");
    FakeBlendTarget blend(other->GetTransform());
    const FakeBlendTarget* target = &blend;
    Ship().SetPosition({0.0f, 0.0f, 0.0f});
    // The station is 10 ahead, outside the tolerance of 5 but within the approach distance of 40,
    // and it moves away at 30.
    movement->DoAlign({0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 30.0f}, 5.0f, 0.0f, 40.0f, Vector3::Forward, {target, 0.0f},
                      false, 1.0f);
    EXPECT_GT(movement->GetTargetVelocity().z, 0.0f);
    movement->DoAlign({0.0f, 0.0f, 10.0f}, {}, 5.0f, 0.0f, 40.0f, Vector3::Forward, {target, 1.0f}, false, 1.0f);
    EXPECT_LT(movement->GetTargetVelocity().z, 0.0f) << "an evasive target is fled once near";
    // Only the distance differs from the call before: 100 lies beyond the approach distance of 40,
    // so evasiveness does not yet turn the ship away.
    movement->DoAlign({0.0f, 0.0f, 100.0f}, {}, 5.0f, 0.0f, 40.0f, Vector3::Forward, {target, 1.0f}, false, 1.0f);
    EXPECT_GT(movement->GetTargetVelocity().z, 0.0f) << "from afar it closes in";
}

TEST_F(Steering, AnEmpTumbleRollsAndCoastsIgnoringTheWishThenResumesIt) {
    movement->DoFlyInDirection(Vector3::Forward, 1.0f);
    Step(90);
    const float cruising = model->GetVelocity().Magnitude();
    emp.disabled = true;
    movement->DoAlign({500.0f, 0.0f, 0.0f}, {}, 5.0f, 0.0f, 40.0f, Vector3::Right, {}, false, 1.0f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(movement->GetTargetVelocity(), {0.0f, 0.0f, 50.0f}, 1e-3f))
        << "an EMP-disabled ship takes no station";
    // Unlike DoAlign, this wish is stored during the EMP. It must not steer the tumble, yet it is
    // the one the ship takes up afterwards, since no other is given.
    movement->DoFlyInDirection(Vector3::Right, 1.0f);
    const Vector3 forward = Ship().GetForward();
    Step(30 * 8);
    EXPECT_TRUE(movement->IsEmpTumbling());
    EXPECT_GT(Vector3::Dot(Ship().GetForward(), forward), 0.95f) << "it rolls about its nose, not towards the wish";
    EXPECT_LT(model->GetVelocity().Magnitude(), cruising * 0.9f) << "and coasts down";
    emp.disabled = false;
    Step(150);
    EXPECT_FALSE(movement->IsEmpTumbling());
    EXPECT_GT(Vector3::Dot(Ship().GetForward(), Vector3::Right), 0.9f) << "the last wish resumes";
}

TEST_F(Steering, AMajorObstacleIsFledForFiveSecondsAfterContactEnds) {
    engine::GameObject* rock = runtime.CreateGameObject("Rock");
    rock->GetTransform().SetPosition({0.0f, 0.0f, 100.0f});
    SoftCollider* obstacle = rock->AddComponent<SoftCollider>();
    obstacle->m_majorObstacle = true;
    Ship().SetPosition({0.0f, 0.0f, 60.0f});
    // The contact is entered by hand, so the test does not depend on the two colliders really
    // overlapping.
    soft->AddContact(obstacle);
    movement->DoFlyTowards(rock->GetTransform().GetPosition(), 1.0f);
    Step();
    soft->RemoveContact(obstacle);
    for (int second = 0; second < 5; ++second) {
        movement->DoFlyTowards(rock->GetTransform().GetPosition(), 1.0f);  // a behaviour insisting
        // Five rounds of 29 steps are 145, or 4.83 s after contact ended, just short of the 5 s.
        // The 31 steps further down bring the total to 176, or 5.87 s, safely past it.
        Step(29);
        EXPECT_TRUE(movement->IsAvoidingObstacle()) << second;
    }
    EXPECT_LT(Vector3::Dot(Ship().GetForward(), Vector3::Forward), 0.0f) << "turned away from the rock";
    Step(31);
    EXPECT_FALSE(movement->IsAvoidingObstacle());
}

}  // namespace
