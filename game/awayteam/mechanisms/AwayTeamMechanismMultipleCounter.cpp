#include "game/awayteam/mechanisms/AwayTeamMechanismMultipleCounter.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismMultipleCounter);

void AwayTeamMechanismMultipleCounter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mechanismsToFire", m_mechanismsToFire);
    engine::Field(v, "m_counterToHitForOn", m_counterToHitForOn);
}

// The flag is set before the outputs hear, so an on that comes back round finds it set.
void AwayTeamMechanismMultipleCounter::DoSwitchOn() {
    ++m_currentCounter;
    if (m_isOn || m_currentCounter < m_counterToHitForOn) return;
    m_isOn = true;
    SwitchOnAll(m_mechanismsToFire);
}

void AwayTeamMechanismMultipleCounter::DoSwitchOff() {
    --m_currentCounter;
    if (m_currentCounter >= m_counterToHitForOn || !m_isOn) return;
    SwitchOffAll(m_mechanismsToFire);
    m_isOn = false;
}
