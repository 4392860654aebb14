// A fan that also sends its outputs one signal when its level object first plays: the level's
// starting states.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamMechanismMultipleOnStart : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void DoSwitchOn() override { SwitchOnAll(m_mechanismsToFireOnStart); }
    void DoSwitchOff() override { SwitchOffAll(m_mechanismsToFireOnStart); }
    void GetLinks(std::vector<AwayTeamMechanismLink>& out) const override { Collect(m_mechanismsToFireOnStart, out); }
    bool IsReentrySensitive() const override { return true; }

    AwayTeamMechanismList m_mechanismsToFireOnStart;
    bool m_DoSwitchOn = true;
};
