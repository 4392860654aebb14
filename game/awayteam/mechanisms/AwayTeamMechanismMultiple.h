// Fans one input out to several outputs; keeps no state.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamMechanismMultiple : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override { SwitchOnAll(m_mechanismsToFire); }
    void DoSwitchOff() override { SwitchOffAll(m_mechanismsToFire); }
    void GetLinks(std::vector<AwayTeamMechanismLink>& out) const override { Collect(m_mechanismsToFire, out); }
    // A loop of plain fans never ends either.
    bool IsReentrySensitive() const override { return true; }

    AwayTeamMechanismList m_mechanismsToFire;
};
