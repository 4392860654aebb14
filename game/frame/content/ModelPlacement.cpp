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
}

void ModelPlacement::Awake() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!m_model || !runtime) return;
    engine::GameObject* copy = m_model->Instantiate(*runtime, GetGameObject().GetScene(), &GetGameObject());
    if (!copy) return;
    std::vector<engine::Renderer*> renderers;
    copy->GetComponentsInChildren(renderers, true);
    engine::MaterialPropertyBlock block;
    block.SetColor("_Tint", m_tint);
    for (engine::Renderer* r : renderers) r->SetPropertyBlock(block);
}
