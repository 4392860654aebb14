// A passenger runs from an enemy to a free square that gives good cover from where the enemy
// stands, leaving its seat first; it stops on arrival or once the enemy is gone.
#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/math/Vector2Int.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class OnBoardCombatShipTacticalGrid;
class OnBoardTarget;
struct ShipGridSquare;

class CharacterInstructionDoRunAwayFromEnemy : public CharacterInstructionBase {
public:
    static constexpr float c_walkThreshold = 0.2f;

    // The square is chosen at once. Without a grid the scene's own is used.
    CharacterInstructionDoRunAwayFromEnemy(CharacterAvatar* avatar, OnBoardTarget* enemy,
                                           OnBoardCombatShipTacticalGrid* grid = nullptr);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    InstructionBaseRunResult Run() override;

    ShipGridSquare* GetTargetSquare() const;

    std::optional<engine::Vector2Int> m_target;
    engine::Handle<OnBoardTarget> m_enemy;

private:
    OnBoardCombatShipTacticalGrid* GetGrid() const;
    OnBoardCombatShipTacticalGrid* m_grid = nullptr;
    CharacterMovementController::WalkPath m_walkPath;
};
