/*
 * Tests the process-wide random source: the mapping from bits to floats, the match with
 * SeededRandom, the range ends and the unit shapes. The tests share one generator, so the fixture
 * reseeds it before each of them and the draws do not depend on which tests ran earlier.
 */
#include "engine/math/SharedRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

#include "engine/math/SeededRandom.h"

namespace engine {
namespace {

class SharedRandomTest : public ::testing::Test {
protected:
    void SetUp() override { SharedRandom::InitState(20240101); }
};

TEST_F(SharedRandomTest, ValueMappingReachesBothEnds) {
    EXPECT_EQ(SharedRandom::ValueFromBits(0u), 0.0f);
    EXPECT_EQ(SharedRandom::ValueFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(SharedRandom::ValueFromBits(0xFFu), 0.0f);  // only the top 24 bits count
    EXPECT_EQ(SharedRandom::ValueFromBits(0x100u), 1.0f / 16777215.0f);
    // The top 24 bits are 16777214 here, one step below the maximum, and must not round up to 1.
    EXPECT_LT(SharedRandom::ValueFromBits(0xFFFFFEFFu), 1.0f);
    for (int i = 0; i < 100000; ++i) {
        const float v = SharedRandom::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST_F(SharedRandomTest, RunsTheSeededAlgorithmAndReseedsRepeatably) {
    SeededRandom reference(77);
    SharedRandom::InitState(77);
    // Value takes exactly one draw, so the reference generator stays in step with the shared one.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SharedRandom::Value(), SharedRandom::ValueFromBits(reference.NextUInt32()));
    SharedRandom::InitState(77);
    const float first = SharedRandom::Range(-5.0f, 5.0f);
    const int32_t second = SharedRandom::Range(0, 1000);
    SharedRandom::InitState(77);
    EXPECT_EQ(SharedRandom::Range(-5.0f, 5.0f), first);
    EXPECT_EQ(SharedRandom::Range(0, 1000), second);
}

TEST_F(SharedRandomTest, FloatRangeIncludesBothEndsInEitherOrder) {
    for (int i = 0; i < 20000; ++i) {
        const float v = SharedRandom::Range(2.0f, 3.5f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.5f);
        const float reversed = SharedRandom::Range(3.5f, 2.0f);
        ASSERT_GE(reversed, 2.0f);
        ASSERT_LE(reversed, 3.5f);
    }
    EXPECT_EQ(SharedRandom::Range(4.25f, 4.25f), 4.25f);
}

TEST_F(SharedRandomTest, IntRangeExcludesTheMaximum) {
    std::set<int32_t> seen;
    for (int i = 0; i < 5000; ++i) {
        const int32_t v = SharedRandom::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // Five possible values over 5000 draws: all of them must turn up, both end values included.
    EXPECT_EQ(seen, (std::set<int32_t>{-2, -1, 0, 1, 2}));
    for (int i = 0; i < 100; ++i) ASSERT_EQ(SharedRandom::Range(0, 1), 0);
    EXPECT_EQ(SharedRandom::Range(5, 5), 5);
    EXPECT_EQ(SharedRandom::Range(8, 3), 8);
    const int32_t wide = SharedRandom::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    EXPECT_LT(wide, std::numeric_limits<int32_t>::max());
}

TEST_F(SharedRandomTest, PointsInAndOnTheUnitShapes) {
    Vector3 sum;
    for (int i = 0; i < 5000; ++i) {
        const Vector3 inside = SharedRandom::InsideUnitSphere();
        ASSERT_LE(inside.SqrMagnitude(), 1.0f);
        sum += inside;
        ASSERT_NEAR(SharedRandom::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(SharedRandom::InsideUnitCircle().SqrMagnitude(), 1.0f);
    }
    // No axis is favoured.
    EXPECT_LT((sum / 5000.0f).Magnitude(), 0.05f);
}

}  // namespace
}  // namespace engine
