// A boarder turns on one given character (who shot it) until that character is down, optionally
// only so many attacks.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

struct ShipGridSquare;
class OnBoardTarget;

class CharacterInstructionEnemyBoarderAttackCustom : public CharacterInstructionBase {
public:
    CharacterInstructionEnemyBoarderAttackCustom(CharacterAvatar* character, OnBoardTarget* target);

    bool CanCancel() override { return true; }
    void SetMaxAttackCap(int cap) { m_maxAttacks = cap; }
    InstructionBaseRunResult Run() override;

    engine::Handle<OnBoardTarget> m_target;
    ShipGridSquare* m_previousTargetShipGridSquare = nullptr;
    ShipGridSquare* m_thisTargetShipGridSquare = nullptr;
    int m_maxAttacks = 0;
    int m_currentAttacks = 0;

private:
    CharacterMovementController::WalkPath m_walkPath;
};
