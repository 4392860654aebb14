/*
 * Projects the corners of a collider's world box to the screen, grows a rectangle around them and
 * tests the point against it. The rectangle can be larger than the visible outline of a turned
 * box, as it stays aligned with the screen axes.
 */
#include "game/frame/util/ColliderUtils.h"

#include <limits>

#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

bool ColliderUtils::IsScreenPositionWithinColliderBounds(const engine::BoxCollider& boxCollider,
                                                         const engine::Camera& uiCamera,
                                                         engine::Vector2 screenPosition) {
    const engine::Bounds bounds = boxCollider.GetBounds();
    const engine::Vector3 min = bounds.Min();
    const engine::Vector3 max = bounds.Max();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starts inside out, so the first corner replaces both limits.
    engine::Vector2 low{inf, inf};
    engine::Vector2 high{-inf, -inf};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit picks one axis: corner 5, binary 101, takes max.x, min.y and max.z.
        const engine::Vector3 world{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        const engine::Vector3 screen = uiCamera.WorldToScreenPoint(world);
        low = engine::Vector2::Min(low, engine::Vector2(screen));
        high = engine::Vector2::Max(high, engine::Vector2(screen));
    }
    return screenPosition.x >= low.x && screenPosition.x < high.x && screenPosition.y >= low.y &&
           screenPosition.y < high.y;
}
