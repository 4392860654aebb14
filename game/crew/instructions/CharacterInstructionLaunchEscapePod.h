// Sits the character through its escape pod's launch count-down: starts the count-down once it is
// seated in an idle pod and ends when the pod has gone (or never started). An evacuation called
// off during the count-down stops it and sends the character back towards its post.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

class Station;

class CharacterInstructionLaunchEscapePod : public CharacterInstructionBase {
public:
    CharacterInstructionLaunchEscapePod(CharacterAvatar* characterAvatar, Station* escapePod, bool isEvacuating,
                                        Station* returnToStation);

    bool CanCancel() override { return true; }
    void DoFinish() override;
    void DoCancel() override;
    InstructionBaseRunResult Run() override;

    engine::Handle<Station> m_escapePod;
    bool m_startedEjection = false;
    engine::Handle<Station> m_returnToStation;
    bool m_evacuating = false;
    // Where a called-off evacuation sends the character back to; none when it stays put.
    engine::Handle<Station> m_sendBackTo;
};
