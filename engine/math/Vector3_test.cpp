/*
 * Pins down Vector3's conventions and edge cases: the axis order of the cross product, the length
 * below which a vector counts as zero, the sign of angles, and exact against approximate equality.
 * ExpectNear serves results that carry rounding; EXPECT_EQ is kept for those that must match to
 * the bit. The tests share no state.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Compares component by component, so the tolerance bounds each axis and not the distance. A
// failure is reported at these lines, not at the caller's.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    // right x up = forward, and cyclically; swapping the operands flips the result.
    EXPECT_EQ(Vector3::Cross(Vector3::Right, Vector3::Up), Vector3::Forward);
    EXPECT_EQ(Vector3::Cross(Vector3::Up, Vector3::Forward), Vector3::Right);
    EXPECT_EQ(Vector3::Cross(Vector3::Forward, Vector3::Right), Vector3::Up);
    EXPECT_EQ(Vector3::Cross(Vector3::Up, Vector3::Right), Vector3::Back);
    // By hand: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6, 1*5 - 2*4 = -3.
    EXPECT_EQ(Vector3::Cross(Vector3{1, 2, 3}, Vector3{4, 5, 6}), (Vector3{-3, 6, -3}));
}

TEST(Vector3, NormalizedTreatsLengthsUpTo1e5AsZero) {
    ExpectNear(Vector3{3, 0, 4}.Normalized(), Vector3{0.6f, 0.0f, 0.8f});
    // The limit is exclusive: a length of exactly 1e-5 still gives zero, while 2e-5 below is
    // scaled to unit length.
    EXPECT_EQ(Vector3(1e-5f, 0, 0).Normalized(), Vector3::Zero);
    EXPECT_EQ(Vector3(0, 0, 0).Normalized(), Vector3::Zero);
    EXPECT_NEAR(Vector3(2e-5f, 0, 0).Normalized().Magnitude(), 1.0f, 1e-6f);
    Vector3 v{0, -5, 0};
    v.Normalize();
    EXPECT_EQ(v, Vector3::Down);
}

TEST(Vector3, AnglesAreDegreesAndSignedAboutTheAxis) {
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward, Vector3::Right), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward, Vector3::Back), 180.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3{1, 0, 0}, Vector3{5, 5, 0}), 45.0f, 1e-4f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero, Vector3::Right), 0.0f);
    // Nearly parallel vectors keep their small angle.
    const float radians = 0.0001f;
    // The cosine is about 1 - 5e-9, which a float stores as 1, so only the x component still
    // carries the angle; an acos of the dot product would return 0.
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward, Vector3{std::sin(radians), 0, std::cos(radians)}),
                radians * Mathf::Rad2Deg, 2e-4f);

    // Turning forward to right is a positive turn about up (a yaw to the right).
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward, Vector3::Right, Vector3::Up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward, Vector3::Left, Vector3::Up), -90.0f, 1e-4f);
    // Reversing the axis reverses the sign for the same pair of vectors.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward, Vector3::Right, Vector3::Down), -90.0f, 1e-4f);
}

TEST(Vector3, ProjectionsAndReflection) {
    const Vector3 v{3, 4, 5};
    // The normal's length must cancel out: 40 / 100 * 10 = 4.
    ExpectNear(Vector3::Project(v, Vector3{0, 10, 0}), Vector3{0, 4, 0});
    ExpectNear(Vector3::ProjectOnPlane(v, Vector3{0, 10, 0}), Vector3{3, 0, 5});
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero), Vector3::Zero);
    ExpectNear(Vector3::Reflect(Vector3{1, -1, 0}, Vector3::Up), Vector3{1, 1, 0});
    ExpectNear(Vector3::ClampMagnitude(Vector3{0, 0, 10}, 2.0f), Vector3{0, 0, 2});
    // A vector within the limit comes back untouched, so exact comparison holds.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3{0, 1, 0}, 2.0f), (Vector3{0, 1, 0}));
    EXPECT_EQ(Vector3::Min(Vector3{1, 5, -2}, Vector3{3, 2, -1}), (Vector3{1, 2, -2}));
    EXPECT_EQ(Vector3::Max(Vector3{1, 5, -2}, Vector3{3, 2, -1}), (Vector3{3, 5, -1}));
    EXPECT_EQ(Vector3::Scale(Vector3{1, 2, 3}, Vector3{2, 3, 4}), (Vector3{2, 6, 12}));
}

TEST(Vector3, MoveTowardsAndLerpStopAtTheTarget) {
    const Vector3 target{3, -2, 7};
    Vector3 p{0, 0, 0};
    int steps = 0;
    // The cap ends the loop if a step never lands exactly on the target.
    while (p != target && steps < 100) {
        const Vector3 next = Vector3::MoveTowards(p, target, 0.5f);
        EXPECT_LE(Vector3::Distance(p, next), 0.5f + 1e-5f);
        p = next;
        ++steps;
    }
    EXPECT_EQ(p, target);
    // The distance is sqrt(62), about 7.87, so 15 full steps and one shorter step make 16.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(Vector3::Distance(Vector3::Zero, target) / 0.5f)));

    EXPECT_EQ(Vector3::Lerp(Vector3::Zero, target, 3.0f), target);
    ExpectNear(Vector3::LerpUnclamped(Vector3::Zero, target, 2.0f), target * 2.0f);
}

TEST(Vector3, EqualityIsExactAndApproximatelyEqualIsNot) {
    const Vector3 a{1, 2, 3};
    // One float step above 3, a gap of about 2.4e-7: unequal, yet well inside the default
    // tolerance of 1e-5.
    const Vector3 b{1, 2, std::nextafter(3.0f, 4.0f)};
    EXPECT_NE(a, b);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(a, b));
    EXPECT_FALSE(Vector3::ApproximatelyEqual(a, Vector3{1, 2, 3.001f}));
    EXPECT_TRUE(Vector3::ApproximatelyEqual(a, Vector3{1, 2, 3.001f}, 0.01f));
}

}  // namespace
}  // namespace engine
