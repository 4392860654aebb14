#include "game/crew/boarders/CharacterInstructionEnemyAndroidBoarderAttackSearch.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackTarget.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/boarders/EnemyBoarderVoiceAudio.h"
#include "game/crew/targeting/OnBoardSystemTarget.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/frame/core/InstructionRunner.h"

CharacterInstructionEnemyAndroidBoarderAttackSearch::CharacterInstructionEnemyAndroidBoarderAttackSearch(
    CharacterAvatar* character, EnemyBoarderVoiceAudio* voice)
    : CharacterInstructionBase(character), m_voiceAudio(voice) {}

void CharacterInstructionEnemyAndroidBoarderAttackSearch::DoBegin() {
    if (CharacterAvatar* avatar = GetAvatar())
        if (OnBoardTargetFinder* finder = avatar->GetTargetFinder()) finder->SetIgnoreSeated(false);
}

InstructionBaseRunResult CharacterInstructionEnemyAndroidBoarderAttackSearch::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyAndroidBoarderAttackSearch::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!movement || !movement->IsOnBoardShip()) return InstructionBaseRunResult::IsFinished;
    m_processingTime += deltaTime;
    if (m_processingTime < c_nextActionDelay) return InstructionBaseRunResult::IsStillRunning;
    m_processingTime = 0.0f;
    if (EnemyBoarderVoiceAudio* voice = m_voiceAudio.Get()) voice->DoIdleAudio();

    std::vector<OnBoardSystemTarget*> candidates;
    if (const OnBoardTargetManager* manager = OnBoardTargetManager::Instance())
        for (const auto& handle : manager->GetPlayerShipSystemTarget())
            if (OnBoardSystemTarget* t = handle.Get(); t && t->IsTargetable() && !t->IsReactor())
                candidates.push_back(t);
    InstructionRunner* runner = avatar->GetInstructionRunner();
    if (!runner) return InstructionBaseRunResult::IsStillRunning;
    if (!candidates.empty()) {
        OnBoardSystemTarget* pick = candidates[engine::SharedRandom::Range(0, static_cast<int>(candidates.size()))];
        runner->QueueSubAction(
            std::make_shared<CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed>(avatar, pick), this);
    } else {
        runner->QueueSubAction(std::make_shared<CharacterInstructionEnemyBoarderAttackTarget>(avatar, 3), this);
    }
    return InstructionBaseRunResult::IsStillRunning;
}
