// A rifle android shoots a ship system until it is out of play, turning first on anyone who shoots
// it meanwhile.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

struct ShipGridSquare;
class OnBoardSystemTarget;

class CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed : public CharacterInstructionBase {
public:
    CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed(CharacterAvatar* character, OnBoardSystemTarget* target);

    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    engine::Handle<OnBoardSystemTarget> m_currentTarget;
    ShipGridSquare* m_moveToGridSquare = nullptr;
    ShipGridSquare* m_targetsGridSquare = nullptr;

private:
    CharacterMovementController::WalkPath m_walkPath;
};
