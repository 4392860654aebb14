/*
 * Pushes one emissive colour to a list of lighting objects. On and off share the same loop and
 * differ just in the colour passed, and entries that resolve to nothing are skipped.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismSetLightingObjectEmissive.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamLightingObject.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismSetLightingObjectEmissive);

void AwayTeamMechanismSetLightingObjectEmissive::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_onColor", m_onColor);
    engine::Field(v, "m_offColor", m_offColor);
    engine::Field(v, "m_objects", m_objects);
}

void AwayTeamMechanismSetLightingObjectEmissive::Set(const engine::Color& colour) {
    for (const auto& h : m_objects)
        if (AwayTeamLightingObject* o = h.Get()) o->SetEmissiveColor(colour);
}
