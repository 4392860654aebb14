/*
 * Pins the rotation conventions that users of Quaternion rely on: which way positive angles turn,
 * the order in which products and Euler angles apply, and what comes back for zero or parallel
 * input. The checks mainly rotate a known vector and compare where it lands, or build one rotation
 * in two ways and compare the results. Since q and -q are the same rotation, computed quaternions
 * go through ExpectSameRotation, and EXPECT_EQ is kept for results that must match outright.
 * Expected vectors follow a left-handed frame with Right on +x, Up on +y and Forward on +z.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The tolerance is absolute and applies to each component, which suits unit vectors; checks on
// longer vectors or with more rounding pass a wider one.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation, whichever of q and -q represents it: components within tolerance.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float tolerance = 2e-5f) {
    // A negative dot means the two lie on opposite sides of the 4D sphere, so expected is flipped
    // first. Identity against (0, 0, 0, -1) has a dot of -1, and the flip turns the expected w
    // into 1.
    const float sign = Quaternion::Dot(actual, expected) < 0.0f ? -1.0f : 1.0f;
    EXPECT_NEAR(actual.x, sign * expected.x, tolerance);
    EXPECT_NEAR(actual.y, sign * expected.y, tolerance);
    EXPECT_NEAR(actual.z, sign * expected.z, tolerance);
    EXPECT_NEAR(actual.w, sign * expected.w, tolerance);
}

// The space-math conventions in one table: what each operation gives on the cases the flight
// code depends on.
TEST(QuaternionConventions, Table) {
    const Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch90 = Quaternion::Euler(90, 0, 0);
    // Rotating a vector uses the quaternion twice, so the four minus signs cancel and this is
    // still a yaw of 90.
    const Quaternion negatedYaw90{-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w};
    struct Row {
        const char* rule;
        Vector3 got;
        Vector3 expected;
    };
    // The two product rows differ only in order. Pitch first takes forward to down, and a yaw
    // about the vertical leaves down alone; yaw first takes forward to right, and a pitch about
    // that same axis leaves right alone.
    const Row rows[] = {
        {"facing is rotation * forward", yaw90 * Vector3::Forward, Vector3::Right},
        {"p x q applies q first", (yaw90 * pitch90) * Vector3::Forward, Vector3::Down},
        {"q x p applies p first", (pitch90 * yaw90) * Vector3::Forward, Vector3::Right},
        {"unit(v) of a length of 1e-5 is zero", Vector3{1e-5f, 0, 0}.Normalized(), Vector3::Zero},
        {"unit(v) just above 1e-5 is unit", Vector3{2e-5f, 0, 0}.Normalized(), Vector3::Right},
        {"angle-axis of a non-unit axis", Quaternion::AngleAxis(90, Vector3{0, 5, 0}) * Vector3::Forward,
         Vector3::Right},
        {"angle-axis of a zero axis is no turn", Quaternion::AngleAxis(90, Vector3::Zero) * Vector3::Forward,
         Vector3::Forward},
        {"look rotation of zero is no turn", Quaternion::LookRotation(Vector3::Zero) * Vector3::Up, Vector3::Up},
        {"look rotation keeps up high", Quaternion::LookRotation(Vector3{1, 0, 1}) * Vector3::Up, Vector3::Up},
    };
    for (const Row& r : rows) {
        // A failure inside ExpectNear is reported at the helper's own line, so the trace is what
        // tells which row broke.
        SCOPED_TRACE(r.rule);
        ExpectNear(r.got, r.expected);
    }

    // Axis-angle: 0..360 and a unit axis, with the wrap.
    struct AxisRow {
        float angleIn;
        Vector3 axisIn;
        float angle;
        Vector3 axis;
    };
    // A quaternion holds half the angle, so it repeats after 720 degrees, not 360. For 450 about
    // Up the half angle is 225, giving y = w = -0.7071, which reads back as 270 about Down. Whole
    // turns leave no axis to recover and report 0 about Right.
    const AxisRow axisRows[] = {
        {0, Vector3::Up, 0, Vector3::Right},
        {90, Vector3::Up, 90, Vector3::Up},
        {270, Vector3::Up, 270, Vector3::Up},
        {359, Vector3::Up, 359, Vector3::Up},
        {360, Vector3::Up, 0, Vector3::Right},
        {450, Vector3::Up, 270, Vector3::Down},
        {-90, Vector3::Up, 90, Vector3::Down},
        {720, Vector3::Up, 0, Vector3::Right},
        {180, Vector3{0, 0, 3}, 180, Vector3::Forward},
    };
    for (const AxisRow& r : axisRows) {
        SCOPED_TRACE(::testing::Message() << "axis-angle " << r.angleIn);
        // Starts outside the valid range, so a call that left the angle unwritten would fail the
        // check below.
        float angle = -1;
        Vector3 axis;
        Quaternion::AngleAxis(r.angleIn, r.axisIn).ToAngleAxis(angle, axis);
        EXPECT_GE(angle, 0.0f);
        EXPECT_LE(angle, 360.0f);
        EXPECT_NEAR(angle, r.angle, 1e-2f);
        ExpectNear(axis, r.axis);
    }

    // Rotate toward: the angle is 2 acos |dot|, so -b is the same target as b.
    struct TowardRow {
        const char* rule;
        Quaternion from, to;
        float maxDegrees;
        // The two angles together fix the path as well as the distance: 30 from the start and 60
        // to the target add up to the full 90, so the step lies on the short arc.
        float angleFromStart;
        float angleToTarget;
    };
    // In the last row the dot is cos(0.025 degrees), about 1 - 9.5e-8. That is inside the 1e-6
    // limit, so even a step of zero ends on the target.
    const TowardRow towardRows[] = {
        {"a step of 30", Quaternion::Identity, yaw90, 30, 30, 60},
        {"-b is the same target", Quaternion::Identity, negatedYaw90, 30, 30, 60},
        {"a step past the target lands on it", Quaternion::Identity, yaw90, 120, 90, 0},
        {"a zero step stays", Quaternion::Identity, yaw90, 0, 0, 90},
        {"a negative step turns away", Quaternion::Identity, yaw90, -10, 10, 100},
        {"within 1e-6 of the target is the target", Quaternion::Identity, Quaternion::Euler(0, 0.05f, 0), 0, 0, 0},
    };
    for (const TowardRow& r : towardRows) {
        SCOPED_TRACE(r.rule);
        const Quaternion got = Quaternion::RotateTowards(r.from, r.to, r.maxDegrees);
        EXPECT_NEAR(Quaternion::Angle(r.from, got), r.angleFromStart, 1e-2f);
        EXPECT_NEAR(Quaternion::Angle(got, r.to), r.angleToTarget, 1e-2f);
    }
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::Identity, yaw90, 120), yaw90);  // exactly b
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity, negatedYaw90), 90.0f, 1e-3f);
    // Compared exactly on purpose: acos of a float dot just one step below 1 would already give
    // about 0.04 degrees.
    EXPECT_EQ(Quaternion::Angle(yaw90, negatedYaw90), 0.0f);

    // Normalised interpolation clamps t.
    ExpectSameRotation(Quaternion::Lerp(Quaternion::Identity, yaw90, 2.0f), yaw90);
    ExpectSameRotation(Quaternion::Lerp(Quaternion::Identity, yaw90, -1.0f), Quaternion::Identity);
}

// Turns about one axis at a time, so a flipped sign shows up on its own: positive yaw goes from
// forward to right to back, positive pitch tips the nose down, and positive roll carries up over
// to the left.
TEST(QuaternionConventions, EulerTurnsTheLeftHandedWay) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right);
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Right, Vector3::Back);
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward, Vector3::Down);
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Up, Vector3::Left);
    ExpectNear(Quaternion::AngleAxis(90, Vector3::Up) * Vector3::Forward, Vector3::Right);
}

// The right operand acts first, so the roll about Z stands last in the product. The reversed
// product must differ by more than a degree, which shows that these angles really tell the two
// orders apart.
TEST(QuaternionConventions, EulerAppliesZThenXThenY) {
    const Quaternion composed = Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50);
    ExpectSameRotation(Quaternion::Euler(30, 40, 50), composed);
    const Quaternion otherOrder =
        Quaternion::Euler(0, 0, 50) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 40, 0);
    EXPECT_GT(Quaternion::Angle(Quaternion::Euler(30, 40, 50), otherOrder), 1.0f);
}

TEST(QuaternionConventions, ProductAppliesTheRightOperandFirst) {
    const Quaternion p = Quaternion::Euler(0, 90, 0);
    const Quaternion q = Quaternion::Euler(90, 0, 0);
    // No component is zero, so an error on any axis can show.
    const Vector3 v{0.3f, -0.2f, 0.9f};
    ExpectNear((p * q) * v, p * (q * v));
    // Pitch down first, then yaw: forward ends up pointing down, not right.
    ExpectNear((p * q) * Vector3::Forward, Vector3::Down);
}

TEST(QuaternionEuler, RoundTripsThroughEulerAngles) {
    struct Case {
        Vector3 input;
        Vector3 expected;  // the same angles wrapped into [0, 360)
    };
    // Pitch stays within 85 degrees of level because a steeper one has a second spelling: (100, 0,
    // 0) is the same rotation as (80, 180, 180), and the angles read back would not match the
    // input.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}},   {{45, 0, 0}, {45, 0, 0}},
        {{0, 270, 0}, {0, 270, 0}},       {{0, 0, 359}, {0, 0, 359}},     {{-30, -60, -90}, {330, 300, 270}},
        {{80, 300, 170}, {80, 300, 170}}, {{-85, 10, 20}, {275, 10, 20}}, {{15, 400, -10}, {15, 40, 350}},
    };
    for (const Case& c : cases) {
        const Vector3 angles = Quaternion::Euler(c.input).EulerAngles();
        SCOPED_TRACE(::testing::Message() << "input " << c.input.x << ", " << c.input.y << ", " << c.input.z);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0.0f);
            EXPECT_LT(angles[axis], 360.0f);
            // An angle expected at 0 may come back as 359.9999, so the difference is taken around
            // the circle.
            EXPECT_NEAR(Mathf::DeltaAngle(angles[axis], c.expected[axis]), 0.0f, 2e-3f) << "axis " << axis;
        }
        ExpectSameRotation(Quaternion::Euler(angles), Quaternion::Euler(c.input));
    }
}

// At a pitch of 90 or -90, yaw and roll turn about the same line and only their combination can be
// recovered. The convention is a roll of exactly 0 with yaw carrying the rest: (90, 30, 40) is the
// same rotation as (90, 350, 0), and (-90, 10, 70) the same as (-90, 80, 0).
TEST(QuaternionEuler, GimbalLockStillGivesTheSameRotation) {
    for (const Vector3 input : {Vector3{90, 30, 40}, Vector3{-90, 10, 70}, Vector3{90, 0, 0}}) {
        const Vector3 angles = Quaternion::Euler(input).EulerAngles();
        EXPECT_EQ(angles.z, 0.0f);
        // The sine is flat near 90 degrees, so a small rounding error moves the recovered pitch
        // further than usual; hence the wider tolerance.
        ExpectSameRotation(Quaternion::Euler(angles), Quaternion::Euler(input), 1e-4f);
    }
}

TEST(QuaternionAxisAngle, RoundTripKeepsAnglesUpTo360) {
    float angle = 0.0f;
    Vector3 axis;
    // 270 about Up must not be folded into the equal turn of 90 about Down.
    Quaternion::AngleAxis(270.0f, Vector3{0, 2, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 270.0f, 1e-3f);
    ExpectNear(axis, Vector3::Up);
    Quaternion::AngleAxis(30.0f, Vector3{1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 30.0f, 1e-3f);
    ExpectNear(axis, Vector3{1, 1, 0}.Normalized());
    // angle and axis still hold the previous result here, so this also shows that a rotation
    // without an axis overwrites both.
    Quaternion::Identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::Right);
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::Zero), Quaternion::Identity);
}

TEST(QuaternionAlgebra, InverseUndoesAndAngleIgnoresSign) {
    const Quaternion q = Quaternion::Euler(20, 130, -40);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::Identity);
    const Vector3 v{1, 2, 3};
    ExpectNear(Quaternion::Inverse(q) * (q * v), v, 1e-4f);
    const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    EXPECT_TRUE(Quaternion::ApproximatelyEqual(q, negated));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // A zero quaternion has no length to divide by; the result is no turn rather than NaN.
    EXPECT_EQ(Quaternion::Normalize(Quaternion{0, 0, 0, 0}), Quaternion::Identity);
    EXPECT_EQ(Quaternion{}, Quaternion::Identity);
}

// Halfway, the normalised blend and the spherical one agree by symmetry. Elsewhere they do not, so
// only Slerp is checked at 0.25: Lerp would give a yaw of about 21.6 there, not 22.5.
TEST(QuaternionInterpolation, SlerpAndLerpMeetHalfway) {
    const Quaternion end = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Identity, end, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Identity, end, 0.25f), Quaternion::Euler(0, 22.5f, 0));
    ExpectSameRotation(Quaternion::Lerp(Quaternion::Identity, end, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Identity, end, 3.0f), end);
    ExpectSameRotation(Quaternion::Lerp(Quaternion::Identity, end, -1.0f), Quaternion::Identity);
    ExpectSameRotation(Quaternion::SlerpUnclamped(Quaternion::Identity, end, 2.0f), Quaternion::Euler(0, 180, 0));

    // -end is the same rotation; interpolation must still take the short way.
    const Quaternion negatedEnd{-end.x, -end.y, -end.z, -end.w};
    // Without flipping the sign of one end, the path to -end would run the long way round, and its
    // halfway point would be a yaw of 225 instead of 45.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Identity, negatedEnd, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Lerp(Quaternion::Identity, negatedEnd, 0.5f), Quaternion::Euler(0, 45, 0));
    const Quaternion lerped = Quaternion::Lerp(Quaternion::Euler(10, 20, 30), Quaternion::Euler(50, -60, 70), 0.3f);
    // A straight blend of two different unit quaternions is shorter than 1, so this shows that
    // Lerp normalises its result.
    EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-6f);
}

TEST(QuaternionInterpolation, RotateTowardsStepsAndLandsExactly) {
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    const Quaternion step = Quaternion::RotateTowards(Quaternion::Identity, target, 10.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity, step), 10.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(step, target), 80.0f, 1e-3f);

    Quaternion current = Quaternion::Identity;
    int steps = 0;
    // The loop ends on equality, so the last step has to return the target itself and not a
    // rounded neighbour. The cap of 20 keeps a step that never arrives from hanging the test.
    while (!(current == target) && steps < 20) {
        current = Quaternion::RotateTowards(current, target, 10.0f);
        ++steps;
    }
    EXPECT_EQ(current, target);
    // Nine steps of 10 cover the 90 degrees, but rounding may leave a sliver that takes a tenth.
    EXPECT_GE(steps, 9);
    EXPECT_LE(steps, 10);
}

TEST(QuaternionLookRotation, ForwardBecomesZAndUpStaysAsHighAsPossible) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward), Quaternion::Identity);
    ExpectSameRotation(Quaternion::LookRotation(Vector3::Right), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::Back), Quaternion::Euler(0, 180, 0));

    // Lengths vary because only the direction counts, and none is parallel to Up, since the cross
    // product used below for the right axis would then be zero.
    const Vector3 forwards[] = {{1, 0, 0}, {0, 0, -3}, {1, 1, 0}, {-2, -1, 5}, {0.1f, -0.9f, 0.2f}};
    for (const Vector3& f : forwards) {
        SCOPED_TRACE(::testing::Message() << "forward " << f.x << ", " << f.y << ", " << f.z);
        const Quaternion q = Quaternion::LookRotation(f);
        ExpectNear(q * Vector3::Forward, f.Normalized());
        // Up loses its part along f. For (1, 1, 0) that leaves (-0.5, 0.5, 0), or (-0.7071,
        // 0.7071, 0) at unit length.
        ExpectNear(q * Vector3::Up, Vector3::ProjectOnPlane(Vector3::Up, f).Normalized());
        ExpectNear(q * Vector3::Right, Vector3::Cross(Vector3::Up, f).Normalized());
    }
    // A roll from the up hint.
    ExpectNear(Quaternion::LookRotation(Vector3::Forward, Vector3::Right) * Vector3::Up, Vector3::Right);
}

TEST(QuaternionLookRotation, DegenerateInputsStayFinite) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
    EXPECT_EQ(Quaternion::LookRotation(Vector3{1e-7f, 0, 0}), Quaternion::Identity);
    // Looking straight along the up hint leaves the roll open, so only the forward axis and the
    // unit length are checked. A NaN would fail both.
    for (const Vector3& f : {Vector3::Up, Vector3::Down}) {
        const Quaternion q = Quaternion::LookRotation(f);
        ExpectNear(q * Vector3::Forward, f);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    }
}

TEST(QuaternionFromTo, TurnsFromOntoTo) {
    // The second and third pairs point in opposite directions, where the cross product gives no
    // axis and any perpendicular one will do. The check is therefore where the vector lands, not
    // which axis was used.
    const Vector3 pairs[][2] = {{{0, 0, 1}, {1, 0, 0}},
                                {{0, 1, 0}, {0, -1, 0}},
                                {{1, 0, 0}, {-3, 0, 0}},
                                {{0, 0, 1}, {0, 0, 5}},
                                {{1, 2, 3}, {-4, 0.5f, 2}}};
    for (const auto& pair : pairs) {
        const Quaternion q = Quaternion::FromToRotation(pair[0], pair[1]);
        ExpectNear(q * pair[0].Normalized(), pair[1].Normalized(), 1e-4f);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    }
    // The turn is the shortest one, with no extra twist about the target.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity, Quaternion::FromToRotation(Vector3::Forward, Vector3::Up)),
                90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero, Vector3::Up), Quaternion::Identity);
}

}  // namespace
}  // namespace engine
