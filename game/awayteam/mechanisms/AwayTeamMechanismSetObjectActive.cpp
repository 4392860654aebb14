/*
 * Sets the active state of one linked game object straight from the signal; it keeps no state, so
 * a repeated signal sets the same value again.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismSetObjectActive.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismSetObjectActive);

void AwayTeamMechanismSetObjectActive::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hierarchy", m_hierarchy);
}

void AwayTeamMechanismSetObjectActive::Set(bool active) {
    if (engine::GameObject* o = m_hierarchy.Get()) o->SetActive(active);
}
