/*
 * Covers the scalar helpers group by group: rounding and int conversion, interpolation, angles,
 * SmoothDamp and a few small functions. Tables hold the cases where a rule changes, such as ties,
 * range ends and NaN. The stepping tests feed each result into the next call, as a frame loop
 * would, and check every step as well as the end. Exact comparison is kept for results that must
 * be the target or limit itself; elsewhere float rounding is allowed for.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

TEST(MathfRounding, RoundHalfEvenTable) {
    struct Case {
        double input;
        double expected;
    };
    // The result for -0.5 is really -0, which EXPECT_EQ takes as equal to 0, so the sign of zero
    // is not checked here. 0.49999999999999994 would become 1 under floor(x + 0.5), because that
    // sum rounds up. The last row is 2^52 + 1, where adding a half is no longer exact.
    const Case cases[] = {
        {0.5, 0.0},
        {1.5, 2.0},
        {2.5, 2.0},
        {3.5, 4.0},
        {-0.5, 0.0},
        {-1.5, -2.0},
        {-2.5, -2.0},
        {2.4, 2.0},
        {2.6, 3.0},
        {-2.6, -3.0},
        {7.0, 7.0},
        {0.0, 0.0},
        // Just either side of a half must not be taken for one.
        {0.49999999999999994, 0.0},
        {-0.49999999999999994, 0.0},
        {2.5000000000000004, 3.0},
        {1e300, 1e300},
        {4503599627370497.0, 4503599627370497.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundHalfEven(c.input), c.expected) << "input " << c.input;
    }
    // NaN is unequal even to itself, so it cannot be a table row.
    EXPECT_TRUE(std::isnan(Mathf::RoundHalfEven(std::numeric_limits<double>::quiet_NaN())));
}

TEST(MathfRounding, IntegerConversionsTruncateFloorCeilAndSaturate) {
    struct Case {
        double input;
        int32_t round, floor, ceil, truncate;
    };
    // The -2.5 and -2.7 rows separate the four rules: floor gives -3 for both, ceil and truncate
    // give -2, and only rounding tells them apart.
    const Case cases[] = {
        {2.5, 2, 2, 3, 2},
        {3.5, 4, 3, 4, 3},
        {-2.5, -2, -3, -2, -2},
        {-2.7, -3, -3, -2, -2},
        {-0.5, 0, -1, 0, 0},
        {1e12, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
        {-1e12, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToIntHalfEven(c.input), c.round) << "input " << c.input;
        EXPECT_EQ(Mathf::FloorToInt(c.input), c.floor) << "input " << c.input;
        EXPECT_EQ(Mathf::CeilToInt(c.input), c.ceil) << "input " << c.input;
        EXPECT_EQ(Mathf::TruncateToInt(c.input), c.truncate) << "input " << c.input;
    }
    // Float arguments are rounded as they are, not after a detour through decimals.
    EXPECT_EQ(Mathf::RoundToIntHalfEven(0.5f * 255.0f), 128);
    // 2.5f widens to double exactly, so it is still a tie and goes to the even 2.
    EXPECT_EQ(Mathf::RoundToIntHalfEven(2.5f), 2);
}

TEST(MathfInterpolation, LerpClampsAndInverseLerpHandlesEqualEnds) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 40.0f), 1.0f);
    // Reversed ends work because both differences change sign: -7.5 / -10 = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
    // Equal ends must give 0 instead of dividing 0 by 0.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 0.0f), 2.0f);
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 1.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 0.5f), 3.0f);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    // Unclamped, t = 7 would make the cubic -539.
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 7.0f), 4.0f);
}

TEST(MathfInterpolation, MoveTowardsStopsAtTargetFromBothSides) {
    for (const float start : {0.0f, 20.0f}) {
        float value = start;
        // A distance of 10 takes 34 steps of 0.3, so the remaining passes check that the value
        // stays on the target.
        for (int i = 0; i < 100; ++i) {
            const float before = value;
            value = Mathf::MoveTowards(value, 10.0f, 0.3f);
            EXPECT_LE(std::fabs(value - before), 0.3f + 1e-6f);
            EXPECT_LE(std::fabs(value - 10.0f), std::fabs(before - 10.0f));
        }
        // Exact, since the last step returns the target itself and not a sum.
        EXPECT_EQ(value, 10.0f) << "from " << start;
    }
}

TEST(MathfAngles, DeltaAngleTakesTheShortWayRound) {
    struct Case {
        float current, target, expected;
    };
    // From 0 to 270, Repeat gives 270, which is over 180 and becomes -90. Exactly half a turn
    // stays +180, as the rows 10 to 190 and -90 to 90 show.
    const Case cases[] = {{0, 90, 90},    {0, 270, -90}, {350, 10, 20},  {10, 350, -20},
                          {10, 190, 180}, {0, 720, 0},   {-90, 90, 180}, {45, 45, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f) << c.current << " -> " << c.target;
    }
}

TEST(MathfAngles, MoveTowardsAngleCrossesZeroAndLandsOnTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The difference is -20, so the angle falls through 0 instead of climbing 340 degrees.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f);
    // Within reach the exact target comes back, not an equivalent angle.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfAngles, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    // floor(-10 / 360) is -1, so a whole turn is added; fmod would leave -10.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10.0f, 360.0f), 350.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(360.0f, 360.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(0.5f, 2.0f), 0.5f);
    // 3 is on the way back: 2 - |3 - 2| = 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 2.0f), 0.0f);
    // 5.5 wraps to 1.5 in the period of 4, on the way out again.
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.5f, 2.0f), 1.5f);
}

TEST(MathfSmoothDamp, ConvergesWithoutOvershootFromEitherSide) {
    for (const float start : {0.0f, 20.0f}) {
        float value = start;
        float velocity = 0.0f;
        float previousDistance = std::fabs(start - 10.0f);
        // 180 frames are 3 seconds, ten times smoothTime, enough for the spring to settle.
        for (int frame = 0; frame < 180; ++frame) {
            // velocity carries the spring's state from frame to frame and must be the same
            // variable in every call. An infinite maxSpeed leaves the distance to the target
            // unclamped.
            value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
            const float distance = std::fabs(value - 10.0f);
            EXPECT_LE(distance, previousDistance + 1e-6f) << "frame " << frame;
            // Never past the target: on the side it started from.
            EXPECT_GE((value - 10.0f) * (start - 10.0f), 0.0f);
            previousDistance = distance;
        }
        EXPECT_NEAR(value, 10.0f, 1e-3f);
        EXPECT_NEAR(velocity, 0.0f, 1e-2f);
    }
}

TEST(MathfSmoothDamp, OvershootingStepLandsOnTargetWithZeroVelocity) {
    float velocity = 100.0f;  // far too fast: the step would carry past the target
    // Uncorrected, the step would end near 15.04: decay is about 0.513 and the velocity term adds
    // about 9.93 before decay. Passing 10 snaps the value to the target and clears the velocity.
    const float value = Mathf::SmoothDamp(9.9f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.1f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfSmoothDamp, MaxSpeedCapsTheStep) {
    float value = 0.0f;
    float velocity = 0.0f;
    const float dt = 1.0f / 30.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = value;
        // maxSpeed * smoothTime is 0.5, so the spring chases a point at most 0.5 ahead, not 1000.
        value = Mathf::SmoothDamp(value, 1000.0f, velocity, 0.1f, 5.0f, dt);
        EXPECT_LE(value - before, 5.0f * dt * 1.01f);
    }
    // Two seconds at speed 5 cover about 10 units, so a result above 5 shows the cap slows the
    // motion without stalling it.
    EXPECT_GT(value, 5.0f);
}

TEST(MathfSmoothDamp, PausedFrameChangesNothing) {
    float velocity = 3.0f;
    // Already on the target, the overshoot correction would run and compute 0 / 0 as the velocity
    // if the early return were gone.
    EXPECT_EQ(Mathf::SmoothDamp(4.0f, 4.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 4.0f);
    EXPECT_EQ(velocity, 3.0f);
    EXPECT_EQ(Mathf::SmoothDamp(2.0f, 4.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 2.0f);
    EXPECT_EQ(velocity, 3.0f);
}

TEST(MathfMisc, ApproximatelySignAndNextPowerOfTwo) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // The test is a strict less-than, so two zeros match only because of the Epsilon floor.
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // The tolerance grows with size: at 1e6 it is about 1, so a gap of 0.5 passes.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));

    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);

    // Pairs of input and expected result. Exact powers map to themselves, and 2^30 is the largest
    // power an int32 holds, so one more gives 0.
    const int32_t powers[][2] = {{-5, 0},
                                 {0, 0},
                                 {1, 1},
                                 {2, 2},
                                 {3, 4},
                                 {1000, 1024},
                                 {1024, 1024},
                                 {1 << 30, 1 << 30},
                                 {(1 << 30) + 1, 0},
                                 {INT32_MAX, 0}};
    for (const auto& p : powers) EXPECT_EQ(Mathf::NextPowerOfTwo(p[0]), p[1]) << "value " << p[0];
}

}  // namespace
}  // namespace engine
