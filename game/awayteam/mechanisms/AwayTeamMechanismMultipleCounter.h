// A threshold gate: on once enough more on signals than off signals have come in; with the
// threshold at the number of its inputs it is an AND of them. The count is not clamped, so an
// off before any on needs an extra on later.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamMechanismMultipleCounter : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override;
    void DoSwitchOff() override;
    void GetLinks(std::vector<AwayTeamMechanismLink>& out) const override { Collect(m_mechanismsToFire, out); }
    bool IsReentrySensitive() const override { return true; }
    int GetCurrentCounter() const { return m_currentCounter; }
    bool IsOn() const { return m_isOn; }

    AwayTeamMechanismList m_mechanismsToFire;
    int m_counterToHitForOn = 1;

private:
    int m_currentCounter = 0;
    bool m_isOn = false;
};
