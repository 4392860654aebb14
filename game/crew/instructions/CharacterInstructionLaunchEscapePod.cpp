/*
 * Run keeps its progress mostly in the pod's own state: the tick that finds the character seated
 * in a Normal pod ejects it, later ticks wait while the pod is PreppingLaunch, and any other state
 * ends the instruction. DoFinish and DoCancel both lower the controller's m_shouldEvacuate flag,
 * but only DoCancel stops the count-down itself, since Run has already dealt with it before a
 * finish.
 */
#include "game/crew/instructions/CharacterInstructionLaunchEscapePod.h"

#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/idle/CharacterInstructionEvacuate.h"
#include "game/ship/stations/IEscapePod.h"
#include "game/ship/stations/Station.h"

namespace {
CharacterInMissionController* ControllerOf(CharacterAvatar* c) { return c ? c->GetInMissionController() : nullptr; }
}  // namespace

CharacterInstructionLaunchEscapePod::CharacterInstructionLaunchEscapePod(CharacterAvatar* characterAvatar,
                                                                         Station* escapePod, bool isEvacuating,
                                                                         Station* returnToStation)
    : CharacterInstructionBase(characterAvatar),
      m_escapePod(escapePod),
      m_returnToStation(returnToStation),
      m_evacuating(isEvacuating) {}

InstructionBaseRunResult CharacterInstructionLaunchEscapePod::Run() {
    CharacterAvatar* self = GetAvatar();
    Station* station = m_escapePod.Get();
    auto* pod = dynamic_cast<IEscapePod*>(station);
    if (!self || !pod) return InstructionBaseRunResult::IsFinished;
    if (CharacterAnimation* animation = self->GetAnimation()) animation->SetAtStation();
    // The count-down can be started once per instruction. If the character is not seated here, or
    // the pod is already past Normal, control falls to the state test below.
    if (!m_startedEjection && pod->GetState() == IEscapePod::State::Normal && self->GetCurrentStation() == station) {
        pod->EjectPod();
        m_startedEjection = true;
        return InstructionBaseRunResult::IsStillRunning;
    }
    if (pod->GetState() != IEscapePod::State::PreppingLaunch) return InstructionBaseRunResult::IsFinished;
    CharacterInMissionController* controller = ControllerOf(self);
    // A launch that is no evacuation never looks at the flag. For an evacuation, a missing
    // controller counts the same as a lowered flag: the launch is called off.
    if (!m_evacuating || (controller && controller->m_shouldEvacuate)) return InstructionBaseRunResult::IsStillRunning;
    pod->CancelEjection();
    // Handing it to the in-mission controller as an order joins with the controller's orders.
    m_sendBackTo = CharacterInstructionEvacuate::GetReturnToStation(self, m_returnToStation.Get());
    return InstructionBaseRunResult::IsFinished;
}

void CharacterInstructionLaunchEscapePod::DoFinish() {
    if (CharacterInMissionController* controller = ControllerOf(GetAvatar())) controller->m_shouldEvacuate = false;
    // m_sendBackTo is filled only by a called-off evacuation in Run.
    CharacterInstructionEvacuate::SendBack(GetAvatar(), m_sendBackTo.Get());
}

void CharacterInstructionLaunchEscapePod::DoCancel() {
    if (auto* pod = dynamic_cast<IEscapePod*>(m_escapePod.Get())) pod->CancelEjection();
    if (CharacterInMissionController* controller = ControllerOf(GetAvatar())) controller->m_shouldEvacuate = false;
}
