/*
 * Turns each signal into a start, a stop or nothing on the linked timer, by the effect set for
 * that signal. Both go through Apply, which does nothing without a timer; by default an off leaves
 * the timer alone.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismForcedReturnTimer.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamForcedReturnTimer.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismForcedReturnTimer);

void AwayTeamMechanismForcedReturnTimer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_onSwitchOn", m_onSwitchOn);
    engine::Field(v, "m_onSwitchOff", m_onSwitchOff);
    engine::Field(v, "m_returnTimer", m_returnTimer);
}

void AwayTeamMechanismForcedReturnTimer::Apply(Effect effect) const {
    AwayTeamForcedReturnTimer* timer = m_returnTimer.Get();
    if (!timer) return;
    if (effect == Effect::StartTimer) timer->StartTimer();
    if (effect == Effect::StopTimer) timer->StopTimer();
}
