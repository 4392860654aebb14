/*
 * Registers the sector map's two asset types and binds their members to the named fields that
 * content files fill.
 */
#include "game/missions/areas/AreaMapData.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaData.h"

VX_REGISTER_ASSET(AreaEnvironmentalBody);
VX_REGISTER_ASSET(AreaMapData);

void AreaEnvironmentalBody::VisitFields(engine::FieldVisitor& v) {
    // The quoted names are the keys content uses, so renaming one cuts existing files off from its
    // member.
    engine::Field(v, "m_position", m_position);
    engine::Field(v, "m_minDistFromCentre", m_minDistFromCentre);
    engine::Field(v, "m_maxDistFromCentre", m_maxDistFromCentre);
    engine::Field(v, "m_minScale", m_minScale);
    engine::Field(v, "m_maxViewDistanceWorldMap", m_maxViewDistanceWorldMap);
    engine::Field(v, "m_distanceBeforeMovement", m_distanceBeforeMovement);
}

void AreaMapData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_startingArea", m_startingArea);
    engine::Field(v, "m_environmentalBodies", m_environmentalBodies);
}
