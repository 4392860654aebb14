/*
 * Picks a cover square when constructed and walks to it when run. The choice is stored as grid
 * coordinates and turned back into a square on each run, and Run never draws another, even if the
 * enemy moves. An empty target, reached when there is no grid, enemy or free cover, makes the
 * first run finish.
 */
#include "game/crew/idle/CharacterInstructionDoRunAwayFromEnemy.h"

#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/ship/stations/Station.h"

CharacterInstructionDoRunAwayFromEnemy::CharacterInstructionDoRunAwayFromEnemy(CharacterAvatar* avatar,
                                                                               OnBoardTarget* enemy,
                                                                               OnBoardCombatShipTacticalGrid* grid)
    : CharacterInstructionBase(avatar), m_enemy(enemy), m_grid(grid) {
    OnBoardCombatShipTacticalGrid* g = GetGrid();
    ShipGridSquare* enemySquare = nullptr;
    if (g && enemy) {
        enemySquare = g->GetSquareOf(enemy);
        // An enemy the grid has no square for is placed by its ship-local position instead.
        if (!enemySquare) enemySquare = g->GetGridSquare(enemy->GetShipLocalPosition());
    }
    // The list belongs to the enemy's square: it names the positions that are well covered from
    // there. One of the free ones is taken at random, and with none free the target stays empty.
    if (ShipGridSquare* cover =
            enemySquare ? g->GetFreeSquareRandom(enemySquare->m_goodCoverFromThisPositions) : nullptr)
        m_target = cover->GetPos();
}

OnBoardCombatShipTacticalGrid* CharacterInstructionDoRunAwayFromEnemy::GetGrid() const {
    return m_grid ? m_grid : OnBoardCombatShipTacticalGrid::Instance();
}

ShipGridSquare* CharacterInstructionDoRunAwayFromEnemy::GetTargetSquare() const {
    OnBoardCombatShipTacticalGrid* grid = m_target ? GetGrid() : nullptr;
    return grid ? grid->GetGridSquare(m_target->x, m_target->y) : nullptr;
}

void CharacterInstructionDoRunAwayFromEnemy::DoBegin() {
    CharacterAvatar* self = GetAvatar();
    CharacterInMissionController* controller = self ? self->GetInMissionController() : nullptr;
    if (Station* station = controller ? controller->GetCurrentStation() : nullptr)
        controller->LeaveStation(station, false, false);
}

InstructionBaseRunResult CharacterInstructionDoRunAwayFromEnemy::Run() {
    CharacterAvatar* self = GetAvatar();
    ShipGridSquare* target = GetTargetSquare();
    CharacterMovementController* movement = self ? self->GetMovementController() : nullptr;
    // The enemy is held by a handle that reads as empty once its object is destroyed, so the run
    // ends on the next tick after that.
    if (!target || !m_enemy || !movement) return InstructionBaseRunResult::IsFinished;
    CharacterMovementController::WalkPath& path = movement->GetWalkPath(target->m_shipLocalCentrePosition, m_walkPath);
    // The walk's own arrival result decides the end, within 0.2 of the square's centre.
    return movement->WalkTowardsWithThresholdIsFinished(&path, c_walkThreshold, this, false)
               ? InstructionBaseRunResult::IsFinished
               : InstructionBaseRunResult::IsStillRunning;
}
