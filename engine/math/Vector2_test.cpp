/*
 * Checks Vector2 and Vector2Int against small cases worked out by hand. Results that come back as
 * a stored value are compared exactly, computed ones within a tolerance.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include "engine/math/Vector2Int.h"

namespace engine {
namespace {

TEST(Vector2, SignedAngleIsPositiveCounterClockwise) {
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right, Vector2::Up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up, Vector2::Right), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2::Right, Vector2::Left), 180.0f, 1e-4f);
    // Both atan2 arguments are 0 here, which gives exactly 0.
    EXPECT_EQ(Vector2::Angle(Vector2::Zero, Vector2::Up), 0.0f);
}

TEST(Vector2, MoveTowardsNormalizedAndClamp) {
    // The distance is 5, within the step of 10, so the target itself is returned.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero, Vector2{3, 4}, 10.0f), (Vector2{3, 4}));
    const Vector2 step = Vector2::MoveTowards(Vector2::Zero, Vector2{3, 4}, 1.0f);
    EXPECT_TRUE(Vector2::ApproximatelyEqual(step, Vector2{0.6f, 0.8f}));
    EXPECT_EQ(Vector2(1e-6f, 0).Normalized(), Vector2::Zero);
    EXPECT_TRUE(Vector2::ApproximatelyEqual(Vector2::ClampMagnitude(Vector2{0, 9}, 3.0f), Vector2{0, 3}));
    // The dot product is -1, so twice Up is added: (1, -1) becomes (1, 1).
    EXPECT_TRUE(Vector2::ApproximatelyEqual(Vector2::Reflect(Vector2{1, -1}, Vector2::Up), Vector2{1, 1}));
}

TEST(Vector2Int, RoundsEachComponentHalfToEven) {
    // A diagonal unit stick direction becomes a digital (1, 1).
    EXPECT_EQ(Vector2Int::RoundHalfEven(Vector2{0.707f, 0.707f}), (Vector2Int{1, 1}));
    EXPECT_EQ(Vector2Int::RoundHalfEven(Vector2{0.5f, -0.5f}), (Vector2Int{0, 0}));
    // Rounding halves away from zero would give -3 here.
    EXPECT_EQ(Vector2Int::RoundHalfEven(Vector2{1.5f, -2.5f}), (Vector2Int{2, -2}));
}

}  // namespace
}  // namespace engine
