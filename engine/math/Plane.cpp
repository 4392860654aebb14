/*
 * Solves Dot(normal, origin + enter * direction) + distance = 0 for enter, after ruling out a
 * near-zero divisor.
 */
#include "engine/math/Plane.h"

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    // An origin exactly on the plane gives 0 and counts as no hit.
    return enter > 0.0f;
}

}  // namespace engine
