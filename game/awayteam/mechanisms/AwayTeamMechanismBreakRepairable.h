// Breaks an away-level machine on an on signal, whatever its health; an off does nothing.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamRepairableInteractive;

class AwayTeamMechanismBreakRepairable : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override;
    void DoSwitchOff() override {}
    void GetLinks(std::vector<AwayTeamMechanismLink>& out) const override;

    engine::Handle<AwayTeamRepairableInteractive> m_repairable;
};
