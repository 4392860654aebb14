// A punch: raises the melee trigger (mirrored when asked) until "Melee01" is entered, done once
// it is left.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/combat/CharacterInstructionAnimatedAttack.h"

class CharacterInstructionDoMeleeAttack : public CharacterInstructionAnimatedAttack {
public:
    CharacterInstructionDoMeleeAttack(CharacterAvatar* character, Callback onComplete, bool mirrorPunch);
    InstructionBaseRunResult Run() override;
    bool m_isDone = false;
    bool m_mirrorPunch = false;

protected:
    void OnAttackStateLeft() override { m_isDone = true; }
};
