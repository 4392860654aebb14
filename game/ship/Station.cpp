/*
 * Registers the station component and adds its type and room override to the fields that
 * InteractiveItem already visits.
 */
#include "game/ship/Station.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/ShipRoomArea.h"

VX_REGISTER_COMPONENT(Station);

ShipRoomArea* Station::GetRoomAreaOverride() const { return m_roomOverride.Get(); }

void Station::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_stationType", m_stationType);
    engine::Field(v, "m_roomOverride", m_roomOverride);
}
