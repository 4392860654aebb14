#include "game/awayteam/AwayTeamLightingObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "game/frame/content/ModelPlacement.h"

VX_REGISTER_COMPONENT(AwayTeamLightingObject);

void AwayTeamLightingObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_renderers", m_renderers);
    engine::Field(v, "m_useEmissiveColorNonRoomStart", m_useEmissiveColorNonRoomStart);
    engine::Field(v, "m_emissiveColorNonRoomStart", m_emissiveColorNonRoomStart);
}

// Level files place meshes as models, whose renderers exist only once placed: without named
// renderers the object drives those of the models placed on it.
void AwayTeamLightingObject::Awake() {
    if (m_renderers.empty()) {
        std::vector<ModelPlacement*> placements;
        GetGameObject().GetComponents(placements);
        std::vector<engine::Renderer*> renderers;
        for (ModelPlacement* p : placements)
            if (engine::GameObject* copy = p->Place()) copy->GetComponentsInChildren(renderers, true);
        for (engine::Renderer* r : renderers) m_renderers.emplace_back(r);
    }
    if (m_useEmissiveColorNonRoomStart) SetEmissiveColor(m_emissiveColorNonRoomStart);
}

void AwayTeamLightingObject::SetEmissiveColor(const engine::Color& colour) {
    m_emissiveColor = colour;
    Apply();
}

void AwayTeamLightingObject::Reset(const std::vector<engine::Renderer*>& renderers) {
    m_renderers.clear();
    for (engine::Renderer* r : renderers) m_renderers.emplace_back(r);
    Apply();
}

void AwayTeamLightingObject::Apply() {
    engine::MaterialPropertyBlock block;
    block.SetColor(c_emissionProperty, m_emissiveColor);
    for (const auto& h : m_renderers)
        if (engine::Renderer* r = h.Get()) r->MergePropertyBlock(block);
}
