/*
 * Fires the carried rifle by requesting the animation until it starts, then counts firing states
 * in and out to find the end.
 */
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"

#include <string_view>
#include <utility>

#include "game/crew/appearance/CharacterAnimation.h"

namespace {
constexpr std::string_view kAttackStates[] = {"FireRifle", "HoldRifleFire", "HoldRifleFireZeroG"};
}  // namespace

CharacterInstructionDoRifleAttack::CharacterInstructionDoRifleAttack(CharacterAvatar* character, Callback onComplete)
    : CharacterInstructionAnimatedAttack(character, std::move(onComplete), kAttackStates, true) {}

InstructionBaseRunResult CharacterInstructionDoRifleAttack::Run() {
    if (!m_hasStarted)
        if (CharacterAnimation* animation = GetAnimation()) animation->SetFiring();
    // Entering "FireRifle" gives 1, blending into "HoldRifleFire" 2, leaving the first 1 and
    // leaving the second 0, which ends the burst.
    return m_hasStarted && m_isDone == 0 ? InstructionBaseRunResult::IsFinished
                                         : InstructionBaseRunResult::IsStillRunning;
}
