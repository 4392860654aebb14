/*
 * Samples the noise along a line to check its range, smoothness and spread, then pins single
 * values.
 */
#include "engine/math/PerlinNoise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PerlinNoise, StaysWithinZeroToOneAndVariesSmoothly) {
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        // 4000 steps of 0.013 cover about 52 lattice cells.
        const float t = i * 0.013f;
        const float a = engine::PerlinNoise(t, 20.0f);
        const float b = engine::PerlinNoise(t + 0.001f, 20.0f);
        ASSERT_GE(a, 0.0f);
        ASSERT_LE(a, 1.0f);
        ASSERT_LT(std::fabs(a - b), 0.01f) << "at " << t;
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
    }
    // A wobble, not a constant.
    EXPECT_LT(lowest, 0.35f);
    EXPECT_GT(highest, 0.65f);
}

TEST(PerlinNoise, RepeatableAndHalfOnTheLattice) {
    EXPECT_EQ(engine::PerlinNoise(3.7f, 0.0f), engine::PerlinNoise(3.7f, 0.0f));
    EXPECT_FLOAT_EQ(engine::PerlinNoise(5.0f, 20.0f), 0.5f);
    EXPECT_NE(engine::PerlinNoise(3.7f, 0.0f), engine::PerlinNoise(3.7f, 20.0f));
    // NaN must give the midpoint, not spread into the caller's numbers.
    EXPECT_FLOAT_EQ(engine::PerlinNoise(NAN, 0.0f), 0.5f);
    // A negative coordinate far from zero; its fraction is still exact in a float.
    const float far = engine::PerlinNoise(-100000.25f, 7.5f);
    EXPECT_GE(far, 0.0f);
    EXPECT_LE(far, 1.0f);
}

}  // namespace
