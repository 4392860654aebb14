/*
 * RunUpdateCheck watches the away mode and the enemy team's target list and latches what it sees
 * in flags; the state getter turns those flags into complete, failed or in progress. The clear
 * flag is never taken back, so enemies that turn up later do not reopen the objective.
 */
#include "game/awayteam/objects/MissionObjectiveAwayTeamDefeatEnemies.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/missions/objectives/ObjectiveQueries.h"

VX_REGISTER_COMPONENT(MissionObjectiveAwayTeamDefeatEnemies);

void MissionObjectiveAwayTeamDefeatEnemies::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_objectiveText", m_objectiveText);
    engine::Field(v, "m_doNotCompleteUntilInstructed", m_doNotCompleteUntilInstructed);
}

void MissionObjectiveAwayTeamDefeatEnemies::RunUpdateCheck() {
    const bool away = AwayTeamManager::IsAwayTeamMode();
    // Remembers that the mission has begun, so that not being away beforehand is not taken for a
    // return.
    if (away) m_awayTeamModeActivated = true;
    const OnBoardTargetManager* targets = OnBoardTargetManager::Instance();
    // Without a target manager there are no enemies to list, and the level counts as clear.
    const bool clear = !targets || targets->GetTargetsFor(OnBoardTarget::TargetTeam::EnemyTeam).empty();
    if (clear && away && (!m_doNotCompleteUntilInstructed || m_canComplete)) m_hasCleared = true;
}

MissionObjectiveState MissionObjectiveAwayTeamDefeatEnemies::GetCurrentObjectiveStateInternal() const {
    // Tested before the failure, so a team that leaves after clearing the level keeps its success.
    if (m_hasCleared) return MissionObjectiveState::Complete;
    if (m_awayTeamModeActivated && !AwayTeamManager::IsAwayTeamMode()) return MissionObjectiveState::Failed;
    return MissionObjectiveState::InProgress;
}

ProcessedStringPtr MissionObjectiveAwayTeamDefeatEnemies::GetText() const {
    if (!m_cachedText) m_cachedText = ObjectiveQueries::Text(m_objectiveText);
    return m_cachedText;
}

AreaData* MissionObjectiveAwayTeamDefeatEnemies::GetAssociatedArea() const { return ObjectiveQueries::CurrentArea(); }
