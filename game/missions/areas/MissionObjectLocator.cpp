/*
 * Stores an object's mission area and, when the field asks for it, moves the object to the top
 * level.
 */
#include "game/missions/areas/MissionObjectLocator.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(MissionObjectLocator);

void MissionObjectLocator::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_reparentOnSet", m_reparentOnSet);
}

void MissionObjectLocator::SetCurrentAreaData(AreaData* area) {
    m_currentAreaData = area;
    // The true argument keeps the world position, so the object stays where it is when it loses
    // its parent.
    if (m_reparentOnSet) GetTransform().SetParent(nullptr, true);
}
