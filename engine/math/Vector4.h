// A 4D float vector: homogeneous points for Matrix4x4 and packed shader values
// (offsets, tiling). == compares exactly; use ApproximatelyEqual for results of
// arithmetic.
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// Four independent floats, all zero by default, w included. Lengths, dot products and arithmetic
// treat w like the other three components; nothing here divides by it.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // With the default w of 0 a homogeneous transform ignores translation, as for a direction;
    // pass 1 for a point.
    constexpr explicit Vector4(Vector3 v, float wValue = 0.0f) : x(v.x), y(v.y), z(v.z), w(wValue) {}
    // Drops w without dividing: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
    constexpr explicit operator Vector3() const { return {x, y, z}; }

    static const Vector4 Zero;
    static const Vector4 One;

    // Any index other than 0, 1 or 2 reads w.
    constexpr float operator[](int index) const { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector4&) const = default;

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector, or zero when the length is 0.00001 or less.
    Vector4 Normalized() const {
        const float m = Magnitude();
        // (0, 0, 0, 2) has length 2 and becomes (0, 0, 0, 1). The comparison is also false for a
        // NaN length, which therefore gives zero.
        return m > 1e-5f ? *this / m : Vector4{};
    }
    void Normalize() { *this = Normalized(); }

    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
    }

    // t outside 0..1 extrapolates: from 0 to 8, t = 1.5 gives 12. Lerp clamps t first.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

    // Steps current toward target by at most maxDistanceDelta, never past it.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        const Vector4 delta = target - current;
        const float sqrDistance = delta.SqrMagnitude();
        // Squared lengths spare a square root when the target is in reach. The zero test keeps the
        // division below from dividing by zero. The sign test is needed because squaring loses the
        // sign: a step of -5 would otherwise count as reaching a target 3 away, instead of moving
        // away from it.
        if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // From zero toward (0, 3, 0, 4) with a step of 1: the distance is 5, so the result is (0,
        // 0.6, 0, 0.8).
        return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
    }

    // True when a and b lie within tolerance of each other.
    static constexpr bool ApproximatelyEqual(Vector4 a, Vector4 b, float tolerance = 1e-5f) {
        return (a - b).SqrMagnitude() <= tolerance * tolerance;
    }
};

constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }

// Defined outside the struct because Vector4 is incomplete within its own body; inline lets
// several source files include the definition.
inline constexpr Vector4 Vector4::Zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::One{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace engine
