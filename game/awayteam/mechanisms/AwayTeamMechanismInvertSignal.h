// Sends its outputs the opposite of its input. Unprimed, the input is taken to be on already, so
// the first on passes nothing; primed, the outputs are switched on when the level object starts,
// unless a signal came first.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamMechanismInvertSignal : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void DoSwitchOn() override;
    void DoSwitchOff() override;
    void GetLinks(std::vector<AwayTeamMechanismLink>& out) const override { Collect(m_mechanismsToFire, out); }
    bool IsReentrySensitive() const override { return true; }
    bool IsOff() const { return m_isOff; }

    AwayTeamMechanismList m_mechanismsToFire;
    bool m_setStatesOnStart = false;

private:
    bool m_isOff = false;
};
