// A rifle burst: fires until started, done once every firing state entered has been left (it may
// blend from one firing state into another).
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/combat/CharacterInstructionAnimatedAttack.h"

class CharacterInstructionDoRifleAttack : public CharacterInstructionAnimatedAttack {
public:
    CharacterInstructionDoRifleAttack(CharacterAvatar* character, Callback onComplete);
    InstructionBaseRunResult Run() override;
    int m_isDone = 0;  // states entered minus states left

protected:
    void OnAttackStateEntered() override { ++m_isDone; }
    void OnAttackStateLeft() override { --m_isDone; }
};
