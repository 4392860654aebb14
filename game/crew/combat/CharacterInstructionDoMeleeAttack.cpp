#include "game/crew/combat/CharacterInstructionDoMeleeAttack.h"

#include <utility>

#include "game/crew/appearance/CharacterAnimation.h"

CharacterInstructionDoMeleeAttack::CharacterInstructionDoMeleeAttack(CharacterAvatar* character, Callback onComplete,
                                                                     bool mirrorPunch)
    : CharacterInstructionAnimatedAttack(character, std::move(onComplete), {"Melee01"}, true),
      m_mirrorPunch(mirrorPunch) {}

InstructionBaseRunResult CharacterInstructionDoMeleeAttack::Run() {
    if (CharacterAnimation* animation = GetAnimation()) {
        if (m_mirrorPunch) animation->SetFlipped();
        if (!m_hasStarted) animation->SetAttackingMelee();
    }
    return m_isDone ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
}
