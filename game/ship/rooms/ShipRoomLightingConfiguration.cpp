/*
 * Registers a room's look as an asset and visits its colour ramps, pulse, curve, priority and
 * controller colour, each under the same name as its member, so renaming one means changing both.
 */
#include "game/ship/rooms/ShipRoomLightingConfiguration.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(ShipRoomLightingConfiguration);

void ShipRoomLightingConfiguration::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "emissive", emissive);
    engine::Field(v, "characterRim", characterRim);
    engine::Field(v, "highlights", highlights);
    engine::Field(v, "shadow", shadow);
    engine::Field(v, "pulseRate", pulseRate);
    engine::Field(v, "m_curve", m_curve);
    engine::Field(v, "m_priority", m_priority);
    engine::Field(v, "m_controllerColor", m_controllerColor);
}
