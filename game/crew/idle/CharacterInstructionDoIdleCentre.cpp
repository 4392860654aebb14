/*
 * Moves an idle character to the middle of the square it began on, keeping its facing. DoBegin
 * notes that square, and Run measures the remaining offset afresh each time until it is small
 * enough. If the character ends up on a different square, it stops there and does not go back.
 */
#include "game/crew/idle/CharacterInstructionDoIdleCentre.h"

#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionDoIdleCentre::CharacterInstructionDoIdleCentre(CharacterAvatar* avatar,
                                                                   OnBoardCombatShipTacticalGrid* grid)
    : CharacterInstructionBase(avatar), m_grid(grid) {}

OnBoardCombatShipTacticalGrid* CharacterInstructionDoIdleCentre::GetGrid() const {
    return m_grid ? m_grid : OnBoardCombatShipTacticalGrid::Instance();
}

void CharacterInstructionDoIdleCentre::DoBegin() {
    CharacterAvatar* self = GetAvatar();
    PositionConverter* pc = self ? self->GetPositionConverter() : nullptr;
    OnBoardCombatShipTacticalGrid* grid = GetGrid();
    // Without a grid, converter or square nothing is noted, and Run then finishes at once.
    if (ShipGridSquare* here = grid && pc ? grid->GetGridSquare(pc->GetShipLocalPosition()) : nullptr)
        m_startingSquare = here->GetPos();
}

InstructionBaseRunResult CharacterInstructionDoIdleCentre::Run() {
    CharacterAvatar* self = GetAvatar();
    PositionConverter* pc = self ? self->GetPositionConverter() : nullptr;
    CharacterMovementController* movement = self ? self->GetMovementController() : nullptr;
    OnBoardCombatShipTacticalGrid* grid = GetGrid();
    if (!m_startingSquare || !pc || !movement || !grid) return InstructionBaseRunResult::IsFinished;
    const engine::Vector3 here = pc->GetShipLocalPosition();
    ShipGridSquare* square = grid->GetGridSquare(here);
    if (!square || square->GetPos() != *m_startingSquare) return InstructionBaseRunResult::IsFinished;
    engine::Vector3 offset = square->m_shipLocalCentrePosition - here;
    // Height is ignored: an offset of (0.3, 0.5, 0.4) becomes (0.3, 0, 0.4), a distance of 0.5 and
    // a direction of (0.6, 0, 0.8).
    offset.y = 0.0f;
    if (offset.Magnitude() < c_centreThreshold) return InstructionBaseRunResult::IsFinished;
    // The current forward direction is passed along, so the character sidesteps without turning
    // towards the centre.
    movement->StrafeWalkInDirection(offset.Normalized(), pc->GetShipLocalFowardDirection());
    return InstructionBaseRunResult::IsStillRunning;
}
