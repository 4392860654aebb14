/*
 * Sends one on signal to its outputs and swallows the rest; the flag is set first, so a signal
 * looping back finds it spent.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismTriggerOnce.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismTriggerOnce);

void AwayTeamMechanismTriggerOnce::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_connectedMechanisms", m_connectedMechanisms);
}

void AwayTeamMechanismTriggerOnce::DoSwitchOn() {
    if (m_hasTriggered) return;
    m_hasTriggered = true;
    SwitchOnAll(m_connectedMechanisms);
}
