/*
 * Drives a boarder against the crew member its target finder currently holds. Run refreshes the
 * finder, lets BoarderEngagement choose a square, strafes there facing the target, and queues an
 * attack when it has arrived with line of sight. The chosen square and the last target persist
 * between calls, so a change of target can be told to the square choice. It finishes when the
 * attack limit is reached or the finder has no target.
 */
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/crew/boarders/BoarderEngagement.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionEnemyBoarderAttackTarget::CharacterInstructionEnemyBoarderAttackTarget(CharacterAvatar* character,
                                                                                           int maxAttacks)
    : CharacterInstructionBase(character), m_maxAttacks(maxAttacks) {}

InstructionBaseRunResult CharacterInstructionEnemyBoarderAttackTarget::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyBoarderAttackTarget::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return InstructionBaseRunResult::IsFinished;
    OnBoardTargetFinder* finder = avatar->GetTargetFinder();
    if (!finder) return InstructionBaseRunResult::IsFinished;
    finder->UpdateTarget(deltaTime);
    // The limit is tested before a new attack: with a limit of 2, two successful arrivals are
    // counted and the following Run finishes. Zero skips the test.
    if (m_maxAttacks > 0 && m_currentAttacks >= m_maxAttacks) return InstructionBaseRunResult::IsFinished;
    OnBoardTarget* target = finder->GetCurrentTarget();
    if (!target) return InstructionBaseRunResult::IsFinished;

    // The comparison must come before the assignment below, or a change of target would never be
    // noticed.
    const bool targetChanged = !(m_previousTarget == target);
    m_previousTarget = target;
    // When no square is chosen the boarder waits; past this point the square pointer is
    // dereferenced.
    if (!BoarderEngagement::ChooseSquare(*avatar, *target, m_thisTargetShipGridSquare, m_previousTargetShipGridSquare,
                                         targetChanged))
        return InstructionBaseRunResult::IsStillRunning;
    const PositionConverter* pc = avatar->GetPositionConverter();
    const engine::Vector3 position = pc ? pc->GetShipLocalPosition() : engine::Vector3{};
    CharacterMovementController* movement = avatar->GetMovementController();
    const engine::Vector3 face = target->GetShipLocalPosition() - position;
    const bool arrived =
        movement && movement->StrafeWalkRelativeToTarget(
                        &movement->GetWalkPath(m_thisTargetShipGridSquare->m_shipLocalCentrePosition, m_walkPath), 0.2f,
                        face, false, this);
    // Arrival without sight neither counts nor attacks, so the limit is spent on real chances to
    // shoot.
    if (arrived && finder->HasLineOfSight()) {
        ++m_currentAttacks;
        if (EnemyBoarderController* controller = EnemyBoarderController::Of(avatar)) controller->QueueAttack(this);
    }
    return InstructionBaseRunResult::IsStillRunning;
}
