/*
 * Carries out a grenade throw as an instruction that hands the work to the grenade attack
 * component and ends in the same tick.
 */
#include "game/crew/combat/CharacterInstructionDoGrenadeThrow.h"

#include <string_view>
#include <utility>

#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/combat/CharacterGrenadeAttack.h"

namespace {
constexpr std::string_view kAttackStates[] = {"ThrowingGrenade"};
}  // namespace

CharacterInstructionDoGrenadeThrow::CharacterInstructionDoGrenadeThrow(CharacterGrenadeAttack* grenadeAttack,
                                                                       CharacterAvatar* character, Callback onComplete)
    : CharacterInstructionAnimatedAttack(character, std::move(onComplete), kAttackStates, false),
      m_grenadeAttackTMP(grenadeAttack) {}

// Does not wait for the "ThrowingGrenade" state as the punch waits for its own. It finishes even
// when the handle yields no grenade attack, so a missing component cannot block the runner.
InstructionBaseRunResult CharacterInstructionDoGrenadeThrow::Run() {
    if (CharacterGrenadeAttack* attack = m_grenadeAttackTMP.Get()) attack->ThrowGrenade();
    return InstructionBaseRunResult::IsFinished;
}
