/*
 * Ties a map node to its builder and to either an area or an environmental body, through two SetUp
 * overloads.
 */
#include "game/missions/authoring/WorldMapBuilderNode.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaMapData.h"
#include "game/missions/authoring/WorldMapBuilder.h"

VX_REGISTER_COMPONENT(WorldMapBuilderNode);

void WorldMapBuilderNode::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_worldMapBuilder", m_worldMapBuilder);
    engine::Field(v, "m_areaData", m_areaData);
    engine::Field(v, "m_environmentalBody", m_environmentalBody);
}

void WorldMapBuilderNode::SetUp(AreaData* area, WorldMapBuilder* builder) {
    m_areaData = area;
    // Clearing the other pointer keeps at most one of the two set, even when a node is set up
    // again.
    m_environmentalBody = nullptr;
    m_worldMapBuilder = builder;
}

void WorldMapBuilderNode::SetUp(AreaEnvironmentalBody* body, WorldMapBuilder* builder) {
    // A null area is what makes the builder pass over body nodes when it works out distances.
    m_areaData = nullptr;
    m_environmentalBody = body;
    m_worldMapBuilder = builder;
}
