// Static helpers over an object's renderers, colliders and layers.
#pragma once

#include <array>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace DisplayUtils {

// The corners of a unit box as signs: x changing fastest, then y, then z.
extern const std::array<engine::Vector3, 8> boxExtents;

void SetRendererState(engine::GameObject& target, bool includeAllChildren, bool state);
inline void DisableRenderer(engine::GameObject& target, bool includeAllChildren = true) {
    SetRendererState(target, includeAllChildren, false);
}
inline void EnableRenderer(engine::GameObject& target, bool includeAllChildren = true) {
    SetRendererState(target, includeAllChildren, true);
}
void SetColliderState(engine::GameObject& target, bool includeAllChildren, bool state);
inline void DisableCollider(engine::GameObject& target, bool includeAllChildren = true) {
    SetColliderState(target, includeAllChildren, false);
}
inline void EnsableCollider(engine::GameObject& target, bool includeAllChildren = true) {
    SetColliderState(target, includeAllChildren, true);
}
inline void DisableRendererAndCollider(engine::GameObject& target, bool includeAllChildren = true) {
    SetRendererState(target, includeAllChildren, false);
    SetColliderState(target, includeAllChildren, false);
}
inline void EnableRendererAndCollider(engine::GameObject& target, bool includeAllChildren = true) {
    SetRendererState(target, includeAllChildren, true);
    SetColliderState(target, includeAllChildren, true);
}
// Every object below too, with includeAllChildren.
void SetLayer(engine::GameObject& target, int layer, bool includeAllChildren = true);

}  // namespace DisplayUtils
