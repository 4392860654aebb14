// An idle character on a crowded square steps aside to a free neighbouring square.
#pragma once

#include <optional>

#include "engine/math/Vector2Int.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class OnBoardCombatShipTacticalGrid;
struct ShipGridSquare;

class CharacterInstructionDoIdleAvoid : public CharacterInstructionBase {
public:
    static constexpr float c_walkThreshold = 0.2f;

    // Without a grid the scene's own is used.
    explicit CharacterInstructionDoIdleAvoid(CharacterAvatar* avatar, OnBoardCombatShipTacticalGrid* grid = nullptr);

    bool CanCancel() override { return true; }
    void DoBegin() override { ChooseTarget(); }
    InstructionBaseRunResult Run() override;

    ShipGridSquare* GetTargetSquare() const;

    // By position: the grid's squares are its own and go with it.
    std::optional<engine::Vector2Int> m_target;

private:
    void ChooseTarget();
    OnBoardCombatShipTacticalGrid* GetGrid() const;

    OnBoardCombatShipTacticalGrid* m_grid = nullptr;
    CharacterMovementController::WalkPath m_walkPath;
};
