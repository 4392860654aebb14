/*
 * Pursues the one target it was constructed with: each Run checks the ending conditions, has
 * BoarderEngagement choose a square, strafes there and, on arrival, hands the attack to the
 * avatar's EnemyBoarderController. It never looks for a replacement, so losing the target finishes
 * the instruction.
 */
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackCustom.h"

#include "engine/core/GameObject.h"
#include "game/crew/boarders/BoarderEngagement.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionEnemyBoarderAttackCustom::CharacterInstructionEnemyBoarderAttackCustom(CharacterAvatar* character,
                                                                                           OnBoardTarget* target)
    : CharacterInstructionBase(character), m_target(target) {}

InstructionBaseRunResult CharacterInstructionEnemyBoarderAttackCustom::Run() {
    CharacterAvatar* avatar = GetAvatar();
    OnBoardTarget* target = m_target.Get();
    // A cap of zero, the default, means no limit. With a cap of 3, the third arrival raises the
    // count to 3 and the next call finishes.
    if (!avatar || !target || (m_maxAttacks > 0 && m_currentAttacks >= m_maxAttacks))
        return InstructionBaseRunResult::IsFinished;
    const CharacterHealthState* health = target->GetHealthState();
    // Any state other than Normal ends the pursuit. A target with no health state is not stopped
    // by this check, so only its loss or the cap does that.
    if (health && health->GetCurrentState() != CharacterHealthState::CharacterState::Normal)
        return InstructionBaseRunResult::IsFinished;

    // The walk below reads the chosen square directly, so a failed choice has to return here; the
    // next call tries again.
    if (!BoarderEngagement::ChooseSquare(*avatar, *target, m_thisTargetShipGridSquare, m_previousTargetShipGridSquare))
        return InstructionBaseRunResult::IsStillRunning;
    const PositionConverter* pc = avatar->GetPositionConverter();
    const engine::Vector3 position = pc ? pc->GetShipLocalPosition() : engine::Vector3{};
    CharacterMovementController* movement = avatar->GetMovementController();
    const bool arrived =
        movement && movement->StrafeWalkRelativeToTarget(
                        &movement->GetWalkPath(m_thisTargetShipGridSquare->m_shipLocalCentrePosition, m_walkPath), 0.2f,
                        target->GetShipLocalPosition() - position, false, this);
    if (arrived) {
        // The count goes up with each arrival, before the controller is looked up, so the cap
        // limits attack attempts rather than hits.
        ++m_currentAttacks;
        if (EnemyBoarderController* controller = EnemyBoarderController::Of(avatar)) controller->QueueAttack(this);
    }
    return InstructionBaseRunResult::IsStillRunning;
}
