/*
 * Waits m_delay seconds in a routine, then tells the linked objective that it may complete.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismSetClearEnemiesObjectiveCompletable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/awayteam/objects/MissionObjectiveAwayTeamDefeatEnemies.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismSetClearEnemiesObjectiveCompletable);

void AwayTeamMechanismSetClearEnemiesObjectiveCompletable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_delay", m_delay);
    engine::Field(v, "m_objective", m_objective);
}

engine::Routine AwayTeamMechanismSetClearEnemiesObjectiveCompletable::Allow() {
    float t = 0.0f;
    // Tested before the first frame wait, so a delay of 0 allows completion without waiting a
    // frame.
    while (t < m_delay) {
        co_await engine::NextFrame();
        t += static_cast<float>(engine::Time::DeltaTime());
    }
    // Resolved after the wait, since the objective may have gone meanwhile.
    if (MissionObjectiveAwayTeamDefeatEnemies* objective = m_objective.Get()) objective->SetCanComplete();
}
