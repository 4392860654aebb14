/*
 * Builds, takes apart and blends rotations. Most results are computed in double and leave through
 * ToUnitF, which rescales them to unit length, so intermediate quaternions need not be normalised.
 * RotateTowards measures with Angle and then moves with SlerpUnclamped. LookRotation builds a
 * basis for FromBasis and falls back to FromToRotation when upwards gives no usable right vector.
 * Degenerate input mostly ends in the identity instead of a division by zero.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
// Rotations whose |dot| exceeds this are treated as equal (about 0.16 degrees apart).
constexpr double kEqualDot = 1.0 - 1e-6;

// Double-precision work type, so chains of products do not lose float precision.
struct QuatD {
    double x, y, z, w;

    // Same term order as Quaternion's own product: the right-hand operand is applied first.
    QuatD operator*(const QuatD& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
};

QuatD ToD(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

Quaternion ToUnitF(const QuatD& q) {
    const double norm = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Written as a negated comparison so that a NaN norm also takes this branch.
    if (!(norm > 1e-12)) return Quaternion::Identity;
    return {static_cast<float>(q.x / norm), static_cast<float>(q.y / norm), static_cast<float>(q.z / norm),
            static_cast<float>(q.w / norm)};
}

// Rotation whose matrix has the columns right, up, forward (an orthonormal basis).
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    const double m00 = r.x, m10 = r.y, m20 = r.z;
    const double m01 = u.x, m11 = u.y, m21 = u.z;
    const double m02 = f.x, m12 = f.y, m22 = f.z;
    const double trace = m00 + m11 + m22;
    QuatD q;
    // Pick the largest diagonal term so the square root never nears zero.
    if (trace > 0.0) {
        // For a unit quaternion the trace is 4w² - 1, so s equals 4w and each difference of
        // mirrored terms is 4w times one component. A 90 degree yaw has trace 1, s = 2.828 and m02
        // - m20 = 2, giving y = w = 0.707.
        const double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        // Here s is 4x, and in the next two branches 4y and 4z; sums of mirrored terms then give
        // the other two axis components, and a difference gives w.
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    return ToUnitF(q);
}

// Wraps degrees into [0, 360) after the conversion to float, which can round 359.99... up.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
    if (wrapped < 0.0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    // A tiny negative angle such as -1e-9 becomes just under 360 in double but rounds to 360.0f,
    // which is outside the range.
    if (result >= 360.0f) result = 0.0f;
    return result;
}

}  // namespace

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float sqrNorm = Dot(q, q);
    if (!(sqrNorm > 0.0f)) return Identity;
    // Dividing by the squared length, not the length, makes this a true inverse for non-unit
    // input: (0, 0, 0, 2) gives w = 2 / 4 = 0.5. The result is deliberately not rescaled to unit
    // length.
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

Quaternion Quaternion::Normalize(const Quaternion& q) { return ToUnitF(ToD(q)); }

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const double hx = xDegrees * kDegToRad * 0.5;
    const double hy = yDegrees * kDegToRad * 0.5;
    const double hz = zDegrees * kDegToRad * 0.5;
    const QuatD qx{std::sin(hx), 0.0, 0.0, std::cos(hx)};
    const QuatD qy{0.0, std::sin(hy), 0.0, std::cos(hy)};
    const QuatD qz{0.0, 0.0, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first, so this order is what makes it z, then x, then y.
    // EulerAngles relies on the same order.
    return ToUnitF(qy * qx * qz);
}

Vector3 Quaternion::EulerAngles() const {
    QuatD q = ToD(*this);
    const double norm = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(norm > 1e-12)) return Vector3::Zero;
    q = {q.x / norm, q.y / norm, q.z / norm, q.w / norm};

    // Matrix terms of Ry * Rx * Rz that isolate each angle.
    const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
    const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
    const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);

    // m12 is -sin(pitch). Rounding can push it slightly past 1, where asin would return NaN, hence
    // the clamp.
    const double sinPitch = std::fmax(-1.0, std::fmin(1.0, -m12));
    double pitch, yaw, roll;
    if (std::fabs(sinPitch) < 0.999999) {
        pitch = std::asin(sinPitch);
        // m02 and m22 are the sine and cosine of yaw, both times cos(pitch). That factor is
        // positive here and cancels in atan2; roll works the same way.
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Gimbal lock: yaw and roll turn about the same axis, so put it all in yaw.
        pitch = std::copysign(3.14159265358979323846 * 0.5, sinPitch);
        // At pitch +90 only yaw minus roll can be recovered: Euler(90, 50, 20) reads back as (90,
        // 30, 0).
        yaw = std::atan2(-m20, m00);
        roll = 0.0;
    }
    return {WrapDegrees(pitch * kRadToDeg), WrapDegrees(yaw * kRadToDeg), WrapDegrees(roll * kRadToDeg)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    // Components are widened before squaring, so very large or small axes neither overflow nor
    // vanish as they could in float.
    const double length = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                                    static_cast<double>(axis.z) * axis.z);
    if (!(length > 1e-12)) return Identity;
    const double half = angleDegrees * kDegToRad * 0.5;
    // Dividing by the length here normalises the axis in the same step.
    const double s = std::sin(half) / length;
    return ToUnitF({axis.x * s, axis.y * s, axis.z * s, std::cos(half)});
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    // The sign of w is kept, so angles above 180 survive. 450 degrees about up stores y = w =
    // -0.707; acos gives 135, so the angle is 270, and -0.707 / 0.707 turns the axis down.
    const double cosHalf = std::fmax(-1.0, std::fmin(1.0, static_cast<double>(q.w)));
    const double sinHalf = std::sqrt(1.0 - cosHalf * cosHalf);
    // With w at 1 or -1 the vector part is about zero and holds no direction to divide out, so a
    // fixed axis is reported.
    if (sinHalf < 1e-7) {
        angleDegrees = 0.0f;
        axis = Vector3::Right;
        return;
    }
    angleDegrees = static_cast<float>(2.0 * std::acos(cosHalf) * kRadToDeg);
    axis =
        Vector3{static_cast<float>(q.x / sinHalf), static_cast<float>(q.y / sinHalf), static_cast<float>(q.z / sinHalf)}
            .Normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q agree, and the cap keeps acos in its domain. The dot is
    // the cosine of half the angle, hence the doubling: 0.707 means 90 degrees.
    const double dot = std::fmin(std::fabs(static_cast<double>(Dot(a, b))), 1.0);
    return dot > kEqualDot ? 0.0f : static_cast<float>(2.0 * std::acos(dot) * kRadToDeg);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const QuatD qa = ToD(Normalize(a));
    QuatD qb = ToD(Normalize(b));
    double dot = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
    // q and -q are the same rotation, so flipping one picks the shorter arc. It also keeps theta
    // at 90 degrees or less, so sinTheta below is never close to zero.
    if (dot < 0.0) {
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        dot = -dot;
    }
    double wa, wb;
    if (dot > 0.9999) {
        // Nearly the same rotation: the sine ratio is unstable and linear is exact enough.
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(dot);
        const double sinTheta = std::sin(theta);
        // The weights give equal turns for equal steps of t. With theta 45 degrees and t = 0.5
        // both are sin(22.5) / sin(45) = 0.541. A t outside 0..1 carries on along the same arc.
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return ToUnitF({wa * qa.x + wb * qb.x, wa * qa.y + wb * qb.y, wa * qa.z + wb * qb.z, wa * qa.w + wb * qb.w});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Inputs are not normalised first, unlike in SlerpUnclamped, so a longer quaternion pulls the
    // blend towards itself.
    const QuatD qa = ToD(a);
    QuatD qb = ToD(b);
    if (qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w < 0.0) qb = {-qb.x, -qb.y, -qb.z, -qb.w};
    const double s = 1.0 - t;
    return ToUnitF({s * qa.x + t * qb.x, s * qa.y + t * qb.y, s * qa.z + t * qb.z, s * qa.w + t * qb.w});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Landing exactly lets callers compare with the target to know they are done.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    // The angle is non-zero here because of the check above. A 90 degree gap with a limit of 30
    // gives t = 1/3.
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero) return Identity;
    // Its length shrinks to zero as upwards lines up with f, and no right vector can then be
    // chosen.
    const Vector3 right = Vector3::Cross(upwards, f);
    if (right.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward, f);
    const Vector3 r = right.Normalized();
    // The check above lets through lengths from 1e-6, but Normalized returns zero up to 1e-5; this
    // catches the gap between them.
    if (r == Vector3::Zero) return FromToRotation(Vector3::Forward, f);
    // Up is rebuilt from f and r because upwards need not be at right angles to f, and FromBasis
    // needs an orthonormal basis.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 f = from.Normalized();
    const Vector3 t = to.Normalized();
    if (f == Vector3::Zero || t == Vector3::Zero) return Identity;
    const double dot = Vector3::Dot(f, t);
    // Near -1 both the cross product and 1 + dot vanish, so the general formula below would have
    // nothing to normalise.
    if (dot < -kEqualDot) {
        // Opposite directions: any axis at right angles to from will do.
        Vector3 axis = Vector3::Cross(Vector3::Right, f);
        // When f lies along Right the first cross product is zero, and Up is then certain to be at
        // right angles to f.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up, f);
        axis.Normalize();
        // A half turn: w is cos(90 degrees) = 0 and the vector part is the unit axis.
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(f, t);
    // The parts sin(angle) and 1 + cos(angle) share the factor 2 cos(angle / 2), which normalising
    // removes, leaving the half-angle form without trigonometry. Perpendicular directions give
    // lengths 1 and 1, so 0.707 each: 90 degrees.
    return ToUnitF({c.x, c.y, c.z, 1.0 + dot});
}

}  // namespace engine
