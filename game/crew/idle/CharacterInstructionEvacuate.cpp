/*
 * Takes a character to an escape pod under a contract, boards it and queues the launch. The
 * constructor makes the first contract; each run then renews it if needed, checks whether the
 * evacuation still stands, walks, and once near starts or pumps the interaction. The controller's
 * evacuation flag is shared state: clearing it elsewhere calls this off, and the instruction
 * clears it itself when no pod is to be had or when it is cancelled before boarding began. The way
 * back to the old post is noted in Run and ordered in DoFinish.
 */
#include "game/crew/idle/CharacterInstructionEvacuate.h"

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/instructions/CharacterInstructionLaunchEscapePod.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/stations/IEscapePod.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"

namespace {
ShipStations* CurrentStations() {
    ShipSystems* systems = PositionConverter::GetShipSystems();
    return systems ? systems->GetShipStations() : nullptr;
}
CharacterInMissionController* ControllerOf(CharacterAvatar* c) { return c ? c->GetInMissionController() : nullptr; }
}  // namespace

CharacterInstructionEvacuate::CharacterInstructionEvacuate(CharacterAvatar* characterAvatar, Station* escapePod)
    : CharacterInstructionBase(characterAvatar), m_escapePod(escapePod) {
    MakeContract(escapePod);
}

Station* CharacterInstructionEvacuate::GetFreeEscapePod(CharacterAvatar* character) {
    ShipStations* stations = CurrentStations();
    if (!character || !stations) return nullptr;
    const engine::Vector3 here = character->GetTransform().GetPosition();
    Station* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& handle : stations->GetEscapePodStations()) {
        Station* pod = handle.Get();
        auto* escapePod = dynamic_cast<IEscapePod*>(pod);
        // The cast gives null for an emptied handle as well as for a station that is no pod, so
        // this one test covers both before the pod is used. Any contract rules a pod out, whoever
        // holds it.
        if (!escapePod || escapePod->GetState() != IEscapePod::State::Normal || pod->GetNumCurrentContracts() > 0 ||
            !pod->GetInteraction(character))
            continue;
        const float d = (pod->GetTransform().GetPosition() - here).Magnitude();
        if (!best || d < bestDistance) {
            best = pod;
            bestDistance = d;
        }
    }
    return best;
}

Station* CharacterInstructionEvacuate::GetReturnToStation(CharacterAvatar* character, Station* previous) {
    // The station must be free of contracts, so a post that someone else has reserved meanwhile is
    // not taken back.
    if (!character || !previous || previous->GetNumCurrentContracts() > 0 || !previous->GetInteraction(character))
        return nullptr;
    return previous;
}

void CharacterInstructionEvacuate::SendBack(CharacterAvatar* character, Station* station) {
    CharacterInMissionController* controller = character ? character->GetInMissionController() : nullptr;
    // The seat is asked for again here, since the station was chosen earlier, in Run, and may no
    // longer offer one.
    const InteractiveItem::InteractionOption* option =
        station && controller ? station->GetInteraction(character) : nullptr;
    if (option) controller->GiveInteractionOrder(station->CreateContract(character, *option));
}

void CharacterInstructionEvacuate::MakeContract(Station* pod) {
    // Dropping the old contract first means that a missing pod or a pod without an option leaves
    // no contract at all, which Run takes as nowhere to go.
    m_contract.reset();
    m_escapePod = pod;
    CharacterAvatar* self = GetAvatar();
    if (!pod || !self) return;
    if (const InteractiveItem::InteractionOption* option = pod->GetInteraction(self))
        m_contract = pod->CreateContract(self, *option);
}

// Tells the item but keeps the pointer; the callers reset or replace it afterwards.
void CharacterInstructionEvacuate::CancelCurrentContract() {
    if (!m_contract) return;
    if (InteractiveItem* item = m_contract->m_forItem.Get()) item->CancelContract(*m_contract);
}

void CharacterInstructionEvacuate::UpdateContract() {
    InteractiveItem* item = m_contract ? m_contract->m_forItem.Get() : nullptr;
    // The contract stays only if its item still exists, it has not been cancelled and the item
    // still finds it valid. Failing any one of these moves the character to another pod.
    if (item && !item->HasContractBeenCancelled(*m_contract) && item->IsContractStillValid(*m_contract)) return;
    CancelCurrentContract();
    // The new pod has to get StartContract before any pumping, and the old path leads to the wrong
    // place, so both are reset before the new contract is made.
    m_hasStartedInteraction = false;
    m_walkPath.Clear();
    MakeContract(GetFreeEscapePod(GetAvatar()));
}

bool CharacterInstructionEvacuate::DoWalk() {
    CharacterAvatar* self = GetAvatar();
    InteractiveItem* item = m_contract ? m_contract->m_forItem.Get() : nullptr;
    if (!self || !item) return false;
    // With no standing point, the item's own position and the general threshold of 0.2 are used
    // instead.
    InteractionPosition* position = item->GetInteractionStartPosition(self->GetTransform().GetPosition());
    const engine::Vector3 standWorld =
        position ? position->GetTransform().GetPosition() : item->GetTransform().GetPosition();
    const float nearness = position ? position->GetNearnessThreshold() : c_walkThreshold;
    // Nearness is measured in a straight line before the step is taken. The result of the step is
    // not used, so an arrival shows on the next run.
    if ((standWorld - self->GetTransform().GetPosition()).Magnitude() <= nearness) return true;
    if (CharacterMovementController* movement = self->GetMovementController()) {
        CharacterMovementController::WalkPath& path = movement->GetWalkPath(
            PositionConverter::WorldToNavMeshPoint(standWorld), m_contract->m_navMeshArea.Get(), m_walkPath);
        movement->WalkTowardsWithThresholdIsFinished(&path, c_walkThreshold, this, false);
    }
    return false;
}

InstructionBaseRunResult CharacterInstructionEvacuate::Run() {
    CharacterAvatar* self = GetAvatar();
    CharacterInMissionController* controller = ControllerOf(self);
    if (!self || !controller) return InstructionBaseRunResult::IsFinished;
    UpdateContract();

    if (!controller->m_shouldEvacuate) {
        // The previous station is known only through the contract, so it is read before the
        // contract is dropped.
        Station* previous = m_contract ? m_contract->m_previousStation.Get() : nullptr;
        CancelCurrentContract();
        m_contract.reset();
        // Handing it to the in-mission controller as an order joins with the controller's orders.
        m_sendBackTo = GetReturnToStation(self, previous);
        return InstructionBaseRunResult::IsFinished;
    }
    if (!m_contract) {
        // No pod could be reserved, so the evacuation is given up for this character and the flag
        // is lowered with it.
        controller->m_shouldEvacuate = false;
        return InstructionBaseRunResult::IsFinished;
    }
    if (!DoWalk()) return InstructionBaseRunResult::IsStillRunning;

    // DoWalk returns true only with a contract whose item exists, so neither needs another check
    // here.
    InteractiveItem* item = m_contract->m_forItem.Get();
    InteractionPosition* position = item->GetInteractionStartPosition(self->GetTransform().GetPosition());
    bool finished;
    // The first run near the pod starts the contract and later runs pump it. Either call may
    // report that boarding is complete, so a start that finishes at once needs no pump.
    if (!m_hasStartedInteraction) {
        m_hasStartedInteraction = true;
        finished = item->StartContract(*m_contract, position);
    } else {
        finished = item->PumpContract(*m_contract, position);
    }
    if (!finished) return InstructionBaseRunResult::IsStillRunning;
    // The handle is read again because the item may have gone during the call above; then there is
    // nothing to finish and no launch is queued.
    if (m_contract->m_forItem.Get()) {
        // Read before the contract is finished and reset, as the launch instruction needs to know
        // the former post.
        Station* previous = m_contract->m_previousStation.Get();
        item->FinishContract(*m_contract, position);
        if (InstructionRunner* runner = self->GetInstructionRunner())
            runner->QueueAction(
                MakeInstruction<CharacterInstructionLaunchEscapePod>(self, m_escapePod.Get(), true, previous), false);
    }
    m_contract.reset();
    return InstructionBaseRunResult::IsFinished;
}

void CharacterInstructionEvacuate::DoCancel() {
    CancelCurrentContract();
    m_contract.reset();
    // Once boarding has started, a cancel leaves the flag as it is; before that, it also ends the
    // character's evacuation.
    if (!m_hasStartedInteraction)
        if (CharacterInMissionController* controller = ControllerOf(GetAvatar())) controller->m_shouldEvacuate = false;
}
