/*
 * Polls the station each tick through a handle; the start action fires from DoBegin, not the
 * constructor, so nothing happens while the instruction is merely queued.
 */
#include "game/crew/instructions/CharacterInstructionWaitForStationReady.h"

#include <utility>

#include "game/ship/stations/Station.h"

CharacterInstructionWaitForStationReady::CharacterInstructionWaitForStationReady(CharacterAvatar* avatar,
                                                                                 Station* station,
                                                                                 std::function<void()> onStart)
    : CharacterInstructionBase(avatar), m_station(station), m_onStart(std::move(onStart)) {}

void CharacterInstructionWaitForStationReady::DoBegin() {
    // The action is optional, and calling an empty std::function would throw.
    if (m_onStart) m_onStart();
}

InstructionBaseRunResult CharacterInstructionWaitForStationReady::Run() {
    // A station that is gone holds nobody.
    const Station* station = m_station.Get();
    // A null station short-circuits the test, so it is never dereferenced.
    return !station || station->IsStationReadyForExit() ? InstructionBaseRunResult::IsFinished
                                                        : InstructionBaseRunResult::IsStillRunning;
}
