/*
 * Builds a map of child nodes from the area graph and answers distance queries on it. Reload is
 * the centre: it clears the old children and tables, walks the paths from the starting area, adds
 * the environmental bodies, and then has FillJumpDistances search from each area that got a node.
 * Start calls Reload before it logs, since the log reads both the nodes and the distances. Queries
 * use the last build, so a change to the map data shows up only after another Reload.
 */
#include "game/missions/authoring/WorldMapBuilder.h"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaMapData.h"
#include "game/missions/authoring/WorldMapBuilderNode.h"

VX_REGISTER_COMPONENT(WorldMapBuilder);

void WorldMapBuilder::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mapData", m_mapData);
    engine::Field(v, "m_logDistancesOnStart", m_logDistancesOnStart);
}

void WorldMapBuilder::Start() {
    Reload();
    if (!m_logDistancesOnStart) return;
    for (const auto& from : m_allNodes) {
        const AreaData* start = from ? from->GetAreaData() : nullptr;
        if (!start) continue;
        std::string line = "[WORLD MAP] " + start->GetName() + ":";
        for (const auto& to : m_allNodes) {
            const AreaData* end = to ? to->GetAreaData() : nullptr;
            // A pair with no route is printed as -1, and the area itself as 0.
            if (end) line += " " + end->GetName() + "=" + std::to_string(GetJumpDistance(start, end));
        }
        DebugLogWrapper::Log(line, this);
    }
}

WorldMapBuilderNode* WorldMapBuilder::MakeNode(const std::string& name, float x, float y) {
    engine::Runtime& runtime = engine::Runtime::Current();
    // Parented to the builder, which is how the next Reload finds the node and destroys it.
    engine::GameObject* object = runtime.CreateGameObject(name, GetGameObject().GetScene(), &GetGameObject());
    object->GetTransform().SetLocalPosition({x, y, 0.0f});
    WorldMapBuilderNode* node = object->AddComponent<WorldMapBuilderNode>();
    m_allNodes.emplace_back(node);
    return node;
}

void WorldMapBuilder::Reload() {
    // Nodes are placed by local position, so an offset left on the builder would shift the whole
    // map.
    GetTransform().SetPosition({0, 0, 0});
    engine::Runtime& runtime = engine::Runtime::Current();
    // The loop ends because DestroyImmediate takes the child away at once; a deferred destroy
    // would leave the count unchanged. It removes every child, not just the nodes made here.
    while (GetGameObject().GetChildCount() > 0)
        runtime.DestroyImmediate(GetGameObject().GetChild(GetGameObject().GetChildCount() - 1));
    // Cleared before the map data check, so a failed reload leaves empty results and no handles to
    // destroyed nodes.
    m_allNodes.clear();
    m_jumpDistances.clear();
    if (!m_mapData) {
        DebugLogWrapper::LogError("WorldMapBuilder " + GetGameObject().GetName() + ": m_mapData: no map data", this);
        return;
    }

    std::deque<AreaData*> queue;
    // An area is marked when it is queued, not when it is taken out, so two paths to the same area
    // still give one node and a loop of paths ends.
    std::set<const AreaData*> seen;  // done or queued
    if (AreaData* start = m_mapData->GetStartingArea()) {
        queue.push_back(start);
        seen.insert(start);
    } else {
        DebugLogWrapper::LogError(m_mapData->GetContentPath() + ": m_startingArea: no starting area", this);
    }
    while (!queue.empty()) {
        AreaData* area = queue.front();
        queue.pop_front();
        const engine::Vector2 at = area->GetMapPosition();
        MakeNode(area->GetName(), at.x, at.y)->SetUp(area, this);
        // The size check guards an unsigned subtraction. With one listed path and none loaded,
        // dropped is 1 - 0 = 1; when the loaded list is as long or longer, it is 0 instead of
        // wrapping to a huge count.
        const std::vector<AreaData*>& paths = area->GetPaths();
        // Paths that name no loadable area are dropped by the area itself: each still counts as
        // a missing one here.
        const size_t dropped = area->m_paths.size() > paths.size() ? area->m_paths.size() - paths.size() : 0;
        const std::string missing =
            "ERROR: NULL path found in: " + area->GetName() + " (" + area->GetContentPath() + ": m_paths)";
        for (size_t i = 0; i < dropped; ++i) DebugLogWrapper::LogError(missing, this);
        for (AreaData* next : paths) {
            if (!next) {
                DebugLogWrapper::LogError(missing, this);
                continue;
            }
            if (seen.insert(next).second) queue.push_back(next);
        }
    }
    for (AreaEnvironmentalBody* body : m_mapData->GetAllEnvironmentalBodies()) {
        if (!body) continue;
        const engine::Vector2 at = body->GetPosition();
        MakeNode("_" + body->GetName(), at.x, at.y)->SetUp(body, this);
    }
    // Needs the finished node list, as it searches from the nodes' areas.
    FillJumpDistances();
}

// Breadth first over the paths from every area: the fewest jumps, as the walk over every simple
// path would find, at a cost that stays small on a large map.
void WorldMapBuilder::FillJumpDistances() {
    m_jumpDistances.clear();
    for (const auto& handle : m_allNodes) {
        const AreaData* start = handle ? handle->GetAreaData() : nullptr;
        if (!start) continue;
        // A std::map reference stays valid while other entries are added, and each start fills
        // only its own table.
        std::map<const AreaData*, int>& distances = m_jumpDistances[start];
        distances.clear();
        std::deque<const AreaData*> queue{start};
        distances[start] = 0;
        while (!queue.empty()) {
            const AreaData* area = queue.front();
            queue.pop_front();
            const int next = distances[area] + 1;
            // emplace refuses an area that already has a distance, so the first and smallest one
            // stays. With A -> B, D; B -> C; C -> D, the search from A gives B=1, D=1, C=2, and
            // the later offer of 3 for D is turned down.
            for (const AreaData* target : area->GetPaths())
                if (target && distances.emplace(target, next).second) queue.push_back(target);
        }
    }
}

int WorldMapBuilder::GetJumpDistance(const AreaData* start, const AreaData* end) const {
    // Areas without a node have no table, so an unknown or null start also gives -1.
    auto from = m_jumpDistances.find(start);
    if (from == m_jumpDistances.end()) return -1;
    auto to = from->second.find(end);
    return to == from->second.end() ? -1 : to->second;
}

AreaData* WorldMapBuilder::GetStartingAreaData() const { return m_mapData ? m_mapData->GetStartingArea() : nullptr; }

std::vector<WorldMapBuilderNode*> WorldMapBuilder::GetAllNodes() const {
    std::vector<WorldMapBuilderNode*> nodes;
    // Handles whose node has been destroyed are skipped, so the result can be shorter than
    // m_allNodes.
    for (const auto& handle : m_allNodes)
        if (WorldMapBuilderNode* node = handle.Get()) nodes.push_back(node);
    return nodes;
}

WorldMapBuilderNode* WorldMapBuilder::GetNodeFor(const AreaData* area) const {
    if (!area) return nullptr;
    // Matches with SameAreaAs, whereas the distance tables are keyed by pointer.
    for (const auto& handle : m_allNodes)
        if (WorldMapBuilderNode* node = handle.Get(); node && area->SameAreaAs(node->GetAreaData())) return node;
    return nullptr;
}
