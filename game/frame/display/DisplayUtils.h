// Static helpers over an object's renderers, colliders and layers.
#pragma once

#include <array>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace DisplayUtils {

// The corners of a unit box as signs: x changing fastest, then y, then z.
extern const std::array<engine::Vector3, 8> boxExtents;

// World box of the object's own renderer (or a box of size 0 at its position), grown by every
// renderer of it and its active descendants whose size is not 0.
engine::Bounds GetRendererBoundsOfObjectAndAllChildren(const engine::GameObject& target);
// In t's local space: the corners of the mesh bounds of t and every active descendant, widened to
// include t's own origin; a box of size 0 at the origin when no mesh is found.
engine::Bounds GetRendererBoundsInChildren(const engine::Transform& t);
// The object's own mesh bounds (or a box of size 0 at its position), grown by the bounds of every
// mesh below it, inactive ones included, each as the mesh reports them in its own space.
engine::Bounds GetMeshBoundsOfObjectAndAllChildren(const engine::GameObject& target);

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
// The sorting layer of the object's renderer and, with includeAllChildren, of every renderer below
// it (inactive ones too). A name no sorting layer has is logged and changes nothing.
void SetSortingLayerName(engine::GameObject& target, const std::string& sortingLayerName,
                         bool includeAllChildren = true);
// Every object below too, with includeAllChildren.
void SetLayer(engine::GameObject& target, int layer, bool includeAllChildren = true);

}  // namespace DisplayUtils
