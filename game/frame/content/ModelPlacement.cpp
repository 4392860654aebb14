#include "game/frame/content/ModelPlacement.h"

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/Model.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

VX_REGISTER_COMPONENT(ModelPlacement);

void ModelPlacement::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_model", m_model);
    engine::Field(v, "m_tint", m_tint);
    engine::Field(v, "m_hideMeshes", m_hideMeshes);
}

void ModelPlacement::Awake() { Place(); }

engine::GameObject* ModelPlacement::Place() {
    if (m_placed) return m_copy.Get();
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!m_model || !runtime) return nullptr;
    m_placed = true;
    engine::GameObject* copy = m_model->Instantiate(*runtime, GetGameObject().GetScene(), &GetGameObject());
    m_copy = copy;
    if (!copy) return nullptr;
    // The copy is drawn on its placer's layer, so cameras' culling masks see the model where the
    // content put it (a hull on the exterior layer stays out of the interior view).
    const int layer = GetGameObject().GetLayer();
    copy->ForEachInHierarchy([layer](engine::GameObject& o) { o.SetLayer(layer); });
    std::vector<engine::Renderer*> renderers;
    copy->GetComponentsInChildren(renderers, true);
    engine::MaterialPropertyBlock block;
    block.SetColor("_Tint", m_tint);
    for (engine::Renderer* r : renderers) {
        r->SetPropertyBlock(block);
        if (m_hideMeshes) r->SetEnabled(false);
    }
    return copy;
}
