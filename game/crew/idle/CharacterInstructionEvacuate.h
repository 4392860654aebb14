// Walks the character to the nearest free escape pod and boards it, then hands over to the launch
// instruction. A pod taken meanwhile is swapped for the next free one; with none free, or once
// the evacuation is called off, it ends (and sends the character back towards its post).
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/interaction/InteractiveItem.h"

class Station;

class CharacterInstructionEvacuate : public CharacterInstructionBase {
public:
    static constexpr float c_walkThreshold = 0.2f;

    CharacterInstructionEvacuate(CharacterAvatar* characterAvatar, Station* escapePod);

    bool CanCancel() override { return true; }
    void DoCancel() override;
    // Sends the character back to its post once the evacuation was called off.
    void DoFinish() override { SendBack(GetAvatar(), m_sendBackTo.Get()); }
    InstructionBaseRunResult Run() override;

    // The ship's pods that are idle (state Normal), unreserved and open to the character; the
    // nearest in a straight line, the first found on a tie; none when every pod is taken.
    static Station* GetFreeEscapePod(CharacterAvatar* character);
    // Keeps a contract its pod still finds valid; otherwise moves to the nearest free pod.
    void UpdateContract();
    // One walking step towards the pod's standing point; true once within its nearness.
    bool DoWalk();
    // The station to go back to once the evacuation is called off: the one left for it, when it
    // is free and offers the character a seat; none otherwise.
    static Station* GetReturnToStation(CharacterAvatar* character, Station* previous);
    // Orders the character to the station through its in-mission controller, when the station
    // still offers it a seat. Run once the instruction is off the queue, as the order clears it.
    static void SendBack(CharacterAvatar* character, Station* station);

    engine::Handle<Station> m_escapePod;
    InteractiveItem::ContractPtr m_contract;
    bool m_hasStartedInteraction = false;
    // Where a called-off evacuation sends the character back to; none when it stays put.
    engine::Handle<Station> m_sendBackTo;

private:
    void MakeContract(Station* pod);
    void CancelCurrentContract();
    CharacterMovementController::WalkPath m_walkPath;
};
