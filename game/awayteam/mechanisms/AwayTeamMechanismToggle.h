// Flips its outputs on each on signal (and on each off signal when so set), at most once when so set.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamMechanismToggle : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void DoSwitchOn() override { Trigger(); }
    void DoSwitchOff() override {
        if (m_alsoToggleOnOff) Trigger();
    }
    void GetLinks(std::vector<AwayTeamMechanismLink>& out) const override { Collect(m_connectedMechanisms, out); }
    // Once-only, its flag is set before it passes anything on.
    bool IsReentrySensitive() const override { return !m_onlyTriggerOnce; }
    bool IsSwitchedOn() const { return m_switchedOn; }

    AwayTeamMechanismList m_connectedMechanisms;
    bool m_startOnIncludingFireSwitch = false;
    bool m_alsoToggleOnOff = false;
    bool m_onlyTriggerOnce = false;

private:
    void Trigger();

    bool m_switchedOn = false;
    bool m_everTriggered = false;
};
