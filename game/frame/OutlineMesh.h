// An outline of one renderer (skinned or plain): a clone of it on the outline layer, every slot
// drawn with one copy of the outline material, which its model's outline flashes colour and show
// (FlashManagerOutline). The clone lives under the renderer's object, so it shows and hides with
// it; with m_monitorState it also follows this component's enabled state. UpdateMesh makes it
// follow the renderer again after the renderer's mesh (or a skinned renderer's bones) changed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class OutlineMesh : public engine::Component {
public:
    OutlineMesh();
    ~OutlineMesh() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Makes the clone once (every other operation calls it first).
    void Init();
    // Makes the clone follow the renderer again: a skinned renderer's root bone, bounds, bones and
    // mesh, or a plain renderer's mesh, and as many material slots as it has.
    void UpdateMesh();
    // nullptr without a renderer to clone.
    engine::Renderer* GetClonedRenderer();
    engine::Renderer* GetRendererToClone() const;
    // The clone's materials: one copy of the outline material in every slot.
    std::vector<engine::Material*> GetSharedMaterials();

    // The outline material copied for the clone; a plain one when not set. Its "_OutlineWidth"
    // is set from m_outlineWidth.
    engine::Material* m_outlineMaterial = nullptr;
    // The renderer outlined; the one on this object when not set.
    engine::Handle<engine::Renderer> m_rendererToClone;
    // How far the outline stands out, in world units (for outline materials that grow the mesh).
    float m_outlineWidth = 0.04f;
    // The outline layer's bit; 0 keeps the renderer's layer.
    int32_t m_outlineLayer = 0;
    bool m_monitorState = true;
    // Whether the clone draws before any flash shows it.
    bool m_enableToStart = false;

private:
    bool m_isInitialised = false;
    engine::Handle<engine::GameObject> m_clonedObject;
    engine::Handle<engine::Renderer> m_clonedRenderer;
    std::unique_ptr<engine::Material> m_material;
};
