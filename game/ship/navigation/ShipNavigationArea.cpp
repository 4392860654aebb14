/*
 * Binds the size, neighbours, door and points of a walkable patch to their field names; it checks
 * nothing and computes nothing from them.
 */
#include "game/ship/navigation/ShipNavigationArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/doors/ShipOpenableDoor.h"

VX_REGISTER_COMPONENT(ShipNavigationArea);

void ShipNavigationArea::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_zWidth", m_zWidth);
    engine::Field(v, "m_xHeight", m_xHeight);
    engine::Field(v, "m_connectedAreas", m_connectedAreas);
    engine::Field(v, "m_doorArea", m_doorArea);
    engine::Field(v, "m_triPoints", m_triPoints);
}
