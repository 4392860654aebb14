/*
 * Hands one lighting configuration to the lighting group of each listed room.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismSetRoomLighting.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamLightingGroup.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/ship/rooms/ShipRoomLightingConfiguration.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismSetRoomLighting);

void AwayTeamMechanismSetRoomLighting::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rooms", m_rooms);
    engine::Field(v, "m_lightingConf", m_lightingConf);
}

void AwayTeamMechanismSetRoomLighting::DoSwitchOn() {
    // A room that is gone or has no lighting group is passed over, and the rooms after it still
    // get the new look.
    for (const auto& h : m_rooms)
        if (AwayTeamRoomArea* room = h.Get())
            if (AwayTeamLightingGroup* group = room->GetLightingGroup()) group->SetLighting(m_lightingConf);
}
