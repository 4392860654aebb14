/*
 * Adds up the time the ship spends in the area and derives the rest from it. Check moves that time
 * and sets the started and failed flags; the state and the shown timer are worked out on request
 * from what is left of the duration.
 */
#include "game/missions/objectives/MissionObjectiveDefendAreaTimer.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/objectives/ObjectiveQueries.h"

VX_REGISTER_COMPONENT(MissionObjectiveDefendAreaTimer);

void MissionObjectiveDefendAreaTimer::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_areaToDefend", m_areaToDefend);
    engine::Field(v, "m_counterDuration", m_counterDuration);
}

void MissionObjectiveDefendAreaTimer::RunUpdateCheck() { Check(static_cast<float>(engine::Time::FixedDeltaTime())); }

void MissionObjectiveDefendAreaTimer::Check(float dt) {
    if (ObjectiveQueries::ShipIsIn(m_areaToDefend)) {
        m_hasTimerStarted = true;
        // It runs on below 0: the state, not the timer, says when it is done.
        if (!m_hasFailed) m_timeInArea += dt;
    } else if (m_hasTimerStarted && Countdown() > 0.0f) {
        // Nothing clears this flag, and it also stops the time above, so the timer stays at the
        // value it had on failure.
        m_hasFailed = true;
    }
}

MissionObjectiveState MissionObjectiveDefendAreaTimer::GetCurrentObjectiveStateInternal() const {
    if (m_hasFailed) return MissionObjectiveState::Failed;
    // Without the started flag, a duration of 0 would read as complete before the ship had ever
    // arrived.
    if (m_hasTimerStarted && Countdown() <= 0.0f) return MissionObjectiveState::Complete;
    return MissionObjectiveState::InProgress;
}

int32_t MissionObjectiveDefendAreaTimer::GetTimer() const { return static_cast<int32_t>(std::floor(Countdown())); }

ProcessedStringPtr MissionObjectiveDefendAreaTimer::GetText() const { return ObjectiveQueries::Text(c_textKey); }

void MissionObjectiveDefendAreaTimer::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(m_areaToDefend != nullptr, "m_areaToDefend", problems);
}
