/*
 * Registers the door and ties four members to their scene field names. The two open flags are not
 * visited, so they keep their false defaults on loading.
 */
#include "game/ship/ShipExternalDoor.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/ShipRoomArea.h"

VX_REGISTER_COMPONENT(ShipExternalDoor);

ShipRoomArea* ShipExternalDoor::GetRoom() const { return m_room.Get(); }

void ShipExternalDoor::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_room", m_room);
    engine::Field(v, "m_totalShipDrainTime", m_totalShipDrainTime);
    engine::Field(v, "m_physicsBlocker", m_physicsBlocker);
    engine::Field(v, "m_breachPoint", m_breachPoint);
}
