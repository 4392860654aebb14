/*
 * Fires the holstered pistol once by requesting the animation until a firing state is entered,
 * then waiting until the count of entered states is back to zero.
 */
#include "game/crew/combat/CharacterInstructionDoPhasePistolAttack.h"

#include <string_view>
#include <utility>

#include "game/crew/appearance/CharacterAnimation.h"

namespace {
constexpr std::string_view kAttackStates[] = {"HolsterItemFire", "HolsterItemFireZeroG"};
}  // namespace

CharacterInstructionDoPhasePistolAttack::CharacterInstructionDoPhasePistolAttack(CharacterAvatar* character,
                                                                                 Callback onComplete)
    : CharacterInstructionAnimatedAttack(character, std::move(onComplete), kAttackStates, true) {}

InstructionBaseRunResult CharacterInstructionDoPhasePistolAttack::Run() {
    if (CharacterAnimation* animation = GetAnimation()) {
        animation->SetIsHoldingHolsterItem();
        if (!m_hasStarted) animation->SetFiringHolster();
    }
    // The count is also 0 before the shot begins, so m_hasStarted is needed to keep the first tick
    // from finishing at once.
    return m_hasStarted && m_isDone == 0 ? InstructionBaseRunResult::IsFinished
                                         : InstructionBaseRunResult::IsStillRunning;
}
