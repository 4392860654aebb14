// Starts its environmental control's purge on an on signal.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamEnvironmentalControl;

class AwayTeamMechanismPurgeRooms : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override;
    void DoSwitchOff() override {}

    engine::Handle<AwayTeamEnvironmentalControl> m_toControl;
};
