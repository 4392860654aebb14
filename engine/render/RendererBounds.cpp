/*
 * Measures renderers as axis-aligned world boxes. A skinned renderer supplies its own box; for
 * others the mesh box from the MeshFilter is transformed corner by corner. The hierarchy query
 * starts from the object itself and grows over the enabled renderers found among its children,
 * using the single-renderer query for each.
 */
#include "engine/render/RendererBounds.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

bool RendererBounds::TryGetWorldBounds(const Renderer& renderer, Bounds& out) {
    const Transform& transform = renderer.GetTransform();
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        if (!skinned->GetSharedMesh()) {
            out = Bounds(transform.GetPosition(), Vector3());
            return false;
        }
        out = skinned->GetWorldBounds();
        return true;
    }
    const MeshFilter* filter = renderer.GetGameObject().GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
    if (!mesh) {
        out = Bounds(transform.GetPosition(), Vector3());
        return false;
    }
    const Bounds local = mesh->GetBounds();
    const Matrix4x4 toWorld = transform.GetLocalToWorldMatrix();
    const Vector3 min = local.Min(), max = local.Max();
    bool first = true;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the counter picks min or max on one axis: corner 5 (binary 101) is max.x,
        // min.y, max.z.
        const Vector3 p((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z);
        const Vector3 world = toWorld.MultiplyPoint3x4(p);
        // Starts the box at the first corner; growing whatever the caller passed in would keep its
        // old extent.
        if (first) {
            out = Bounds(world, Vector3());
            first = false;
        } else {
            out.Encapsulate(world);
        }
    }
    return true;
}

Bounds RendererBounds::GetRendererBoundsOfObjectAndAllChildren(const GameObject& object) {
    // The object's position counts even without a renderer: an object at x = 0 with one child box
    // from 10 to 12 measures 0 to 12.
    Bounds result(object.GetTransform().GetPosition(), Vector3());
    if (const Renderer* own = object.GetComponent<Renderer>(); own && own->IsEnabled()) TryGetWorldBounds(*own, result);
    std::vector<Renderer*> renderers;
    object.GetComponentsInChildren<Renderer>(renderers);
    for (const Renderer* renderer : renderers) {
        if (!renderer->IsEnabled()) continue;
        Bounds bounds;
        if (!TryGetWorldBounds(*renderer, bounds)) continue;
        // A box without size would still stretch the result to its centre.
        if (bounds.Size() == Vector3()) continue;
        result.Encapsulate(bounds);
    }
    return result;
}

}  // namespace engine
