/*
 * Passes on the opposite of its input, and only when the input changes. m_isOff holds the last
 * input, so a repeated on or off sends nothing.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismInvertSignal.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismInvertSignal);

void AwayTeamMechanismInvertSignal::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mechanismsToFire", m_mechanismsToFire);
    engine::Field(v, "m_setStatesOnStart", m_setStatesOnStart);
}

void AwayTeamMechanismInvertSignal::Start() {
    if (!m_setStatesOnStart) return;
    m_isOff = true;
    SwitchOnAll(m_mechanismsToFire);
}

void AwayTeamMechanismInvertSignal::DoSwitchOff() {
    // Cancels a priming that Start has yet to do, so it cannot override this signal.
    m_setStatesOnStart = false;
    if (m_isOff) return;
    SwitchOnAll(m_mechanismsToFire);
    m_isOff = true;
}

void AwayTeamMechanismInvertSignal::DoSwitchOn() {
    m_setStatesOnStart = false;
    if (!m_isOff) return;
    SwitchOffAll(m_mechanismsToFire);
    m_isOff = false;
}
