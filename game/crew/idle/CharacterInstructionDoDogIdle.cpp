/*
 * Waits out a pause, then draws the next pause and a sniff roll and queues a walk to the node that
 * TakeNextNode picked. The new pause is counted down by later Runs, so it falls after the walk and
 * not before it.
 */
#include "game/crew/idle/CharacterInstructionDoDogIdle.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/idle/BattleStationCrewIdleNavigation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterInstructionWalkToLocationDogSniff.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"

using engine::SharedRandom;

InstructionBaseRunResult CharacterInstructionDoDogIdle::Run() {
    m_delayTime -= static_cast<float>(engine::Time::DeltaTime());
    // Exactly zero still waits; the delay has to drop below it.
    if (m_delayTime >= 0.0f) return InstructionBaseRunResult::IsStillRunning;
    CharacterAvatar* self = GetAvatar();
    InstructionRunner* runner = self ? self->GetInstructionRunner() : nullptr;
    if (!m_idleInfo || !runner) return InstructionBaseRunResult::IsStillRunning;
    const float sniffRoll = SharedRandom::Range(0.0f, 10.0f);
    // A roll of 7 sets a pause between 0.5 and 3, while a roll of 4 sets -1, which lets the next
    // Run go on without waiting.
    m_delayTime = SharedRandom::Range(0.0f, 10.0f) > 5.0f ? SharedRandom::Range(0.5f, 3.0f) : -1.0f;
    // With no free node nothing is queued and the next tick tries again.
    if (TakeNextNode())
        runner->QueueSubAction(MakeInstruction<CharacterInstructionWalkToLocationDogSniff>(
                                   self, *m_currentWalkNode, m_navMeshArea, false, sniffRoll > 5.0f),
                               this);
    return InstructionBaseRunResult::IsStillRunning;
}
