/*
 * Checks plane construction, signed distance and ray hits on planes simple enough to work out by
 * hand.
 */
#include "engine/math/Plane.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Plane, DistanceAndSideFromNormalAndPoint) {
    // The normal must become unit length before the distance is taken: -(1 * 3) = -3, where the
    // raw normal would give -6.
    const Plane floor{Vector3{0, 2, 0}, Vector3{0, 3, 0}};
    EXPECT_EQ(floor.normal, Vector3::Up);
    EXPECT_FLOAT_EQ(floor.distance, -3.0f);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3{5, 10, -2}), 7.0f);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3{0, 1, 0}), -2.0f);
    EXPECT_TRUE(floor.GetSide(Vector3{0, 4, 0}));
    // A point on the plane itself is not on the positive side.
    EXPECT_FALSE(floor.GetSide(Vector3{0, 3, 0}));
}

TEST(Plane, ThreePointsClockwiseFromTheFrontFaceTheViewer) {
    // Seen from -z looking forward: origin, up, right is a clockwise turn.
    const Plane p{Vector3{0, 0, 5}, Vector3{0, 1, 5}, Vector3{1, 0, 5}};
    // Cross((0, 1, 0), (1, 0, 0)) is (0, 0, -1), so distance is 5.
    EXPECT_TRUE(Vector3::ApproximatelyEqual(p.normal, Vector3::Back));
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3::Zero), 5.0f);
}

TEST(Plane, RaycastHitsAheadOnly) {
    const Plane floor{Vector3::Up, Vector3::Zero};
    float enter = -1.0f;
    EXPECT_TRUE(floor.Raycast(Ray{Vector3{0, 10, 0}, Vector3{0, -1, 1}}, enter));
    // The ray drops 1 / sqrt(2) per unit travelled, so falling 10 takes 10 * sqrt(2).
    EXPECT_NEAR(enter, 10.0f * std::sqrt(2.0f), 1e-4f);
    EXPECT_FALSE(floor.Raycast(Ray{Vector3{0, 10, 0}, Vector3::Up}, enter));
    EXPECT_FLOAT_EQ(enter, -10.0f);
    EXPECT_FALSE(floor.Raycast(Ray{Vector3{0, 10, 0}, Vector3::Right}, enter));
    EXPECT_EQ(enter, 0.0f);
}

}  // namespace
}  // namespace engine
