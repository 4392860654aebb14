/*
 * Heals the character with the medical kit it carries once the set time has passed. The kit is
 * looked up again on every run, so losing it midway ends the instruction without healing or using
 * a charge.
 */
#include "game/crew/health/CharacterInstructionHealSelf.h"

#include "engine/core/Time.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/equipment/CharacterCarriedItem.h"
#include "game/crew/health/CharacterHealthState.h"

CharacterInstructionHealSelf::CharacterInstructionHealSelf(CharacterAvatar* characterAvatar, float time)
    : CharacterInstructionBase(characterAvatar), m_timeToHeal(time) {}

InstructionBaseRunResult CharacterInstructionHealSelf::Run() {
    CharacterAvatar* self = GetAvatar();
    MedicalKit* kit = self ? CharacterCarriedItem::GetMedicalKit(*self) : nullptr;
    if (!kit) return InstructionBaseRunResult::IsFinished;
    if (CharacterAnimation* animation = self->GetAnimation()) animation->SetIsHealing();
    m_currentTime += static_cast<float>(engine::Time::DeltaTime());
    // Reaching the time exactly is not enough; it must be exceeded.
    if (m_currentTime <= m_timeToHeal) return InstructionBaseRunResult::IsStillRunning;
    if (CharacterHealthState* health = self->GetHealthState()) health->HealMedKit();
    kit->UseCharge();
    return InstructionBaseRunResult::IsFinished;
}
