/*
 * Decides whether enough crew are left for an away team by counting the spawned crew each time the
 * state is asked for. Once away team mode has been seen, a flag latches the objective as complete
 * and the count no longer matters. The area and text come from the shared objective queries.
 */
#include "game/missions/objectives/MissionObjectiveSurviveUntilAwayTeam.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/objectives/ObjectiveQueries.h"

VX_REGISTER_COMPONENT(MissionObjectiveSurviveUntilAwayTeam);

void MissionObjectiveSurviveUntilAwayTeam::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_objectiveText", m_objectiveText);
}

AreaData* MissionObjectiveSurviveUntilAwayTeam::GetAssociatedArea() const {
    return ObjectiveQueries::MissionTargetArea();
}

ProcessedStringPtr MissionObjectiveSurviveUntilAwayTeam::GetText() const {
    return ObjectiveQueries::Text(m_objectiveText);
}

int MissionObjectiveSurviveUntilAwayTeam::CountAliveCrew() {
    const ContextControl* hub = ContextControl::Instance();
    const CrewSpawner* spawner = hub ? hub->GetCrewSpawner() : nullptr;
    // Without a hub or spawner the count is 0, which is below the minimum and reads as failed
    // unless the away team has already gone.
    if (!spawner) return 0;
    int alive = 0;
    for (const auto& handle : spawner->GetSpawnedCrew()) {
        const CharacterAvatar* avatar = handle.Get();
        if (!avatar) continue;
        const CharacterHealthState* health = avatar->GetHealthState();
        // Only a known dead state excludes a crew member here; one without a health state goes on
        // to the position check.
        if (health && health->GetCurrentState() == CharacterHealthState::CharacterState::Dead) continue;
        const CharacterMovementController* movement = avatar->GetMovementController();
        if (!movement) continue;
        if (movement->IsOnBoardShip() ||
            movement->GetCurrentMovementMode() == CharacterMovementController::MovementMode::ExternalLandableStation)
            ++alive;
    }
    return alive;
}

MissionObjectiveState MissionObjectiveSurviveUntilAwayTeam::GetCurrentObjectiveStateInternal() const {
    // Checked before the count because crew who leave the ship stop counting: with 5 crew and 3 of
    // them out, the count could be 2 and would otherwise fail the objective.
    if (AwayTeamModeState::IsAwayTeamMode()) m_didAwayTeam = true;
    if (m_didAwayTeam) return MissionObjectiveState::Complete;
    return CountAliveCrew() < c_minimumCrew ? MissionObjectiveState::Failed : MissionObjectiveState::InProgress;
}
