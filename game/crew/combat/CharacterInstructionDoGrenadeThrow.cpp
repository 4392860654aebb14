#include "game/crew/combat/CharacterInstructionDoGrenadeThrow.h"

#include <utility>

#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/combat/CharacterGrenadeAttack.h"

CharacterInstructionDoGrenadeThrow::CharacterInstructionDoGrenadeThrow(CharacterGrenadeAttack* grenadeAttack,
                                                                       CharacterAvatar* character, Callback onComplete)
    : CharacterInstructionAnimatedAttack(character, std::move(onComplete), {"ThrowingGrenade"}, false),
      m_grenadeAttackTMP(grenadeAttack) {}

InstructionBaseRunResult CharacterInstructionDoGrenadeThrow::Run() {
    if (CharacterGrenadeAttack* attack = m_grenadeAttackTMP.Get()) attack->ThrowGrenade();
    return InstructionBaseRunResult::IsFinished;
}
