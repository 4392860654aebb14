/*
 * Keeps a boarder shooting at one given ship system. The constructor looks up the system's own
 * grid square once, and that square's line-of-sight list supplies the places to shoot from. Run
 * then picks a free place in the system's room, walks there and asks the boarder's controller for
 * an attack on arrival. A fresh hit from another character first queues a sub-action against that
 * attacker. The instruction ends when the target stops being targetable or the boarder is no
 * longer aboard.
 */
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackCustom.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardSystemTarget.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"

namespace {
// Converts to the space used by the grid and by the avatar's ship-local position, so that the two
// can be subtracted to give a facing direction.
engine::Vector3 SystemLocalPosition(const OnBoardSystemTarget& target) {
    return PositionConverter::WorldToNavMeshPoint(target.GetGameObject().GetTransform().GetPosition());
}
}  // namespace

CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed::CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed(
    CharacterAvatar* character, OnBoardSystemTarget* target)
    : CharacterInstructionBase(character), m_currentTarget(target) {
    // Without a grid here the square stays null, and Run then waits without moving while the
    // target remains targetable.
    if (const OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance(); grid && target)
        m_targetsGridSquare = grid->GetGridSquare(SystemLocalPosition(*target));
}

InstructionBaseRunResult CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed::Run(float) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return InstructionBaseRunResult::IsFinished;
    InstructionRunner* runner = avatar->GetInstructionRunner();
    const CharacterHealthState* health = avatar->GetHealthState();
    // A hit counts for less than 0.1 seconds, so an old one does not pull the boarder off the
    // system. The attacker must also have a target component to be shot at.
    if (health && runner && health->GetTimeSinceOnBoardAttack() < 0.1f)
        if (CharacterAvatar* attacker = health->GetMostRecentDamageInfo().m_fromCharacter)
            if (OnBoardTarget* attackerTarget = attacker->GetSelfTarget())
                runner->QueueSubAction(
                    MakeInstruction<CharacterInstructionEnemyBoarderAttackCustom>(avatar, attackerTarget), this);

    CharacterMovementController* movement = avatar->GetMovementController();
    OnBoardSystemTarget* target = m_currentTarget.Get();
    if (!movement || !movement->IsOnBoardShip() || !target || !target->IsTargetable())
        return InstructionBaseRunResult::IsFinished;

    const OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance();
    const OnBoardTarget* self = avatar->GetSelfTarget();
    const PositionConverter* pc = avatar->GetPositionConverter();
    const engine::Vector3 position = pc ? pc->GetShipLocalPosition() : engine::Vector3{};
    // The chosen square is kept between frames, so the boarder does not wander between equally
    // good places. It is replaced once the grid reports it full.
    if (grid && m_targetsGridSquare && (!m_moveToGridSquare || grid->IsSquareFull(m_moveToGridSquare, self)))
        m_moveToGridSquare = grid->GetFreeSquareNearestMatchRoom(m_targetsGridSquare->m_lineOfSightToThisPositions,
                                                                 position, target->GetRoom());
    // With no free square the instruction stays alive and tries again on the next Run.
    if (!m_moveToGridSquare) return InstructionBaseRunResult::IsStillRunning;

    CharacterMovementController::WalkPath& path =
        movement->GetWalkPath(m_moveToGridSquare->m_shipLocalCentrePosition, target->GetNavMeshArea(), m_walkPath);
    const ShipGridSquare* own = self ? self->GetCurrentGridSquare() : nullptr;
    bool arrived = false;
    // Once its current square sees the system, the boarder strafes while facing it; until then it
    // walks along the path normally.
    if (own && grid->HasLineOfSight(m_targetsGridSquare, own))
        arrived =
            movement->StrafeWalkRelativeToTarget(&path, 0.2f, SystemLocalPosition(*target) - position, false, this);
    else
        arrived = movement->WalkTowardsWithThresholdIsFinished(&path, 0.2f, this, false);
    if (arrived)
        if (EnemyBoarderController* controller = EnemyBoarderController::Of(avatar)) controller->QueueAttack(this);
    return InstructionBaseRunResult::IsStillRunning;
}
