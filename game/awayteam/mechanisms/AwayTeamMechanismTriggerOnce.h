// Passes the first on signal of the level's life and nothing after it.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamMechanismTriggerOnce : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override;
    void DoSwitchOff() override {}
    void GetLinks(std::vector<AwayTeamMechanismLink>& out) const override { Collect(m_connectedMechanisms, out); }
    bool HasTriggered() const { return m_hasTriggered; }

    AwayTeamMechanismList m_connectedMechanisms;

private:
    bool m_hasTriggered = false;
};
