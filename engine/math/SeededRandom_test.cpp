/*
 * Holds the generator to fixed outputs, from its two building blocks up to the values drawn for
 * given seeds, and then checks ranges, evenness and seed arithmetic. The seeds are constants, so
 * even the statistical checks give the same result on every run. A failure in the golden table
 * alone points at how draws are turned into values or how the seed is mixed in, not at the blocks
 * themselves.
 */
#include "engine/math/SeededRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(SeededRandomAlgorithm, BuildingBlocksMatchTheirPublishedReferenceOutputs) {
    // PCG32 reference demo: initstate 42, initseq 54.
    Pcg32 pcg(42u, 54u);
    for (const uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}) {
        EXPECT_EQ(pcg.Next(), expected);
    }
    // SplitMix64 from state 0.
    uint64_t state = 0;
    for (const uint64_t expected : {0xe220a8397b1dcdafull, 0x6e789e6aa1b965f4ull, 0x06c45d188009454full}) {
        EXPECT_EQ(SplitMix64(state), expected);
    }
}

TEST(SeededRandomAlgorithm, GoldenValuesPinTheSequence) {
    // Generated content depends on these; a change here changes every seeded result.
    struct Golden {
        int32_t seed;
        int32_t ints[4];
        double firstDouble;
        float firstFloat;
    };
    const Golden table[] = {
        {0, {780210115, 1449415917, 169969649, 573564111}, 0.36331365015310702, 0.363313615f},
        {1, {1857888126, 587651294, 2024070727, 1723022479}, 0.86514657194649014, 0.865146518f},
        {-1, {55957741, 1953521752, 820680017, 236555128}, 0.02605735443293633, 0.026057303f},
        {12345, {1856346313, 52408668, 333782320, 282460774}, 0.86442860979143288, 0.86442858f},
        {kMin, {1990608855, 321603026, 394143457, 1653714517}, 0.92694947980164044, 0.926949441f},
        {kMax, {101979988, 1739435593, 1840489836, 1285760728}, 0.047488136663942138, 0.0474880934f},
    };
    for (const Golden& g : table) {
        // Ints, double and float each start from a fresh generator, so the first of each comes
        // from the same first draw. For seed 0, 780210115 / 2^31 is 0.3633136, the leading digits
        // of both fractions.
        SeededRandom ints(g.seed);
        for (const int32_t expected : g.ints) EXPECT_EQ(ints.NextInt(), expected) << "seed " << g.seed;
        EXPECT_EQ(SeededRandom(g.seed).NextDouble(), g.firstDouble) << "seed " << g.seed;
        EXPECT_EQ(SeededRandom(g.seed).NextFloat(), g.firstFloat) << "seed " << g.seed;
    }
}

TEST(SeededRandomAlgorithm, SameSeedSameSequenceAndCopiesKeepTheirPlace) {
    SeededRandom a(74128);
    SeededRandom b(74128);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.NextUInt32(), b.NextUInt32());
    // Copied after 1000 draws, so the copy has to carry the current state and not restart from the
    // seed.
    SeededRandom copy = a;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(copy.NextInt(), a.NextInt());
    // Neighbouring seeds (seed + 1, + 2 ...) must not give related openings.
    EXPECT_NE(SeededRandom(74128).NextInt(), SeededRandom(74129).NextInt());
}

TEST(SeededRandomRanges, ValuesStayInTheirRanges) {
    SeededRandom r(99);
    for (int i = 0; i < 20000; ++i) {
        const int32_t any = r.NextInt();
        ASSERT_GE(any, 0);
        ASSERT_LT(any, kMax);
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const float f = r.NextFloat();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        const int32_t below = r.NextInt(7);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 7);
        const int32_t between = r.NextInt(-3, 2);
        ASSERT_GE(between, -3);
        ASSERT_LT(between, 2);
    }
    // Empty and reversed ranges return the lower bound instead of reaching the modulo with a width
    // of zero.
    EXPECT_EQ(r.NextInt(0), 0);
    EXPECT_EQ(r.NextInt(-5), 0);
    EXPECT_EQ(r.NextInt(4, 4), 4);
    EXPECT_EQ(r.NextInt(9, 2), 9);
    EXPECT_EQ(r.NextInt(kMax - 1, kMax), kMax - 1);
    // The full int32 span does not overflow its width.
    bool sawNegative = false;
    bool sawPositive = false;
    // About half of the span lies on each side of zero, so 200 draws would miss a sign only if the
    // width or the offset had wrapped wrongly.
    for (int i = 0; i < 200; ++i) {
        const int32_t v = r.NextInt(kMin, kMax);
        ASSERT_LT(v, kMax);
        sawNegative = sawNegative || v < 0;
        sawPositive = sawPositive || v > 0;
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(sawPositive);
}

TEST(SeededRandomRanges, SmallRangesAreEvenlyHit) {
    SeededRandom r(5);
    int counts[3] = {};
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) ++counts[r.NextInt(3)];
    for (const int count : counts) {
        // Each count should be near 10000 and may be off by 1000, roughly twelve standard
        // deviations, so only a real bias fails.
        EXPECT_NEAR(count, draws / 3, draws / 30);
    }
}

TEST(SeededRandomSeeds, ArithmeticWrapsAt32Bits) {
    struct Case {
        int32_t a, b, sum, product;
    };
    // kMax * kMax is 2^62 - 2^32 + 1, and its low 32 bits are 1. kMin * -1 is 2^31, which wraps
    // back to kMin.
    const Case cases[] = {
        {1, 2, 3, 2},
        {-5, 3, -2, -15},
        {kMax, 1, kMin, kMax},
        {kMin, -1, kMax, kMin},
        {kMax, kMax, -2, 1},
        {100000, 74128, 174128, -1177134592},  // 7,412,800,000 wrapped to 32 bits
        {-1, 74128, 74127, -74128},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeededRandom::SeedAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(SeededRandom::SeedMul(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
}

}  // namespace
}  // namespace engine
