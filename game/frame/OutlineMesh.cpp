/*
 * Builds a second renderer that draws the same mesh with an outline material, and keeps it in step
 * with the first on request. Init makes the clone once and gives it its layer, material and
 * renderer type; UpdateMesh calls Init and then copies the mesh data, so Start needs only
 * UpdateMesh. The clone's object is a child of the source renderer's object and is reached through
 * handles that read as null once it is gone. The material belongs to this component, so OnDestroy
 * stops the clone drawing before that material goes.
 */
#include "game/frame/OutlineMesh.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

VX_REGISTER_COMPONENT(OutlineMesh);

OutlineMesh::OutlineMesh() = default;
// Defined here because the header only declares Material, and destroying the unique_ptr to it
// needs the full type.
OutlineMesh::~OutlineMesh() = default;

void OutlineMesh::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_outlineMaterial", m_outlineMaterial);
    engine::Field(v, "m_rendererToClone", m_rendererToClone);
    engine::Field(v, "m_outlineWidth", m_outlineWidth);
    engine::Field(v, "m_outlineLayer", m_outlineLayer);
    engine::Field(v, "m_monitorState", m_monitorState);
    engine::Field(v, "m_enableToStart", m_enableToStart);
}

std::vector<engine::Material*> OutlineMesh::GetSharedMaterials() {
    Init();
    engine::Renderer* clone = m_clonedRenderer.Get();
    return clone ? clone->GetSharedMaterials() : std::vector<engine::Material*>{};
}

// The clone is made at the start (or first use), once the fields are set, not when the component
// is added.
void OutlineMesh::OnEnable() {
    // Before Init has run there is no clone and this does nothing; Init works out the active state
    // itself when it makes one.
    if (engine::GameObject* object = m_clonedObject.Get(); object && m_monitorState) object->SetActive(true);
}

void OutlineMesh::OnDisable() {
    if (engine::GameObject* object = m_clonedObject.Get(); object && m_monitorState) object->SetActive(false);
}

engine::Renderer* OutlineMesh::GetRendererToClone() const {
    // If the renderer named here has been destroyed, the handle is null and the one on this object
    // is used instead.
    if (engine::Renderer* renderer = m_rendererToClone.Get()) return renderer;
    return GetGameObject().GetComponent<engine::Renderer>();
}

// Makes the clone if need be, but does not copy the mesh; that is left to UpdateMesh.
engine::Renderer* OutlineMesh::GetClonedRenderer() {
    Init();
    return m_clonedRenderer.Get();
}

void OutlineMesh::Start() { UpdateMesh(); }

void OutlineMesh::OnDestroy() {
    // The clone must not draw without its material (a renderer whose material is gone draws
    // plainly), not even until its object is gone at the end of the frame.
    if (engine::Renderer* clone = m_clonedRenderer.Get()) clone->SetEnabled(false);
    // The clone sits under the source renderer's object, so removing this component alone would
    // leave it behind.
    if (engine::GameObject* object = m_clonedObject.Get())
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(object);
    m_clonedObject.Reset();
    m_clonedRenderer.Reset();
}

void OutlineMesh::Init() {
    if (m_isInitialised) return;
    engine::Renderer* source = GetRendererToClone();
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!source || !runtime) return;
    // Set only once there is both a renderer and a runtime, so an earlier call that found neither
    // can be repeated. It is never cleared, so a second clone is never made.
    m_isInitialised = true;
    engine::GameObject& owner = source->GetGameObject();
    engine::GameObject* object = runtime->CreateGameObject("OutlineClone", owner.GetScene(), &owner);
    int32_t layer = owner.GetLayer();
    // Turns the layer mask into a layer number, the position of its highest set bit: 1 << 19 gives
    // 19, and 6 (bits 1 and 2) gives 2. With 0 or a negative mask the clone stays on its source's
    // layer.
    if (m_outlineLayer > 0)
        for (layer = 0; (m_outlineLayer >> layer) > 1; ++layer) {}
    object->SetLayer(layer);
    const engine::Material* given = m_outlineMaterial;
    // Works on a copy, so the width set below, and any colour set later, does not reach the shared
    // template.
    m_material = given ? given->CreateInstance() : std::make_unique<engine::Material>();
    m_material->SetName("Outline");
    m_material->SetFloat("_OutlineWidth", m_outlineWidth);
    engine::Renderer* clone = nullptr;
    // A skinned renderer holds its mesh itself, while a plain one takes it from a MeshFilter on
    // its object, so that has to be added too.
    if (dynamic_cast<engine::SkinnedMeshRenderer*>(source)) {
        clone = object->AddComponent<engine::SkinnedMeshRenderer>();
    } else {
        object->AddComponent<engine::MeshFilter>();
        clone = object->AddComponent<engine::Renderer>();
    }
    // At least one slot, so a source that has no materials yet still gets an outline.
    const size_t slots = static_cast<size_t>(std::max(source->GetMaterialCount(), 1));
    clone->SetSharedMaterials(std::vector<engine::Material*>(slots, m_material.get()));
    clone->SetEnabled(m_enableToStart);
    m_clonedObject = object;
    m_clonedRenderer = clone;
    // The component may have been disabled before the clone existed, when OnDisable had nothing to
    // switch off, so the state is caught up here.
    if (m_monitorState) object->SetActive(IsEnabled() && GetGameObject().IsActiveInHierarchy());
}

void OutlineMesh::UpdateMesh() {
    Init();
    engine::Renderer* source = GetRendererToClone();
    engine::Renderer* clone = m_clonedRenderer.Get();
    if (!source || !clone) return;
    if (const auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(source)) {
        auto* outline = dynamic_cast<engine::SkinnedMeshRenderer*>(clone);
        // The clone keeps the type it was made with. If the source has since become a skinned
        // renderer, a plain clone cannot follow it and is left as it is.
        if (!outline) return;
        outline->SetRootBone(skinned->GetRootBone());
        outline->SetLocalBounds(skinned->GetLocalBounds());
        outline->SetBones(skinned->GetBones());
        outline->SetSharedMesh(skinned->GetSharedMesh());
    } else {
        // A source without a MeshFilter clears the clone's mesh, so no stale outline stays on
        // screen.
        const auto* from = source->GetGameObject().GetComponent<engine::MeshFilter>();
        if (auto* to = clone->GetGameObject().GetComponent<engine::MeshFilter>())
            to->SetSharedMesh(from ? from->GetSharedMesh() : nullptr);
    }
    // One material in every slot, so each sub-mesh is outlined and one colour recolours them all.
    const size_t slots = static_cast<size_t>(std::max(source->GetMaterialCount(), 1));
    if (static_cast<size_t>(clone->GetMaterialCount()) != slots)
        clone->SetSharedMaterials(std::vector<engine::Material*>(slots, m_material.get()));
}
