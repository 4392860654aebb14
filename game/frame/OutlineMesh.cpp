#include "game/frame/OutlineMesh.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

VX_REGISTER_COMPONENT(OutlineMesh);

OutlineMesh::OutlineMesh() = default;
OutlineMesh::~OutlineMesh() = default;

void OutlineMesh::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_renderer", m_renderer);
    engine::Field(v, "m_outlineWidth", m_outlineWidth);
}

engine::Renderer* OutlineMesh::GetSource() const {
    if (engine::Renderer* renderer = m_renderer.Get()) return renderer;
    return GetGameObject().GetComponent<engine::Renderer>();
}

void OutlineMesh::Start() { UpdateMesh(); }

void OutlineMesh::OnDestroy() {
    // The copy must not draw without its material (a renderer whose material is gone draws
    // plainly), not even until its object is gone at the end of the frame.
    if (engine::Renderer* copy = m_outline.Get()) copy->SetEnabled(false);
    if (engine::GameObject* object = m_outlineObject.Get())
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(object);
    m_outlineObject.Reset();
    m_outline.Reset();
}

void OutlineMesh::Initialise() {
    engine::Renderer* source = GetSource();
    if (m_outline || !source) return;
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime) return;
    engine::GameObject& owner = source->GetGameObject();
    engine::GameObject* object = runtime->CreateGameObject(owner.GetName() + " Outline", owner.GetScene(), &owner);
    object->SetLayer(owner.GetLayer());
    m_material = std::make_unique<engine::Material>();
    m_material->SetName("Outline");
    m_material->SetFloat("_OutlineWidth", m_outlineWidth);
    engine::Renderer* copy = nullptr;
    if (dynamic_cast<engine::SkinnedMeshRenderer*>(source)) {
        copy = object->AddComponent<engine::SkinnedMeshRenderer>();
    } else {
        object->AddComponent<engine::MeshFilter>();
        copy = object->AddComponent<engine::Renderer>();
    }
    copy->SetSharedMaterial(m_material.get());
    m_outlineObject = object;
    m_outline = copy;
}

void OutlineMesh::UpdateMesh() {
    Initialise();
    engine::Renderer* source = GetSource();
    engine::Renderer* copy = m_outline.Get();
    if (!source || !copy) return;
    if (const auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(source)) {
        auto* outline = dynamic_cast<engine::SkinnedMeshRenderer*>(copy);
        if (!outline) return;
        outline->SetRootBone(skinned->GetRootBone());
        outline->SetLocalBounds(skinned->GetLocalBounds());
        outline->SetBones(skinned->GetBones());
        outline->SetSharedMesh(skinned->GetSharedMesh());
    } else {
        const auto* from = source->GetGameObject().GetComponent<engine::MeshFilter>();
        if (auto* to = copy->GetGameObject().GetComponent<engine::MeshFilter>())
            to->SetSharedMesh(from ? from->GetSharedMesh() : nullptr);
    }
    copy->SetEnabled(source->IsEnabled());
}
