// A boarder shoots a ship system (given, or picked at random: sometimes only conduits, sometimes the
// nearest) from a square in its room that sees it, optionally only so many times.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

struct ShipGridSquare;
class OnBoardSystemTarget;

class CharacterInstructionEnemyBoarderAttackSystem : public CharacterInstructionBase {
public:
    // maxAttacks 0: no limit; no target: it picks its own.
    CharacterInstructionEnemyBoarderAttackSystem(CharacterAvatar* character, int maxAttacks,
                                                 OnBoardSystemTarget* target);

    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override;

    static OnBoardSystemTarget* PickTarget(const CharacterAvatar& character);

    engine::Handle<OnBoardSystemTarget> m_currentTarget;
    ShipGridSquare* m_targetsGridSquare = nullptr;
    int m_maxAttacks = 0;
    int m_currentAttacks = 0;

private:
    CharacterMovementController::WalkPath m_walkPath;
};
