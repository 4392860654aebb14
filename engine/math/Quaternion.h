// A rotation as a unit quaternion (x, y, z, w), in the left-handed y-up world of
// Vector3. Angles are in degrees. Euler angles apply z, then x, then y (roll, pitch,
// yaw), so Euler(0, 90, 0) turns Forward to Right. A default-constructed quaternion is
// the identity, not the zero quaternion.
//
// The conventions the flight code is written against, tested together in
// Quaternion_test.cpp (QuaternionConventions.Table):
// - world up (0, 1, 0), forward (0, 0, 1), right (1, 0, 0); a facing is rotation * Forward;
// - p * q applies q first, then p (q turned by p in world space);
// - ToAngleAxis gives an angle in [0, 360] and a unit axis: 450 degrees about up reads
//   as 270 about down, 360 as none;
// - Angle(a, b) = 2 acos(min(|a . b|, 1)), 0 when |a . b| > 1 - 1e-6, so q and -q agree;
//   RotateTowards(a, b, m) is b when that angle is 0 or within m, otherwise the
//   spherical interpolation from a by m / angle (a negative m turns away);
// - AngleAxis normalises its axis, and a zero axis gives the identity;
// - LookRotation of a zero (or shorter than 1e-5) forward gives the identity;
// - Lerp and Slerp clamp t to 0..1; Vector3::Normalized is zero at length 1e-5 or less.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static const Quaternion Identity;

    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Rotates a point or direction (expects a unit quaternion).
    constexpr Vector3 operator*(const Vector3& v) const {
        const Vector3 axis{x, y, z};
        const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
        return v + t * w + Vector3::Cross(axis, t);
    }
    // Exact component compare; see ApproximatelyEqual.
    constexpr bool operator==(const Quaternion&) const = default;

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Inverse of any non-zero quaternion (the conjugate for a unit one).
    static Quaternion Inverse(const Quaternion& q);
    // Unit length; the identity for a (near) zero quaternion.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // Rotation of z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Inverse of Euler, each angle in [0, 360). Near pitch +-90 the roll is folded
    // into the yaw and reported as 0.
    Vector3 EulerAngles() const;

    // Rotation of angleDegrees about axis (any length); identity for a zero axis.
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
    // Angle in [0, 360] and a unit axis; the identity gives 0 about Right.
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;

    // Smallest angle in degrees between two rotations, 0..180; exactly 0 when they
    // are practically equal (|dot| above 1 - 1e-6).
    static float Angle(const Quaternion& a, const Quaternion& b);

    // Spherical interpolation along the shorter arc; Slerp clamps t to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc; Lerp clamps t to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from toward to by at most maxDegreesDelta; returns to itself once the
    // remaining angle is 0 or within reach.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // Rotation taking Forward to forward with Up as close to upwards as possible.
    // A zero forward gives the identity; an upwards parallel to forward gives the
    // shortest turn from Forward to forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::Up);
    // Shortest rotation taking direction from to direction to; identity for a zero one.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    // True when a and b turn things practically the same way (q and -q included).
    static bool ApproximatelyEqual(const Quaternion& a, const Quaternion& b) { return Angle(a, b) == 0.0f; }
};

inline constexpr Quaternion Quaternion::Identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
