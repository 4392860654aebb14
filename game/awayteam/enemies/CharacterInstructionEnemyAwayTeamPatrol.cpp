/*
 * Walks an enemy from node to node of the controller's patrol path, with a countdown between
 * nodes. DoBegin picks the starting node and takes an offset index from the path, and Release
 * hands that index back. Run looks for targets and alarms before anything else, so even a waiting
 * enemy reacts at once; it only ends itself then, leaving the controller to choose what follows.
 */
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamPatrol.h"

#include "engine/core/Time.h"
#include "game/awayteam/AwayTeamAlarm.h"
#include "game/awayteam/enemies/AwayTeamPatrolPath.h"
#include "game/awayteam/enemies/EnemyAwayTeamController.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"

CharacterInstructionEnemyAwayTeamPatrol::CharacterInstructionEnemyAwayTeamPatrol(
    CharacterAvatar* character, EnemyAwayTeamController* controller, float startWait,
    const engine::Vector3& startingPosition)
    : CharacterInstructionBase(character),
      m_controller(controller),
      m_waitTime(startWait),
      m_startingPosition(startingPosition) {}

void CharacterInstructionEnemyAwayTeamPatrol::DoBegin() {
    EnemyAwayTeamController* controller = m_controller.Get();
    CharacterAvatar* avatar = GetAvatar();
    if (!controller || !avatar) return;
    if (AwayTeamPatrolPath* path = controller->GetPatrolPath()) {
        // A negative result, meaning no nearest node, becomes node 0.
        m_currentPatrolIndex = std::max(0, path->GetNearestIndexDirectionalBias(controller->GetLocalPosition()));
        m_offsetIndex = path->RegisterPatrolIndex();
        m_heldFrom = path;
    }
    if (CharacterMovementController* movement = avatar->GetMovementController())
        movement->SetFixedSpeedMultiplier(controller->GetPatrolSpeed());
}

void CharacterInstructionEnemyAwayTeamPatrol::Release() {
    // The index is cleared after it is returned, so a second call cannot return it twice.
    if (AwayTeamPatrolPath* path = m_heldFrom.Get(); path && m_offsetIndex >= 0) path->ReturnPatrolIndex(m_offsetIndex);
    m_offsetIndex = -1;
    m_heldFrom = nullptr;
    if (CharacterAvatar* avatar = GetAvatar())
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->SetFixedSpeedMultiplier(1.0f);
}

InstructionBaseRunResult CharacterInstructionEnemyAwayTeamPatrol::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyAwayTeamPatrol::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    const EnemyAwayTeamController* controller = m_controller.Get();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!controller || !movement) return InstructionBaseRunResult::IsFinished;
    OnBoardTargetFinderFieldOfView* finder = controller->GetTargetFinder();
    if (finder) finder->UpdateTarget(deltaTime);
    AwayTeamAlarm* alarm = nullptr;
    // Only the yes or no matters here; the alarm found is dropped, and the controller searches
    // again when it chooses the next instruction.
    if ((finder && finder->GetCurrentTarget()) || controller->ShouldRespondToAlarms(alarm))
        return InstructionBaseRunResult::IsFinished;
    if (m_waitTime > 0.0f) {
        m_waitTime -= deltaTime;
        return InstructionBaseRunResult::IsStillRunning;
    }
    AwayTeamPatrolPath* path = controller->GetPatrolPath();
    const int nodes = path ? path->GetNumNodes() : 0;
    // Brings the index into range if the path has changed: with 4 nodes, 5 becomes 1 and -1
    // becomes 3.
    if (nodes > 0) m_currentPatrolIndex = ((m_currentPatrolIndex % nodes) + nodes) % nodes;
    const engine::Vector3 goal =
        nodes > 0 ? path->GetNodePosition(m_currentPatrolIndex) + path->GetOffset(m_offsetIndex) : m_startingPosition;
    movement->GetWalkPath(goal, m_cachedPath);
    // An invalid path counts as an arrival, so a node that cannot be reached does not hold up the
    // round.
    if (m_cachedPath.m_isValid) {
        movement->ResetJuggernautSpeed(c_patrolJuggernautSpeed);
        if (!movement->WalkTowardsWithThresholdIsFinished(&m_cachedPath, 0.25f, this, false))
            return InstructionBaseRunResult::IsStillRunning;
    }
    // Without nodes there is neither wait nor next node, so the goal stays the starting position
    // and each Run heads back to it.
    if (nodes > 0) {
        m_waitTime = path->GetWaitTimeForIndex(m_currentPatrolIndex);
        m_currentPatrolIndex = (m_currentPatrolIndex + 1) % nodes;
    }
    return InstructionBaseRunResult::IsStillRunning;
}
