// Vector arithmetic in the shapes the game's hot loops call it: operations that write into their
// first operand, length tests without a square root, and normalising with or without a zero
// test. The second vector operand is never changed.
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

class FastVectors {
public:
    using Vector3 = engine::Vector3;

    static constexpr Vector3 Add(const Vector3& a, const Vector3& b) { return a + b; }
    static constexpr Vector3 Subtract(const Vector3& a, const Vector3& b) { return a - b; }
    // Component-wise product.
    static constexpr Vector3 Multiply(const Vector3& a, const Vector3& b) { return Vector3::Scale(a, b); }
    static constexpr Vector3 Multiply(const Vector3& a, float s) { return a * s; }
    static constexpr Vector3 Divide(const Vector3& a, float s) { return a / s; }

    static constexpr void AddModify(Vector3& a, const Vector3& b) { a += b; }
    static constexpr void SubtractModify(Vector3& a, const Vector3& b) { a -= b; }
    static constexpr void MultiplyModify(Vector3& a, float s) { a *= s; }

    // All three components exactly equal.
    static constexpr bool FastEquals(const Vector3& a, const Vector3& b) { return a == b; }

    static constexpr bool IsGreaterThanLength(const Vector3& a, float s) { return a.SqrMagnitude() > s * s; }
    static constexpr bool IsLessThanLength(const Vector3& a, float s) { return a.SqrMagnitude() < s * s; }

    static float FastSqrt(float z) { return std::sqrt(z); }
    static float InvSqrt(float z) { return 1.0f / std::sqrt(z); }

    // a / |a| with no zero test: the zero vector gives NaNs.
    static Vector3 UnsafeNormalized(const Vector3& a) { return a / a.Magnitude(); }
    static Vector3 UnsafeNormalizedFastApprox(const Vector3& a) { return UnsafeNormalized(a); }

    // a / |a|, or the zero vector when |a|^2 is 0. Unlike Vector3::Normalized, tiny vectors
    // still come out at unit length.
    static Vector3 SafeNormalized(const Vector3& a) {
        float magnitude;
        return SafeNormalizedFastApprox(a, magnitude);
    }
    static Vector3 SafeNormalizedFastApprox(const Vector3& a) { return SafeNormalized(a); }
    // As SafeNormalized; `mag` receives |a| (0 for the zero vector).
    static Vector3 SafeNormalizedFastApprox(const Vector3& a, float& mag) {
        const float sqrMagnitude = a.SqrMagnitude();
        if (sqrMagnitude == 0.0f) {
            mag = 0.0f;
            return Vector3::Zero;
        }
        mag = std::sqrt(sqrMagnitude);
        return a / mag;
    }

    // t clamped to 0..1, then b*t + a*(1 - t). Written this way rather than Vector3::Lerp's
    // a + (b - a)*t so that t = 1 lands exactly on b, whatever the operands' sizes.
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        t = engine::Mathf::Clamp01(t);
        return b * t + a * (1.0f - t);
    }
};
