/*
 * Alternates walks and pauses for as long as the instruction is in charge, as Run has no finishing
 * result. Each run takes the frame time off the pause; once that is below zero it takes a node,
 * queues a walk there as a sub-action and draws the next pause. The run after the walk clears the
 * flag and may play a sound.
 */
#include "game/crew/idle/CharacterInstructionDoReravidIdle.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/idle/BattleStationCrewIdleNavigation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"
#include "game/crew/boarders/EnemyBoarderVoiceAudio.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"

using engine::SharedRandom;

CharacterInstructionDoReravidIdle::CharacterInstructionDoReravidIdle(CharacterAvatar* avatar,
                                                                     BattleStationCrewIdleNavigation* idleInfo,
                                                                     NavMeshArea* navMeshArea,
                                                                     EnemyBoarderVoiceAudio* voiceAudio)
    : CharacterInstructionHomeBaseRoam(avatar, idleInfo, navMeshArea), m_voiceAudio(voiceAudio) {}

InstructionBaseRunResult CharacterInstructionDoReravidIdle::Run() {
    m_delayTime -= static_cast<float>(engine::Time::DeltaTime());
    // m_isPaused: a walk was queued, and this run comes as it has ended.
    if (m_isPaused) {
        // A draw above 0.75 comes up about one time in four. The flag is cleared whether or not a
        // sound plays, so each walk gets a single draw.
        if (SharedRandom::Value() > 0.75f)
            if (EnemyBoarderVoiceAudio* voice = m_voiceAudio.Get()) voice->DoIdleAudio();
        m_isPaused = false;
    }
    if (m_delayTime >= 0.0f) return InstructionBaseRunResult::IsStillRunning;
    CharacterAvatar* self = GetAvatar();
    InstructionRunner* runner = self ? self->GetInstructionRunner() : nullptr;
    if (!m_idleInfo || !runner) return InstructionBaseRunResult::IsStillRunning;
    // With no free node nothing is queued, no pause is drawn and the next tick tries again.
    if (!TakeNextNode()) return InstructionBaseRunResult::IsStillRunning;
    runner->QueueSubAction(
        MakeInstruction<CharacterInstructionWalkToLocation>(self, *m_currentWalkNode, m_navMeshArea, false), this);
    // Drawn as the walk is queued but counted down only in Run, so the walk's own length does not
    // eat into the standing time.
    m_delayTime = SharedRandom::Range(1.5f, 2.5f);
    m_isPaused = true;
    return InstructionBaseRunResult::IsStillRunning;
}
