// Throws at once and finishes at its first tick.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/combat/CharacterInstructionAnimatedAttack.h"

class CharacterGrenadeAttack;

class CharacterInstructionDoGrenadeThrow : public CharacterInstructionAnimatedAttack {
public:
    CharacterInstructionDoGrenadeThrow(CharacterGrenadeAttack* grenadeAttack, CharacterAvatar* character,
                                       Callback onComplete);
    InstructionBaseRunResult Run() override;
    // Held as a handle and resolved only when Run throws, because the component belongs to a game
    // object whose lifetime this instruction does not control.
    engine::Handle<CharacterGrenadeAttack> m_grenadeAttackTMP;
    bool m_isDone = false;

protected:
    void OnAttackStateLeft() override { m_isDone = true; }
};
