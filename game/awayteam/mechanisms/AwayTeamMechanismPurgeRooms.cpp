/*
 * Passes an on signal to the linked environmental control as a purge request; when the handle
 * resolves to nothing, the signal has no effect.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismPurgeRooms.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamEnvironmentalControl.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismPurgeRooms);

void AwayTeamMechanismPurgeRooms::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_toControl", m_toControl); }

void AwayTeamMechanismPurgeRooms::DoSwitchOn() {
    if (AwayTeamEnvironmentalControl* control = m_toControl.Get()) control->DoEnvironmentalPurge();
}
