/*
 * Plays a list of timed steps, each switching some mechanisms on and then others off. DoSwitchOn
 * decides whether a run may start, and Run walks the steps as a coroutine, queueing behind an
 * earlier run through m_isRunning.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismSequence.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/awayteam/AwayTeamManager.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismSequence);

void AwayTeamMechanismSequence::AwayTeamMechanismSequenceStep::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_preDelay", m_preDelay);
    engine::Field(v, "m_mechanismsOn", m_mechanismsOn);
    engine::Field(v, "m_mechanismsOff", m_mechanismsOff);
}

void AwayTeamMechanismSequence::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_steps", m_steps);
    engine::Field(v, "m_enforceSequential", m_enforceSequential);
    engine::Field(v, "m_enforceOneRunOnly", m_enforceOneRunOnly);
}

// Steps before the first delay go out within the calling signal; the rest come from a later frame.
void AwayTeamMechanismSequence::GetLinks(std::vector<AwayTeamMechanismLink>& out) const {
    bool waited = false;
    for (const AwayTeamMechanismSequenceStep& step : m_steps) {
        // Once set, the flag stays set: with delays 0, 1, 0 the first step counts as immediate and
        // the other two do not.
        waited = waited || step.m_preDelay > 0.0f;
        Collect(step.m_mechanismsOn, out, !waited);
        Collect(step.m_mechanismsOff, out, !waited);
    }
}

void AwayTeamMechanismSequence::DoSwitchOn() {
    if (m_hasFired) return;
    // Marked before the routine starts, so an output that signals back here cannot start another
    // run.
    if (m_enforceOneRunOnly) m_hasFired = true;
    StartRoutine(Run());
}

engine::Routine AwayTeamMechanismSequence::Run() {
    while (m_enforceSequential && m_isRunning) co_await engine::NextFrame();
    // Nothing suspends between the loop's last test and this line, so waiting runs get through one
    // at a time.
    m_isRunning = true;
    // Steps by index: the record holds the lists, and a step's signals may not reshape it.
    for (size_t i = 0; i < m_steps.size(); ++i) {
        if (m_steps[i].m_preDelay > 0.0f) {
            AwayTeamManager* manager = AwayTeamManager::Instance();
            if (manager)
                co_await manager->WaitForSecondsUnpaused(m_steps[i].m_preDelay);
            else
                co_await engine::WaitSeconds(m_steps[i].m_preDelay);
        }
        SwitchOnAll(m_steps[i].m_mechanismsOn);
        SwitchOffAll(m_steps[i].m_mechanismsOff);
    }
    m_isRunning = false;
}
