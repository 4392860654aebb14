// Lifts the level's fog of war while switched on. Each one holds at most one reveal, so a repeated
// on counts once and the map stays revealed until every holder is off.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamMechanismRevealMap : public AwayTeamMechanism {
public:
    void DoSwitchOn() override;
    void DoSwitchOff() override;
    bool IsActive() const { return m_isActive; }

private:
    bool m_isActive = false;
};
