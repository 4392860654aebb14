// An idle character standing off its square's centre sidesteps onto it, keeping its facing.
#pragma once

#include <optional>

#include "engine/math/Vector2Int.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

class OnBoardCombatShipTacticalGrid;

class CharacterInstructionDoIdleCentre : public CharacterInstructionBase {
public:
    static constexpr float c_centreThreshold = 0.2f;

    // Without a grid the scene's own is used.
    explicit CharacterInstructionDoIdleCentre(CharacterAvatar* avatar, OnBoardCombatShipTacticalGrid* grid = nullptr);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    InstructionBaseRunResult Run() override;

    std::optional<engine::Vector2Int> m_startingSquare;

private:
    OnBoardCombatShipTacticalGrid* GetGrid() const;
    OnBoardCombatShipTacticalGrid* m_grid = nullptr;
};
