/*
 * Keeps an on or off state and sends its outputs the opposite signal at each accepted trigger.
 * Start can put it in the on state first.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismToggle.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismToggle);

void AwayTeamMechanismToggle::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_connectedMechanisms", m_connectedMechanisms);
    engine::Field(v, "m_startOnIncludingFireSwitch", m_startOnIncludingFireSwitch);
    engine::Field(v, "m_alsoToggleOnOff", m_alsoToggleOnOff);
    engine::Field(v, "m_onlyTriggerOnce", m_onlyTriggerOnce);
}

// Starting on is not a toggle: a once-only toggle may still flip once afterwards.
void AwayTeamMechanismToggle::Start() {
    if (!m_startOnIncludingFireSwitch) return;
    m_switchedOn = true;
    SwitchOnAll(m_connectedMechanisms);
}

void AwayTeamMechanismToggle::Trigger() {
    if (m_onlyTriggerOnce && m_everTriggered) return;
    m_everTriggered = true;
    const bool wasOn = m_switchedOn;
    // Both flags are updated before the outputs are told, so a signal that comes back through a
    // loop meets the new state, not the old one.
    m_switchedOn = !wasOn;
    if (wasOn)
        SwitchOffAll(m_connectedMechanisms);
    else
        SwitchOnAll(m_connectedMechanisms);
}
