/*
 * Tests a ray against a box by narrowing one parameter range axis by axis; the distance is in
 * multiples of the direction's length, and 0 for an origin inside.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    distance = 0.0f;
    const Vector3 min = Min();
    const Vector3 max = Max();
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    // Slab test: clip the ray's parameter range against each pair of faces.
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction == 0.0f) {
            if (origin < min[axis] || origin > max[axis]) return false;
            continue;
        }
        float near = (min[axis] - origin) / direction;
        float far = (max[axis] - origin) / direction;
        // A negative direction meets the max face first: from 5 heading -1 towards 1..3 gives 4
        // and 2, swapped to 2 and 4.
        if (near > far) std::swap(near, far);
        enter = std::fmax(enter, near);
        exit = std::fmin(exit, far);
        if (enter > exit) return false;
    }
    distance = enter;
    return true;
}

}  // namespace engine
