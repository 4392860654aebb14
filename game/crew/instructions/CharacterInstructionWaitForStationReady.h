// Holds a character at its station until the station is ready to let it go (a turret turning
// back to its centre, say). Runs its start action once when it begins; cannot be cancelled.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

class Station;

class CharacterInstructionWaitForStationReady : public CharacterInstructionBase {
public:
    CharacterInstructionWaitForStationReady(CharacterAvatar* avatar, Station* station, std::function<void()> onStart);

    bool CanCancel() override { return false; }
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    std::string GetDebugInfo() override { return "WaitForStationReady"; }

private:
    engine::Handle<Station> m_station;
    std::function<void()> m_onStart;
};
