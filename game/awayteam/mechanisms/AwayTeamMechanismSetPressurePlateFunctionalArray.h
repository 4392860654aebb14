// Makes several pressure plates work while switched on and stop while off (flipped: the reverse).
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamPressurePlate;

class AwayTeamMechanismSetPressurePlateFunctionalArray : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override { Set(!m_flipLogic); }
    void DoSwitchOff() override { Set(m_flipLogic); }
    void GetLinks(std::vector<AwayTeamMechanismLink>& out) const override;
    bool IsLogicFlipped() const { return m_flipLogic; }

    std::vector<engine::Handle<AwayTeamPressurePlate>> m_pressurePlate;
    bool m_flipLogic = false;

private:
    void Set(bool functional);
};
