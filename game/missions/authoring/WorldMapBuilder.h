// A design-scene tool: lays a sector's areas out as child nodes at their map positions (breadth
// first from the map's starting area, then the map's environmental bodies) and works out the
// fewest jumps between every pair of areas.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AreaData;
class AreaMapData;
class WorldMapBuilderNode;

class WorldMapBuilder : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    // Rebuilds the nodes and the distances.
    void Reload();
    // Fewest jumps from `start` to `end`; -1 when `end` cannot be reached from `start`.
    int GetJumpDistance(const AreaData* start, const AreaData* end) const;
    AreaData* GetStartingAreaData() const;
    std::vector<WorldMapBuilderNode*> GetAllNodes() const;
    // The first node of that area, or nullptr.
    WorldMapBuilderNode* GetNodeFor(const AreaData* area) const;

    AreaMapData* m_mapData = nullptr;
    // On start, logs every pair's distance (what the design scene shows a designer).
    bool m_logDistancesOnStart = true;

private:
    void FillJumpDistances();
    WorldMapBuilderNode* MakeNode(const std::string& name, float x, float y);

    std::vector<engine::Handle<WorldMapBuilderNode>> m_allNodes;
    std::map<const AreaData*, std::map<const AreaData*, int>> m_jumpDistances;
};
