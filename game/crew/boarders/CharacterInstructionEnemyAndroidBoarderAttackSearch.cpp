/*
 * Works as a timed dispatcher: Run adds up frame time and, each time the delay has passed, queues
 * one sub-action on the avatar's InstructionRunner, passing itself along. It draws evenly among
 * the ship systems that can be targeted and are not the reactor, and falls back to an attack on
 * the crew when there are none. The instruction finishes only when the avatar, its movement
 * controller or its place aboard the ship is gone, so control keeps coming back here between
 * sub-actions.
 */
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
#include "game/frame/core/InstructionMemory.h"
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
    // The timer starts at the full delay, so the first call gets through at once: 1.5 plus a frame
    // of 0.02 is 1.52. After the reset below, later rounds wait the full 1.5 s.
    if (m_processingTime < c_nextActionDelay) return InstructionBaseRunResult::IsStillRunning;
    m_processingTime = 0.0f;
    if (EnemyBoarderVoiceAudio* voice = m_voiceAudio.Get()) voice->DoIdleAudio();

    // The candidates are counted, then the drawn one found again, rather than gathered in a list.
    const OnBoardTargetManager* manager = OnBoardTargetManager::Instance();
    // Both passes over the handles must use this same test, since the draw is an index into the
    // candidates that the first pass counted.
    const auto isCandidate = [](const OnBoardSystemTarget* t) { return t && t->IsTargetable() && !t->IsReactor(); };
    int candidates = 0;
    if (manager)
        for (const auto& handle : manager->GetPlayerShipSystemTarget())
            if (isCandidate(handle.Get())) ++candidates;
    InstructionRunner* runner = avatar->GetInstructionRunner();
    if (!runner) return InstructionBaseRunResult::IsStillRunning;
    if (candidates > 0) {
        OnBoardSystemTarget* pick = nullptr;
        int drawn = engine::SharedRandom::Range(0, candidates);
        // Only candidates use up the draw, because && skips the decrement for the others. With
        // three candidates and drawn at 1, the first compares 1 and lowers it to 0, then the
        // second compares 0 and is picked.
        for (const auto& handle : manager->GetPlayerShipSystemTarget())
            if (OnBoardSystemTarget* t = handle.Get(); isCandidate(t) && drawn-- == 0) {
                pick = t;
                break;
            }
        runner->QueueSubAction(
            MakeInstruction<CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed>(avatar, pick), this);
    } else {
        runner->QueueSubAction(MakeInstruction<CharacterInstructionEnemyBoarderAttackTarget>(avatar, 3), this);
    }
    return InstructionBaseRunResult::IsStillRunning;
}
