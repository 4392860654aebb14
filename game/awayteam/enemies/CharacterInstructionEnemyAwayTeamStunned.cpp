/*
 * Keeps a character staggered for a set time. DoBegin posts the stun sound once on the voice
 * object, then Run counts the time down and finishes when it drops below zero.
 */
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamStunned.h"

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"

CharacterInstructionEnemyAwayTeamStunned::CharacterInstructionEnemyAwayTeamStunned(CharacterAvatar* character,
                                                                                   float stunTime,
                                                                                   engine::GameObject* voice)
    : CharacterInstructionBase(character), m_stunTime(stunTime), m_voice(voice) {}

void CharacterInstructionEnemyAwayTeamStunned::DoBegin() { engine::Audio::PostEvent(c_stunEvent, m_voice.Get()); }

InstructionBaseRunResult CharacterInstructionEnemyAwayTeamStunned::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyAwayTeamStunned::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return InstructionBaseRunResult::IsFinished;
    // Speed and stagger are set again on each Run, so that both hold for as long as the stun
    // lasts.
    if (CharacterMovementController* movement = avatar->GetMovementController()) movement->ResetJuggernautSpeed(0.0f);
    if (CharacterAnimation* animation = avatar->GetAnimation()) animation->SetStaggered();
    m_stunTime -= deltaTime;
    // Exactly zero still counts as stunned: 1.0 seconds in steps of 0.25 reaches 0 on the fourth
    // Run and finishes on the fifth.
    return m_stunTime < 0.0f ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
}
