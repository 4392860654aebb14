#include "engine/window/DrawList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

struct PropertyIds {
    int32_t color = Material::PropertyToID("_Color");
    int32_t tint = Material::PropertyToID("_Tint");
    std::array<int32_t, DrawMaterial::kFontSlots> fonts{};
    PropertyIds() {
        for (int slot = 0; slot < DrawMaterial::kFontSlots; ++slot)
            fonts[static_cast<size_t>(slot)] = Material::PropertyToID("_Font" + std::to_string(slot));
    }
};

const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

}  // namespace

DrawMaterial DrawMaterial::From(const Material* material) {
    DrawMaterial out;
    if (!material) return out;
    const PropertyIds& ids = Ids();
    out.tint = material->GetColor(ids.color) * material->GetColor(ids.tint);
    bool anyFont = false;
    for (size_t slot = 0; slot < out.fonts.size(); ++slot) {
        out.fonts[slot] = material->GetTexture(ids.fonts[slot]);
        anyFont = anyFont || out.fonts[slot];
    }
    out.mainTexture = material->GetMainTexture();
    if (anyFont)
        out.kind = Kind::Font;
    else if (out.mainTexture)
        out.kind = Kind::Textured;
    return out;
}

void DrawList::Gather(const Camera& camera, const Runtime& runtime) {
    m_items.clear();
    const Matrix4x4 worldToCamera = camera.GetWorldToCameraMatrix();
    const int32_t mask = camera.GetCullingMask();
    size_t order = 0;
    std::vector<Renderer*> renderers;
    runtime.ForEachObject([&](GameObject& object) {
        const size_t sceneOrder = order++;
        if (!object.IsActiveInHierarchy()) return;
        const int layer = object.GetLayer();
        if (layer < 0 || layer > 31 || (mask & (1 << layer)) == 0) return;
        renderers.clear();
        object.GetComponents<Renderer>(renderers);
        if (renderers.empty()) return;
        const MeshFilter* filter = object.GetComponent<MeshFilter>();
        const Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
        if (!mesh || mesh->GetTriangles().empty() || mesh->GetVertices().empty()) return;
        for (const Renderer* renderer : renderers) {
            if (!renderer->IsEnabled()) continue;
            DrawItem item;
            item.renderer = renderer;
            item.mesh = mesh;
            item.material = DrawMaterial::From(renderer->GetSharedMaterial());
            item.localToWorld = object.GetTransform().GetLocalToWorldMatrix();
            const Vector3 centre = item.localToWorld.MultiplyPoint3x4(mesh->GetBounds().center);
            // The view matrix looks down -z, so the distance in front of the camera is -z.
            item.depth = -worldToCamera.MultiplyPoint3x4(centre).z;
            item.sceneOrder = sceneOrder;
            m_items.push_back(item);
        }
    });
    // Depths are compared in steps of 1/1024 unit, so rounding in a turned camera's matrix does
    // not reorder things that stand at the same distance.
    auto step = [](float depth) { return std::llround(static_cast<double>(depth) * 1024.0); };
    std::stable_sort(m_items.begin(), m_items.end(), [&step](const DrawItem& a, const DrawItem& b) {
        const long long da = step(a.depth), db = step(b.depth);
        if (da != db) return da > db;
        return a.sceneOrder < b.sceneOrder;
    });
}

}  // namespace engine
