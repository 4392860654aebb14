#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"

#include <utility>

#include "game/crew/appearance/CharacterAnimation.h"

CharacterInstructionDoRifleAttack::CharacterInstructionDoRifleAttack(CharacterAvatar* character, Callback onComplete)
    : CharacterInstructionAnimatedAttack(character, std::move(onComplete),
                                         {"FireRifle", "HoldRifleFire", "HoldRifleFireZeroG"}, true) {}

InstructionBaseRunResult CharacterInstructionDoRifleAttack::Run() {
    if (!m_hasStarted)
        if (CharacterAnimation* animation = GetAnimation()) animation->SetFiring();
    return m_hasStarted && m_isDone == 0 ? InstructionBaseRunResult::IsFinished
                                         : InstructionBaseRunResult::IsStillRunning;
}
