// Scalar helpers shared by all math types: clamping, interpolation, angle wrapping,
// easing toward a target, and the rounding rules the game relies on. Angles are in
// degrees. Rounding is always "nearest, an exact half to the even neighbour"; never
// use std::round for game values (it rounds halves away from zero).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Mathf final {
    static constexpr float Pi = 3.14159265358979323846f;
    static constexpr float Deg2Rad = Pi / 180.0f;
    static constexpr float Rad2Deg = 180.0f / Pi;
    // The smallest positive float; only a floor for Approximately, not a tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

    // Fraction of value between a and b, clamped to 0..1; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    // Returns 1 for 0, so a zero difference still has a direction.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // Steps current toward target by at most maxDelta and never past it.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }

    // Wraps t into [0, length).
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

    // Bounces t between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }

    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }

    // MoveTowards along the shorter way round the circle.
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    // Hermite ease (3t^2 - 2t^3) from `from` to `to`, t clamped to 0..1.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Critically damped spring toward target that reaches it in about smoothTime
    // seconds, never overshoots, and moves at most maxSpeed. A deltaTime of 0 or
    // less (a paused frame) leaves current and velocity as they are.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);

    // True when a and b differ by no more than float rounding of their size.
    static bool Approximately(float a, float b) {
        const float scale = std::fmax(std::fabs(a), std::fabs(b));
        return std::fabs(b - a) < std::fmax(1e-6f * scale, Epsilon * 8.0f);
    }

    // Nearest integer, an exact half to the even neighbour (0.5 -> 0, 1.5 -> 2,
    // -2.5 -> -2). Independent of the floating-point rounding mode.
    static double RoundHalfEven(double value);
    // RoundHalfEven as int32; saturates outside the int32 range and gives 0 for NaN.
    static int32_t RoundToIntHalfEven(double value);
    // Saturating conversions with the same NaN rule as RoundToIntHalfEven.
    static int32_t FloorToInt(double value);
    static int32_t CeilToInt(double value);
    // Conversion truncating toward zero, as a cast to int would, but defined for every
    // input. (Integer division in C++ already truncates toward zero.)
    static int32_t TruncateToInt(double value);

    // Smallest power of two >= value; 0 for value <= 0 and above 2^30 (no int32 answer).
    static int32_t NextPowerOfTwo(int32_t value);
};

}  // namespace engine
