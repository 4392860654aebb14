// Sounds each of its alarms on an on signal.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamAlarm;

class AwayTeamMechanismActivateAlarm : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override;
    void DoSwitchOff() override {}

    std::vector<engine::Handle<AwayTeamAlarm>> m_alarms;
};
