// Blends rooms into a new lighting look from the start of the blend when switched on; off leaves
// them as they are.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamRoomArea;
class ShipRoomLightingConfiguration;

class AwayTeamMechanismSetRoomLighting : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override;
    void DoSwitchOff() override {}

    std::vector<engine::Handle<AwayTeamRoomArea>> m_rooms;
    const ShipRoomLightingConfiguration* m_lightingConf = nullptr;
};
