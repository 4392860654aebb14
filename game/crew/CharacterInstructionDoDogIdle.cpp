/*
 * Runs the dog's roaming as a loop that never reports an end: count down the pause, give back the
 * last node, roll for a sniff and the next pause, then queue a walk to a new node as a sub-action.
 * The node is borrowed from the idle navigation, so it goes back before another is taken, and also
 * on cancel.
 */
#include "game/crew/CharacterInstructionDoDogIdle.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/BattleStationCrewIdleNavigation.h"
#include "game/crew/CharacterAvatar.h"
#include "game/crew/CharacterInstructionWalkToLocationDogSniff.h"
#include "game/frame/core/InstructionRunner.h"

using engine::SharedRandom;

CharacterInstructionDoDogIdle::CharacterInstructionDoDogIdle(CharacterAvatar* avatar,
                                                             BattleStationCrewIdleNavigation* idleInfo,
                                                             NavMeshArea* navMeshArea)
    : CharacterInstructionBase(avatar), m_idleInfo(idleInfo), m_navMeshArea(navMeshArea) {}

// Clearing the node makes a second call do nothing, so no node is returned twice. When the
// navigation is gone, the node is just forgotten.
void CharacterInstructionDoDogIdle::GiveBackNode() {
    if (!m_currentWalkNode) return;
    if (BattleStationCrewIdleNavigation* idle = m_idleInfo.Get()) idle->ReturnWalkNode(*m_currentWalkNode);
    m_currentWalkNode.reset();
}

InstructionBaseRunResult CharacterInstructionDoDogIdle::Run() {
    m_delayTime -= static_cast<float>(engine::Time::DeltaTime());
    if (m_delayTime >= 0.0f) return InstructionBaseRunResult::IsStillRunning;
    CharacterAvatar* self = GetAvatar();
    BattleStationCrewIdleNavigation* idle = m_idleInfo.Get();
    InstructionRunner* runner = self ? self->GetInstructionRunner() : nullptr;
    if (!idle || !runner) return InstructionBaseRunResult::IsStillRunning;
    GiveBackNode();
    const float sniffRoll = SharedRandom::Range(0.0f, 10.0f);
    // About half the rolls give a pause of 0.5 to 3 seconds. The others give -1, which is already
    // below the zero check above, so the next run does not wait.
    m_delayTime = SharedRandom::Range(0.0f, 10.0f) > 5.0f ? SharedRandom::Range(0.5f, 3.0f) : -1.0f;
    // With no free node nothing is queued and the next tick tries again.
    if ((m_currentWalkNode = idle->GetAvailableWalkNode()))
        runner->QueueSubAction(std::make_shared<CharacterInstructionWalkToLocationDogSniff>(
                                   self, *m_currentWalkNode, m_navMeshArea, false, sniffRoll > 5.0f),
                               this);
    return InstructionBaseRunResult::IsStillRunning;
}
