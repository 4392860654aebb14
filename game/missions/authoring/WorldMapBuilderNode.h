// One node of the sector map a designer lays out: an area, or an environmental body drawn on the
// map, as a child object of its builder.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AreaData;
class AreaEnvironmentalBody;
class WorldMapBuilder;

class WorldMapBuilderNode : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void SetUp(AreaData* area, WorldMapBuilder* builder);
    void SetUp(AreaEnvironmentalBody* body, WorldMapBuilder* builder);
    AreaData* GetAreaData() const { return m_areaData; }
    AreaEnvironmentalBody* GetEnvironmentalBody() const { return m_environmentalBody; }
    WorldMapBuilder* GetWorldMapBuilder() const { return m_worldMapBuilder.Get(); }

    engine::Handle<WorldMapBuilder> m_worldMapBuilder;
    AreaData* m_areaData = nullptr;
    AreaEnvironmentalBody* m_environmentalBody = nullptr;
};
