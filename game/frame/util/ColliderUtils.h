// Tests of screen points against colliders as a camera sees them.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

class ColliderUtils {
public:
    // Whether the point lies in the screen rectangle around the collider's world bounds as the
    // camera projects their eight corners; the lower edges belong to it, the upper ones do not.
    static bool IsScreenPositionWithinColliderBounds(const engine::BoxCollider& boxCollider,
                                                     const engine::Camera& uiCamera, engine::Vector2 screenPosition);
};
