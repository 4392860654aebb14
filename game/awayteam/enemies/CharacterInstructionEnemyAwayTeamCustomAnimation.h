// An away enemy idles in one of its custom animations until a target or an alarm calls it away.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

class EnemyAwayTeamController;

class CharacterInstructionEnemyAwayTeamCustomAnimation : public CharacterInstructionBase {
public:
    CharacterInstructionEnemyAwayTeamCustomAnimation(CharacterAvatar* character, EnemyAwayTeamController* controller,
                                                     int customAnimIndex);

    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override;

    engine::Handle<EnemyAwayTeamController> m_controller;
    int m_customAnimIndex = 0;
};
