/*
 * Registers the room lighting component and hands its three current colours to a field visitor,
 * each under its member name.
 */
#include "game/ship/ShipRoomLighting.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipRoomLighting);

void ShipRoomLighting::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_currentCharacterRim", m_currentCharacterRim);
    engine::Field(v, "m_currentHighlight", m_currentHighlight);
    engine::Field(v, "m_currentShadow", m_currentShadow);
}
