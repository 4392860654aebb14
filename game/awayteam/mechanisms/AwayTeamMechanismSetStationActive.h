// Makes an away station active while switched on and inactive while off (flipped: the reverse).
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamStation;

class AwayTeamMechanismSetStationActive : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override { Set(!m_flipLogic); }
    void DoSwitchOff() override { Set(m_flipLogic); }
    void GetLinks(std::vector<AwayTeamMechanismLink>& out) const override;
    bool IsLogicFlipped() const { return m_flipLogic; }

    engine::Handle<AwayTeamStation> m_station;
    bool m_flipLogic = false;

private:
    void Set(bool active);
};
