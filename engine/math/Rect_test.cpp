/*
 * Checks the edge arithmetic of Rect and the half-open rule at its borders.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, EdgesAndCentre) {
    const Rect r{10, 20, 30, 40};
    EXPECT_EQ(r.XMin(), 10.0f);
    EXPECT_EQ(r.XMax(), 40.0f);
    EXPECT_EQ(r.YMin(), 20.0f);
    EXPECT_EQ(r.YMax(), 60.0f);
    EXPECT_EQ(r.Center(), (Vector2{25, 40}));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
}

TEST(Rect, ContainsAndOverlapsAreHalfOpen) {
    const Rect r{0, 0, 10, 10};
    // The minimum corner is inside and the maximum edges are outside, so of two rectangles side by
    // side only one contains a point on the shared edge.
    EXPECT_TRUE(r.Contains(Vector2{0, 0}));
    EXPECT_TRUE(r.Contains(Vector2{9.99f, 5}));
    EXPECT_FALSE(r.Contains(Vector2{10, 5}));
    EXPECT_FALSE(r.Contains(Vector2{5, 10}));
    EXPECT_FALSE(r.Contains(Vector2{-0.01f, 5}));
    EXPECT_TRUE(r.Overlaps(Rect{9, 9, 5, 5}));
    EXPECT_FALSE(r.Overlaps(Rect{10, 0, 5, 5}));  // touching edges only
    EXPECT_TRUE(r.Overlaps(Rect{2, 2, 1, 1}));    // fully inside
}

}  // namespace
}  // namespace engine
