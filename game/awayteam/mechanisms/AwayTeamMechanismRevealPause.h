// A short scripted look: on blocks the player's controls and slows the game, off gives both back.
// It keeps no state, so the level pairs its on and off signals.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamMechanismRevealPause : public AwayTeamMechanism {
public:
    void DoSwitchOn() override { Pause(true); }
    void DoSwitchOff() override { Pause(false); }

private:
    static void Pause(bool on);
};
