/*
 * Measures boxes around an object hierarchy and switches or relabels what is in it. The box
 * queries differ in space and in what they count: one hands over to the engine's renderer bounds,
 * one maps the mesh corners of active children into a local frame, and one merges mesh boxes as
 * they stand. The component setters gather their targets first and then write to each, whereas
 * SetLayer recurses over the objects themselves.
 */
#include "game/frame/display/DisplayUtils.h"

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererBounds.h"
#include "engine/render/SortingLayers.h"

namespace DisplayUtils {

// The index bits give the signs: index 5 is 4 + 1, so z and x are positive and y is negative.
const std::array<engine::Vector3, 8> boxExtents{
    {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}}};

namespace {

template <class T>
void SetState(engine::GameObject& target, bool includeAllChildren, bool state) {
    std::vector<T*> found;
    if (includeAllChildren)
        target.GetComponentsInChildren(found, true);
    else if (T* own = target.GetComponent<T>())
        found.push_back(own);
    for (T* component : found) component->SetEnabled(state);
}

// Null covers both an object without a filter and a filter without a mesh.
const engine::Mesh* MeshOf(const engine::GameObject& object) {
    const auto* filter = object.GetComponent<engine::MeshFilter>();
    return filter ? filter->GetSharedMesh() : nullptr;
}

// The corners of each active mesh at and below `object`, in `space`'s local frame.
void GrowByMeshCorners(const engine::GameObject& object, const engine::Transform& space, bool& found,
                       engine::Vector3& min, engine::Vector3& max) {
    // The starting object is measured even if it is inactive; the active test below applies to
    // children alone.
    if (const engine::Mesh* mesh = MeshOf(object)) {
        const engine::Bounds& bounds = mesh->GetBounds();
        for (const engine::Vector3& sign : boxExtents) {
            // A unit cube at the origin has extents 0.5, so the sign (1, -1, 1) gives the corner
            // (0.5, -0.5, 0.5).
            const engine::Vector3 corner = bounds.center + engine::Vector3::Scale(bounds.extents, sign);
            // All eight corners are mapped, through world space, because a rotation can make any
            // of them the outermost.
            const engine::Vector3 local = space.InverseTransformPoint(object.GetTransform().TransformPoint(corner));
            // The first corner replaces min and max outright, so their starting values never widen
            // the box.
            min = found ? engine::Vector3::Min(min, local) : local;
            max = found ? engine::Vector3::Max(max, local) : local;
            found = true;
        }
    }
    for (size_t i = 0; i < object.GetChildCount(); ++i) {
        const engine::GameObject* child = object.GetChild(i);
        // Skipping an inactive child also skips everything below it.
        if (child->GetActiveSelf()) GrowByMeshCorners(*child, space, found, min, max);
    }
}

}  // namespace

engine::Bounds GetRendererBoundsOfObjectAndAllChildren(const engine::GameObject& target) {
    return engine::RendererBounds::GetRendererBoundsOfObjectAndAllChildren(target);
}

engine::Bounds GetRendererBoundsInChildren(const engine::Transform& t) {
    bool found = false;
    engine::Vector3 min, max;
    GrowByMeshCorners(t.GetGameObject(), t, found, min, max);
    if (!found) return engine::Bounds(engine::Vector3(), engine::Vector3());
    engine::Bounds bounds;
    // A mesh spanning x 2 to 3 therefore gives a box from x 0 to 3.
    bounds.SetMinMax(engine::Vector3::Min(min, engine::Vector3()), engine::Vector3::Max(max, engine::Vector3()));
    return bounds;
}

engine::Bounds GetMeshBoundsOfObjectAndAllChildren(const engine::GameObject& target) {
    const engine::Mesh* own = MeshOf(target);
    engine::Bounds bounds = own ? own->GetBounds() : engine::Bounds(target.GetTransform().GetPosition(), {});
    std::vector<engine::MeshFilter*> filters;
    // Should the target's own filter be among those found, adding its box a second time changes
    // nothing.
    target.GetComponentsInChildren(filters, true);
    for (const engine::MeshFilter* filter : filters)
        if (const engine::Mesh* mesh = filter->GetSharedMesh()) bounds.Encapsulate(mesh->GetBounds());
    return bounds;
}

void SetRendererState(engine::GameObject& target, bool includeAllChildren, bool state) {
    SetState<engine::Renderer>(target, includeAllChildren, state);
}

void SetColliderState(engine::GameObject& target, bool includeAllChildren, bool state) {
    SetState<engine::Collider>(target, includeAllChildren, state);
}

void SetSortingLayerName(engine::GameObject& target, const std::string& sortingLayerName, bool includeAllChildren) {
    const std::optional<int32_t> id = engine::SortingLayer::NameToID(sortingLayerName);
    // This tests whether an id was found, not its value: 0 is a valid id.
    if (!id) {
        engine::Log::Error("No sorting layer is named \"" + sortingLayerName + "\" (" + target.GetName() +
                           " keeps its sorting layers)");
        return;
    }
    std::vector<engine::Renderer*> found;
    if (includeAllChildren)
        target.GetComponentsInChildren(found, true);
    else if (engine::Renderer* own = target.GetComponent<engine::Renderer>())
        found.push_back(own);
    for (engine::Renderer* renderer : found) renderer->SetSortingLayerID(*id);
}

void SetLayer(engine::GameObject& target, int layer, bool includeAllChildren) {
    target.SetLayer(layer);
    if (!includeAllChildren) return;
    // Children are visited whether active or not.
    for (size_t i = 0; i < target.GetChildCount(); ++i) SetLayer(*target.GetChild(i), layer, true);
}

}  // namespace DisplayUtils
