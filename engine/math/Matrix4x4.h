// A 4x4 float matrix for transforms and projections, stored column-major (element
// (row, col) at m[col * 4 + row]) so it can be handed to OpenGL as is. Matrices act on
// column vectors: (A * B) * p applies B first. Projections follow the OpenGL clip
// convention: the view looks down -z and depth maps to -1..1. A default-constructed
// matrix is all zeros.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {};

    static const Matrix4x4 Identity;

    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }

    constexpr Vector4 GetColumn(int col) const { return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]}; }
    constexpr Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    constexpr void SetColumn(int col, Vector4 v) {
        m[col * 4] = v.x;
        m[col * 4 + 1] = v.y;
        m[col * 4 + 2] = v.z;
        m[col * 4 + 3] = v.w;
    }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;
    bool operator==(const Matrix4x4& o) const;

    // Full projective transform, divided by the resulting w.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform (the bottom row is taken to be 0 0 0 1).
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Direction: rotation and scale only, no translation.
    Vector3 MultiplyVector(const Vector3& v) const;

    float Determinant() const;
    // General inverse; the zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;

    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    // Translate * Rotate * Scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // Vertical field of view in degrees; aspect = width / height.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Placement of an object at from facing to (object to world), not a view matrix.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up = Vector3::Up);

    // True when every element is within tolerance.
    static bool ApproximatelyEqual(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f);
};

inline constexpr Matrix4x4 Matrix4x4::Identity{
    {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f}};

}  // namespace engine
