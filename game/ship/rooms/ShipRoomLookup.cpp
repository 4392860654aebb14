/*
 * Registers the component, binds its handles by field name, and finds the room at a point by a
 * linear scan of the list.
 */
#include "game/ship/rooms/ShipRoomLookup.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipRoomLookup);

void ShipRoomLookup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_bridge", m_bridge);
    engine::Field(v, "m_engineering", m_engineering);
    engine::Field(v, "m_accessCorridors", m_accessCorridors);
    engine::Field(v, "m_escapePodBay", m_escapePodBay);
    engine::Field(v, "m_cargoBay", m_cargoBay);
    engine::Field(v, "m_allRooms", m_allRooms);
}

ShipRoomArea* ShipRoomLookup::GetRoomContainingPosition(const engine::Vector3& worldPosition) const {
    // A handle that resolves to null is skipped, so an empty entry does not end the search.
    for (const auto& handle : m_allRooms)
        if (ShipRoomArea* room = handle.Get(); room && room->ContainsPoint(worldPosition)) return room;
    return nullptr;
}
