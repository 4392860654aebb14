// Gives lit level objects one glow while switched on and another while off.
#pragma once

#include "engine/math/Color.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamLightingObject;

class AwayTeamMechanismSetLightingObjectEmissive : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override { Set(m_onColor); }
    void DoSwitchOff() override { Set(m_offColor); }

    engine::Color m_onColor{0, 0, 0, 1};
    engine::Color m_offColor{0, 0, 0, 1};
    std::vector<engine::Handle<AwayTeamLightingObject>> m_objects;

private:
    void Set(const engine::Color& colour);
};
