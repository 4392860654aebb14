/*
 * Picks the grid square a boarder engages from, keeping the choice in the caller's two reference
 * variables so that it holds from tick to tick until a reason to choose again appears.
 */
#include "game/crew/boarders/BoarderEngagement.h"

#include "engine/core/GameObject.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/ship/navigation/PositionConverter.h"

namespace BoarderEngagement {

ShipGridSquare* ChooseSquare(const CharacterAvatar& boarder, const OnBoardTarget& target, ShipGridSquare*& chosen,
                             ShipGridSquare*& previousTargetSquare, bool targetChanged) {
    const OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance();
    const OnBoardTarget* self = boarder.GetSelfTarget();
    const PositionConverter* pc = boarder.GetPositionConverter();
    const engine::Vector3 position = pc ? pc->GetShipLocalPosition() : engine::Vector3{};
    ShipGridSquare* targetSquare = target.GetCurrentGridSquare();
    if (grid && targetSquare &&
        (!chosen || grid->IsSquareFull(chosen, self) || targetSquare != previousTargetSquare || targetChanged))
        chosen = grid->GetFreeSquareNearest(targetSquare->m_lineOfSightToThisPositions, position);
    // Stored even when null, so a target that leaves the grid and returns to the same square
    // counts as moved.
    previousTargetSquare = targetSquare;
    if (chosen) return chosen;
    // Every firing square taken: wait in cover.
    if (grid && targetSquare) chosen = grid->GetFreeSquareNearest(targetSquare->m_goodCoverFromThisPositions, position);
    // The cover square stays in `chosen`, so the next call returns it unless one of the conditions
    // above forces a new choice.
    return nullptr;
}

}  // namespace BoarderEngagement
