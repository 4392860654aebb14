/*
 * Builds and maintains a tinted copy of a text's mesh on a child object. Awake looks up the text's
 * components, subscribes to the text's refresh event and does a first Refresh; each later event
 * leads to Refresh again. Refresh creates the child once, then copies layer, offset, mesh,
 * material and sorting from the text each time. OnDestroy ends the subscription before it releases
 * the mesh copy.
 */
#include "game/interface/widgets/TextMeshShadow.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

VX_REGISTER_COMPONENT(TextMeshShadow);

void TextMeshShadow::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_offset", m_offset);
    engine::Field(v, "m_tint", m_tint);
}

// Looks the parts up on this component's own object; a part that is absent leaves its handle
// empty, which Refresh tolerates.
void TextMeshShadow::FindTextParts() {
    engine::GameObject& object = GetGameObject();
    m_copyFromTextObjectMulti = object.GetComponent<MultiFontTextMesh>();
    m_copyFromMeshRenderer = object.GetComponent<engine::Renderer>();
    m_copyFromMeshFilter = object.GetComponent<engine::MeshFilter>();
}

void TextMeshShadow::Awake() {
    FindTextParts();
    if (MultiFontTextMesh* text = m_copyFromTextObjectMulti.Get()) {
        // The callback holds a handle instead of a bare pointer, so an event raised after this
        // component is gone finds nothing and does nothing.
        engine::Handle<TextMeshShadow> self(this);
        m_refreshSubscription = text->OnRefresh.Subscribe([self] {
            if (TextMeshShadow* shadow = self.Get()) shadow->Refresh();
        });
        // Kept apart from the looked-up text, which a later FindTextParts may reassign; the
        // subscription id is only meaningful on the text that issued it.
        m_subscribedText = text;
    }
    Refresh();
}

void TextMeshShadow::OnDestroy() {
    if (MultiFontTextMesh* text = m_subscribedText.Get()) text->OnRefresh.Unsubscribe(m_refreshSubscription);
    m_subscribedText.Reset();
    engine::Mesh* mesh = m_shadowMesh.Get();
    if (!mesh) return;
    // The child belongs to the owner object and can outlive this component, so its filter must let
    // go of the mesh before the mesh is destroyed. A filter that meanwhile shows another mesh is
    // left alone.
    if (engine::GameObject* shadow = m_createdObject.Get())
        if (auto* filter = shadow->GetComponent<engine::MeshFilter>(); filter && filter->GetSharedMesh() == mesh)
            filter->SetSharedMesh(nullptr);
    engine::Runtime::Current().DestroyImmediate(mesh);
    m_shadowMesh.Reset();
}

// Setters only store offset and tint; this call is what applies them. It can be repeated freely,
// since the child object and the mesh copy are reused while they exist.
void TextMeshShadow::Refresh() {
    // Filter or renderer may have been added after Awake, so a missing one is looked up again.
    if (!m_copyFromMeshFilter || !m_copyFromMeshRenderer) FindTextParts();

    engine::GameObject& owner = GetGameObject();
    if (!m_createdObject) {
        engine::GameObject* shadow = engine::Runtime::Current().CreateGameObject("ShadowMesh", nullptr, &owner);
        shadow->GetTransform().SetLocalScale({1, 1, 1});
        shadow->GetTransform().SetLocalRotation(engine::Quaternion::Identity);
        shadow->AddComponent<engine::MeshFilter>();
        shadow->AddComponent<engine::Renderer>();
        m_createdObject = shadow;
    }
    engine::GameObject* shadow = m_createdObject.Get();
    shadow->SetLayer(owner.GetLayer());
    shadow->GetTransform().SetLocalPosition(m_offset);
    shadow->GetTransform().SetLocalRotation(engine::Quaternion::Identity);

    const engine::MeshFilter* textFilter = m_copyFromMeshFilter.Get();
    const engine::Mesh* textMesh = textFilter ? textFilter->GetSharedMesh() : nullptr;
    // With no text mesh yet, the child object exists without a copy, and a later refresh fills it
    // in.
    if (!textMesh) return;

    engine::Mesh* copy = m_shadowMesh.Get();
    if (!copy) {
        copy = new engine::Mesh();
        copy->SetName(owner.GetName() + " shadow");
        copy->MarkDynamic();
        copy->SetDontSave(true);
        m_shadowMesh = copy;
    }
    // The vertex count may differ from the last refresh, so the old contents go before new arrays
    // are set.
    copy->Clear();
    copy->SetVertices(textMesh->GetVertices());
    copy->SetUV(textMesh->GetUV());
    copy->SetUV2(textMesh->GetUV2());
    // One tint per vertex replaces the text's own colours: the default alpha of 0.5 becomes 128
    // for each vertex.
    copy->SetColors(std::vector<engine::Color32>(textMesh->GetVertices().size(), engine::Color32::FromColor(m_tint)));
    copy->SetTriangles(textMesh->GetTriangles());
    copy->SetBounds(textMesh->GetBounds());
    if (auto* filter = shadow->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(copy);

    auto* shadowRenderer = shadow->GetComponent<engine::Renderer>();
    const engine::Renderer* textRenderer = m_copyFromMeshRenderer.Get();
    if (shadowRenderer && textRenderer) {
        shadowRenderer->SetSharedMaterial(textRenderer->GetSharedMaterial());
        shadowRenderer->SetSortingLayerID(textRenderer->GetSortingLayerID());
        // One order lower in the same layer draws the shadow behind its text, for example 9 for a
        // text at 10.
        shadowRenderer->SetSortingOrder(textRenderer->GetSortingOrder() - 1);
    }
}
