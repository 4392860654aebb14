/*
 * On and off signals both end in Set, which differs only in the material it is handed.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismChangeMaterial.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismChangeMaterial);

void AwayTeamMechanismChangeMaterial::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_onMaterial", m_onMaterial);
    engine::Field(v, "m_offMaterial", m_offMaterial);
    engine::Field(v, "m_renderers", m_renderers);
}

// Renderers that have gone are skipped. The material is passed on unchecked, so one left unset
// reaches them as null.
void AwayTeamMechanismChangeMaterial::Set(engine::Material* material) {
    for (const auto& h : m_renderers)
        if (engine::Renderer* r = h.Get()) r->SetSharedMaterial(material);
}
