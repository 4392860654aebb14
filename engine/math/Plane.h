// An infinite plane of the points p with Dot(normal, p) + distance = 0. The normal is
// a unit vector; points on its side are "positive". Three points in clockwise order
// seen from the front (the left-handed winding) give a normal toward the viewer.
#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3& inNormal, float inDistance) : normal(inNormal.Normalized()), distance(inDistance) {}
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    Plane(const Vector3& a, const Vector3& b, const Vector3& c)
        : normal(Vector3::Cross(b - a, c - a).Normalized()), distance(-Vector3::Dot(normal, a)) {}

    // Signed: positive on the normal's side.
    constexpr float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    constexpr bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }

    // Distance along the ray to the plane in enter. True only for a hit ahead of the
    // origin; a hit behind gives a negative enter and false; a ray parallel to the
    // plane gives 0 and false.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
