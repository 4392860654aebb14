/*
 * Compares the keyed colour with the last one sent on each tick of the update list, which it is on
 * only between OnEnable and OnDisable.
 */
#include "game/awayteam/AwayTeamAnimateEmissiveLighting.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamLightingObject.h"

VX_REGISTER_COMPONENT(AwayTeamAnimateEmissiveLighting);

void AwayTeamAnimateEmissiveLighting::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_object", m_object);
    engine::Field(v, "m_color", m_color);
}

void AwayTeamAnimateEmissiveLighting::OnEnable() { UpdateList::RegisterUpdate(this); }

void AwayTeamAnimateEmissiveLighting::OnDisable() { UpdateList::DeregisterUpdate(this); }

void AwayTeamAnimateEmissiveLighting::Tick() {
    if (m_color.r == m_previousColor.r && m_color.g == m_previousColor.g && m_color.b == m_previousColor.b &&
        m_color.a == m_previousColor.a)
        return;
    // Stored before the handle is checked, so a colour that arrives while there is no object
    // counts as sent.
    m_previousColor = m_color;
    if (AwayTeamLightingObject* object = m_object.Get()) object->SetEmissiveColor(m_color);
}
