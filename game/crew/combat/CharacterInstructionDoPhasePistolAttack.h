// The holster pistol's shot: as the rifle, holding the pistol pose every tick.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/combat/CharacterInstructionAnimatedAttack.h"

class CharacterInstructionDoPhasePistolAttack : public CharacterInstructionAnimatedAttack {
public:
    CharacterInstructionDoPhasePistolAttack(CharacterAvatar* character, Callback onComplete);
    InstructionBaseRunResult Run() override;
    int m_isDone = 0;

protected:
    void OnAttackStateEntered() override { ++m_isDone; }
    void OnAttackStateLeft() override { --m_isDone; }
};
