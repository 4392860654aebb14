/*
 * Turns a 32-bit seed into a repeatable stream of integers and floats. The seed is mixed by
 * SplitMix64 into the start state of a Pcg32, and every result is built from NextUInt32 draws. The
 * number of draws a call takes is part of the sequence: NextDouble takes two, NextFloat one, and
 * the integer ranges repeat until a draw is accepted.
 */
#include "engine/math/SeededRandom.h"

namespace engine {

namespace {

constexpr uint64_t kPcgMultiplier = 6364136223846793005ull;
constexpr uint64_t kStream = 0xDA3E39CB94B95BDBull;

}  // namespace

uint64_t SplitMix64(uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Pcg32::Pcg32(uint64_t initState, uint64_t initSequence) : m_state(0), m_increment((initSequence << 1u) | 1u) {
    Next();
    m_state += initState;
    Next();
}

uint32_t Pcg32::Next() {
    const uint64_t old = m_state;
    m_state = old * kPcgMultiplier + m_increment;
    const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rotation = static_cast<uint32_t>(old >> 59u);
    // The mask keeps a rotation of 0 from shifting by 32, which would be undefined.
    return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

namespace {

Pcg32 MakeGenerator(int32_t seed) {
    uint64_t mix = static_cast<uint32_t>(seed);
    return Pcg32(SplitMix64(mix), kStream);
}

}  // namespace

SeededRandom::SeededRandom(int32_t seed) : m_generator(MakeGenerator(seed)) {}

uint32_t SeededRandom::NextUInt32() { return m_generator.Next(); }

int32_t SeededRandom::NextInt() {
    for (;;) {
        const uint32_t value = NextUInt32() >> 1u;
        if (value != 0x7FFFFFFFu) return static_cast<int32_t>(value);
    }
}

int32_t SeededRandom::NextInt(int32_t maxExclusive) { return NextInt(0, maxExclusive); }

int32_t SeededRandom::NextInt(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracted as unsigned because the width may not fit an int32: from the lowest to the
    // highest int32 it is 4294967295.
    const uint32_t span = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(minInclusive);
    return static_cast<int32_t>(static_cast<uint32_t>(minInclusive) + NextBelow(span));
}

double SeededRandom::NextDouble() {
    const uint64_t high = NextUInt32() >> 5u;
    const uint64_t low = NextUInt32() >> 6u;
    return static_cast<double>((high << 26u) | low) * (1.0 / 9007199254740992.0);
}

float SeededRandom::NextFloat() { return static_cast<float>(NextUInt32() >> 8u) * (1.0f / 16777216.0f); }

int32_t SeededRandom::SeedAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t SeededRandom::SeedMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

uint32_t SeededRandom::NextBelow(uint32_t bound) {
    // Draws below 2^32 mod bound would make the low results more likely.
    const uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const uint32_t value = NextUInt32();
        // For a bound of 3 the threshold is 1, so only a draw of 0 is rejected and the 4294967295
        // draws left split evenly in three.
        if (value >= threshold) return value % bound;
    }
}

}  // namespace engine
