/*
 * Picks a random free square next to the character's own and walks there, choosing again if that
 * square fills up on the way. The target is stored as a grid position and looked up on each use,
 * so no square pointer is held between ticks. Without a target, a grid or a way to move, the
 * instruction simply finishes.
 */
#include "game/crew/idle/CharacterInstructionDoIdleAvoid.h"

#include "engine/core/GameObject.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionDoIdleAvoid::CharacterInstructionDoIdleAvoid(CharacterAvatar* avatar,
                                                                 OnBoardCombatShipTacticalGrid* grid)
    : CharacterInstructionBase(avatar), m_grid(grid) {}

OnBoardCombatShipTacticalGrid* CharacterInstructionDoIdleAvoid::GetGrid() const {
    return m_grid ? m_grid : OnBoardCombatShipTacticalGrid::Instance();
}

// Null both when no target is chosen and when no grid is available.
ShipGridSquare* CharacterInstructionDoIdleAvoid::GetTargetSquare() const {
    OnBoardCombatShipTacticalGrid* grid = m_target ? GetGrid() : nullptr;
    return grid ? grid->GetGridSquare(m_target->x, m_target->y) : nullptr;
}

// Starts from a clean state, so a failed choice leaves no target and a new one does not follow the
// old path.
void CharacterInstructionDoIdleAvoid::ChooseTarget() {
    m_target.reset();
    m_walkPath.Clear();
    CharacterAvatar* self = GetAvatar();
    OnBoardCombatShipTacticalGrid* grid = GetGrid();
    PositionConverter* pc = self ? self->GetPositionConverter() : nullptr;
    if (!grid || !pc) return;
    // The square the grid has for this character comes first; its actual position is the fallback.
    ShipGridSquare* here = grid->GetSquareOf(self->GetSelfTarget());
    if (!here) here = grid->GetGridSquare(pc->GetShipLocalPosition());
    if (ShipGridSquare* choice = here ? grid->FindRandomFreeAdjacent(here) : nullptr) m_target = choice->GetPos();
}

InstructionBaseRunResult CharacterInstructionDoIdleAvoid::Run() {
    CharacterAvatar* self = GetAvatar();
    OnBoardCombatShipTacticalGrid* grid = GetGrid();
    if (!self || !grid) return InstructionBaseRunResult::IsFinished;
    // If a character at (2,2) is heading for (3,2) and that fills up, another free neighbour is
    // drawn.
    if (ShipGridSquare* target = GetTargetSquare(); target && grid->IsSquareFull(target, self->GetSelfTarget()))
        ChooseTarget();
    // Looked up again, since ChooseTarget may have changed or cleared the target.
    ShipGridSquare* target = GetTargetSquare();
    CharacterMovementController* movement = self->GetMovementController();
    if (!target || !movement) return InstructionBaseRunResult::IsFinished;
    CharacterMovementController::WalkPath& path = movement->GetWalkPath(target->m_shipLocalCentrePosition, m_walkPath);
    return movement->WalkTowardsWithThresholdIsFinished(&path, c_walkThreshold, this, false)
               ? InstructionBaseRunResult::IsFinished
               : InstructionBaseRunResult::IsStillRunning;
}
