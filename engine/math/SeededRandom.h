// A random generator of its own per purpose, for generated content: one seed always
// gives the same sequence, on every build and platform, because every value is made
// from integer bits (no std:: distributions, no libm).
//
// Algorithm (fixed; changing it changes every generated crew member and level):
//   state  = PCG32 seeded with initState = SplitMix64(zero-extended uint32 of seed),
//            initSequence = 0xDA3E39CB94B95BDB, in the PCG reference seeding order;
//   NextUInt32  = the PCG32 XSH-RR output;
//   NextInt()   = top 31 bits, redrawn when 2147483647, so [0, 2147483647);
//   bounded int = rejection sampling on NextUInt32, no modulo bias;
//   NextDouble  = (27 bits of one draw, 26 of the next) / 2^53, in [0, 1);
//   NextFloat   = top 24 bits / 2^24, in [0, 1).
#pragma once

#include <cstdint>

namespace engine {

// SplitMix64 (Steele, Lea and Flood): advances state, returns the mixed value.
uint64_t SplitMix64(uint64_t& state);

// PCG32 XSH-RR of O'Neill's reference: a 64-bit LCG with a permuted 32-bit output.
class Pcg32 {
public:
    Pcg32(uint64_t initState, uint64_t initSequence);
    uint32_t Next();

private:
    uint64_t m_state = 0;
    uint64_t m_increment = 0;
};

class SeededRandom {
public:
    explicit SeededRandom(int32_t seed);

    uint32_t NextUInt32();
    // Non-negative, in [0, 2147483647).
    int32_t NextInt();
    // In [0, maxExclusive); 0 when maxExclusive <= 0.
    int32_t NextInt(int32_t maxExclusive);
    // In [minInclusive, maxExclusive); minInclusive when the range is empty.
    int32_t NextInt(int32_t minInclusive, int32_t maxExclusive);
    // In [0, 1).
    double NextDouble();
    float NextFloat();

    // Seeds are built as seed + offset and batch * factor; these wrap at 32 bits
    // (two's complement) where plain int32 arithmetic would be undefined.
    static int32_t SeedAdd(int32_t a, int32_t b);
    static int32_t SeedMul(int32_t a, int32_t b);

private:
    // Uniform in [0, bound) for bound >= 1.
    uint32_t NextBelow(uint32_t bound);

    Pcg32 m_generator;
};

}  // namespace engine
