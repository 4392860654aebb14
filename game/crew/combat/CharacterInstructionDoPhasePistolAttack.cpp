#include "game/crew/combat/CharacterInstructionDoPhasePistolAttack.h"

#include <utility>

#include "game/crew/appearance/CharacterAnimation.h"

CharacterInstructionDoPhasePistolAttack::CharacterInstructionDoPhasePistolAttack(CharacterAvatar* character,
                                                                                 Callback onComplete)
    : CharacterInstructionAnimatedAttack(character, std::move(onComplete), {"HolsterItemFire", "HolsterItemFireZeroG"},
                                         true) {}

InstructionBaseRunResult CharacterInstructionDoPhasePistolAttack::Run() {
    if (CharacterAnimation* animation = GetAnimation()) {
        animation->SetIsHoldingHolsterItem();
        if (!m_hasStarted) animation->SetFiringHolster();
    }
    return m_hasStarted && m_isDone == 0 ? InstructionBaseRunResult::IsFinished
                                         : InstructionBaseRunResult::IsStillRunning;
}
