#include "game/awayteam/AwayTeamLightingObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

VX_REGISTER_COMPONENT(AwayTeamLightingObject);

void AwayTeamLightingObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_renderers", m_renderers);
    engine::Field(v, "m_useEmissiveColorNonRoomStart", m_useEmissiveColorNonRoomStart);
    engine::Field(v, "m_emissiveColorNonRoomStart", m_emissiveColorNonRoomStart);
}

void AwayTeamLightingObject::Awake() {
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
