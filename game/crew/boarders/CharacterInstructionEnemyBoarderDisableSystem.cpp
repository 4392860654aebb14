/*
 * Makes a boarder hold one player ship system disabled by hacking it. The constructor fixes the
 * target, Run walks to a free square with sight of it and, on arrival, disables the system and
 * starts the hack beam. Release undoes both effects and is shared by finishing, cancelling and the
 * runner being disabled, so a new way out must call it too.
 */
#include "game/crew/boarders/CharacterInstructionEnemyBoarderDisableSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/combat/CharacterHackBeamAttack.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardSystemTarget.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/ship/systems/IShipSystemHealth.h"
#include "game/ship/navigation/PositionConverter.h"

namespace {
engine::Vector3 SystemLocalPosition(const OnBoardSystemTarget& target) {
    return PositionConverter::WorldToNavMeshPoint(target.GetGameObject().GetTransform().GetPosition());
}
}  // namespace

CharacterInstructionEnemyBoarderDisableSystem::CharacterInstructionEnemyBoarderDisableSystem(CharacterAvatar* character)
    : CharacterInstructionBase(character) {
    const OnBoardTargetManager* manager = OnBoardTargetManager::Instance();
    if (!manager || !character) return;
    const engine::Vector3 position = character->GetGameObject().GetTransform().GetPosition();
    // The starting value is not a real distance: the empty target handle makes the first hackable
    // system win. After that a strictly smaller distance is needed, so distances 8, 5, 5 select
    // the second. If nothing can be hacked, the handle stays empty and the first Run finishes.
    float best = 0.0f;
    for (const auto& handle : manager->GetPlayerShipSystemTarget()) {
        OnBoardSystemTarget* t = handle.Get();
        if (!t || !t->CanHack()) continue;
        const float d = (t->GetGameObject().GetTransform().GetPosition() - position).Magnitude();
        if (!m_currentTarget || d < best) {
            m_currentTarget = t;
            best = d;
        }
    }
}

// The target handle may be empty by now, for instance if the system object is gone. The beam is
// therefore stopped separately, whether or not there is still a system to enable.
void CharacterInstructionEnemyBoarderDisableSystem::Release() {
    if (OnBoardSystemTarget* target = m_currentTarget.Get())
        if (IShipSystemHealth* health = target->GetSystemHealth()) health->SetDisabled(false);
    if (EnemyBoarderController* controller = EnemyBoarderController::Of(GetAvatar()))
        if (CharacterHackBeamAttack* beam = controller->GetHackBeam()) beam->StopHacking();
}

InstructionBaseRunResult CharacterInstructionEnemyBoarderDisableSystem::Run() {
    CharacterAvatar* avatar = GetAvatar();
    OnBoardSystemTarget* target = m_currentTarget.Get();
    if (!avatar || !target || !target->IsTargetable()) return InstructionBaseRunResult::IsFinished;
    const OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance();
    const OnBoardTarget* self = avatar->GetSelfTarget();
    // Candidates come from the squares that see the system, and nearness is measured from the
    // system's square, not from the boarder. A square already chosen is kept until it is full.
    if (grid && (!m_targetsGridSquare || grid->IsSquareFull(m_targetsGridSquare, self)))
        if (const ShipGridSquare* atTarget = grid->GetGridSquare(SystemLocalPosition(*target)))
            m_targetsGridSquare =
                grid->GetFreeSquareNearest(atTarget->m_lineOfSightToThisPositions, atTarget->m_shipLocalCentrePosition);
    if (!m_targetsGridSquare) return InstructionBaseRunResult::IsStillRunning;
    CharacterMovementController* movement = avatar->GetMovementController();
    const PositionConverter* pc = avatar->GetPositionConverter();
    const engine::Vector3 position = pc ? pc->GetShipLocalPosition() : engine::Vector3{};
    if (movement &&
        movement->StrafeWalkRelativeToTarget(&movement->GetWalkPath(m_targetsGridSquare->m_shipLocalCentrePosition,
                                                                    target->GetNavMeshArea(), m_walkPath),
                                             0.2f, SystemLocalPosition(*target) - position, false, this)) {
        // This repeats on each Run in which the boarder is in place, so the disabled state is
        // asserted again while the hack lasts.
        if (IShipSystemHealth* health = target->GetSystemHealth()) health->SetDisabled(true);
        if (EnemyBoarderController* controller = EnemyBoarderController::Of(avatar))
            if (CharacterHackBeamAttack* beam = controller->GetHackBeam())
                beam->StartHacking(target->GetHackBeamTransform());
    }
    return InstructionBaseRunResult::IsStillRunning;
}
