/*
 * Checks the box arithmetic on small boxes whose corners can be worked out by hand, then the ray's
 * own construction. Results that float holds exactly are mostly compared for equality, while those
 * that pass through a square root get a tolerance. The tests share no state, so their order does
 * not matter.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Bounds, ConstructedFromCentreAndSize) {
    const Bounds b{Vector3{1, 2, 3}, Vector3{4, 6, 8}};
    EXPECT_EQ(b.extents, (Vector3{2, 3, 4}));
    EXPECT_EQ(b.Size(), (Vector3{4, 6, 8}));
    EXPECT_EQ(b.Min(), (Vector3{-1, -1, -1}));
    EXPECT_EQ(b.Max(), (Vector3{3, 5, 7}));
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
    // A zero-size box is a real point, not an empty box: the origin stays inside whatever is added
    // later.
    Bounds b{Vector3::Zero, Vector3::Zero};
    b.Encapsulate(Vector3{2, -1, 0});
    b.Encapsulate(Vector3{-1, 3, 4});
    EXPECT_EQ(b.Min(), (Vector3{-1, -1, 0}));
    EXPECT_EQ(b.Max(), (Vector3{2, 3, 4}));
    // This box spans 9..11 in x and -1..1 in y and z, so only max x and min z move.
    b.Encapsulate(Bounds{Vector3{10, 0, 0}, Vector3{2, 2, 2}});
    EXPECT_EQ(b.Max(), (Vector3{11, 3, 4}));
    EXPECT_EQ(b.Min(), (Vector3{-1, -1, -1}));
}

TEST(Bounds, ContainsIntersectsAndDistanceIncludeTheFaces) {
    const Bounds b{Vector3::Zero, Vector3{2, 2, 2}};
    EXPECT_TRUE(b.Contains(Vector3{1, 1, 1}));
    EXPECT_FALSE(b.Contains(Vector3{1.01f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds{Vector3{2, 0, 0}, Vector3{2, 2, 2}}));  // sharing a face
    EXPECT_FALSE(b.Intersects(Bounds{Vector3{2.1f, 0, 0}, Vector3{2, 2, 2}}));
    // Each axis clamps by itself: 5 to 1, 0.5 unchanged, -3 to -1.
    EXPECT_EQ(b.ClosestPoint(Vector3{5, 0.5f, -3}), (Vector3{1, 0.5f, -1}));
    EXPECT_EQ(b.ClosestPoint(Vector3{0.5f, 0, 0}), (Vector3{0.5f, 0, 0}));
    // The nearest point is (1, 1, 0), leaving offsets of 3 and 4.
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3{4, 5, 0}), 9.0f + 16.0f);
    EXPECT_EQ(b.SqrDistance(Vector3::Zero), 0.0f);
}

TEST(Bounds, IntersectRayReportsTheEntryDistance) {
    const Bounds b{Vector3{0, 0, 10}, Vector3{2, 2, 2}};
    float distance = -1.0f;
    // The direction is normalised, so the distance is 9 in world units, not 9 / 5.
    EXPECT_TRUE(b.IntersectRay(Ray{Vector3::Zero, Vector3{0, 0, 5}}, distance));
    EXPECT_FLOAT_EQ(distance, 9.0f);
    EXPECT_TRUE(b.IntersectRay(Ray{Vector3{0, 0, 10}, Vector3::Right}, distance));
    EXPECT_EQ(distance, 0.0f);  // starts inside
    EXPECT_FALSE(b.IntersectRay(Ray{Vector3::Zero, Vector3::Back}, distance));
    EXPECT_FALSE(b.IntersectRay(Ray{Vector3{5, 0, 0}, Vector3::Forward}));  // parallel, outside the slab
    EXPECT_TRUE(b.IntersectRay(Ray{Vector3{1, 0, 0}, Vector3::Forward}));   // grazing a face
    // A diagonal ray enters through the corner region.
    EXPECT_TRUE(b.IntersectRay(Ray{Vector3{-5, -5, 5}, Vector3{1, 1, 1}}, distance));
    // All three axes advance equally; after 4 on each the ray is at (-1, -1, 9), a corner.
    const Vector3 entry = Ray{Vector3{-5, -5, 5}, Vector3{1, 1, 1}}.GetPoint(distance);
    EXPECT_NEAR(entry.x, -1.0f, 1e-4f);
    EXPECT_NEAR(entry.z, 9.0f, 1e-4f);
}

TEST(Ray, DirectionIsNormalised) {
    const Ray ray{Vector3{1, 0, 0}, Vector3{0, 3, 4}};
    EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-6f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(ray.GetPoint(5.0f), Vector3{1, 3, 4}));
    // A zero direction has no unit form and must stay zero rather than turn into NaN.
    EXPECT_EQ(Ray(Vector3::Zero, Vector3::Zero).direction, Vector3::Zero);
}

}  // namespace
}  // namespace engine
