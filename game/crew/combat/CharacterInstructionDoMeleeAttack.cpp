/*
 * Plays one punch by requesting the animation on each tick until it has started, then waiting for
 * the base class to report that the state was left.
 */
#include "game/crew/combat/CharacterInstructionDoMeleeAttack.h"

#include <string_view>
#include <utility>

#include "game/crew/appearance/CharacterAnimation.h"

namespace {
constexpr std::string_view kAttackStates[] = {"Melee01"};
}  // namespace

CharacterInstructionDoMeleeAttack::CharacterInstructionDoMeleeAttack(CharacterAvatar* character, Callback onComplete,
                                                                     bool mirrorPunch)
    : CharacterInstructionAnimatedAttack(character, std::move(onComplete), kAttackStates, true),
      m_mirrorPunch(mirrorPunch) {}

InstructionBaseRunResult CharacterInstructionDoMeleeAttack::Run() {
    if (CharacterAnimation* animation = GetAnimation()) {
        // The flip is requested on every tick, also after the punch has started, while the trigger
        // below stops once it has.
        if (m_mirrorPunch) animation->SetFlipped();
        if (!m_hasStarted) animation->SetAttackingMelee();
    }
    return m_isDone ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
}
