/*
 * Passes an on signal to each listed alarm in list order, within the calling signal; entries whose
 * alarm has gone are skipped, and an off does nothing.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismActivateAlarm.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamAlarm.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismActivateAlarm);

void AwayTeamMechanismActivateAlarm::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_alarms", m_alarms); }

void AwayTeamMechanismActivateAlarm::DoSwitchOn() {
    for (const auto& h : m_alarms)
        if (AwayTeamAlarm* alarm = h.Get()) alarm->TriggerAlarm();
}
