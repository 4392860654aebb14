// The mission's areas: loads them hidden, keeps the jump distances and the fastest and safest next
// area between mission areas, switches the current area on each jump and announces it. Run-time
// spawns go under the current area's hierarchies, which it clears when the ship leaves.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"
#include "game/missions/routes/AreaRoutes.h"

namespace engine {
class Template;
}

class AreaArriveInfoDisplay;
class AreaData;
class AreaInformation;
class MissionPrefab;

class AreaManager : public OstervaineCommon::Singleton<AreaManager> {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    // Instantiates every mission and always-loaded area hidden and fills the route tables. False,
    // with the error naming the area's file and field, when an area template cannot be built.
    bool LoadAreas(const std::vector<AreaData*>& areas, MissionPrefab* missionPrefabReference,
                   std::string* error = nullptr);
    void TearDownAreas();
    // The ship arrives in `area`: the old area's run-time objects go, the new one shows.
    void JumpToArea(AreaData* area);
    // While the away team is out no area shows; ReEnableArea brings the current one back.
    void DisableArea();
    void ReEnableArea();

    AreaInformation* GetCurrentAreaInformation() const;
    AreaData* GetCurrentArea() const;
    AreaInformation* GetAreaInformation(const AreaData* area) const;
    engine::GameObject* GetSpawningHierarchy(const AreaData* area, bool permanent) const;
    engine::GameObject* GetCurrentSpawningHierarchy(bool permanent) const;
    void RegisterMissionPrefab(MissionPrefab* prefab);
    MissionPrefab* GetMissionPrefab() const;
    const std::vector<AreaData*>& GetAlwaysLoadAreas() const { return m_alwaysLoadAreas; }
    AreaData* GetUnknownAreaData() const { return m_alwaysLoadAreas.empty() ? nullptr : m_alwaysLoadAreas.front(); }
    void SetPlaceInformation(AreaData* area);

    // Once allowed, hyperjumps stay free for the rest of the mission.
    void SetCanFreeHyperjump() { m_canFreeHyperjump = true; }
    bool CanFreeHyperjump() const { return m_canFreeHyperjump; }

    void SetChampionWillSpawnInArea(AreaData* area, bool willSpawn);
    bool WillChampionSpawnInArea(const AreaData* area) const;
    int32_t GetNumSpawnsSinceAreaStart() const { return m_numSpawnsSinceAreaStart; }
    void IncreaseSpawnsSinceAreaStart() { ++m_numSpawnsSinceAreaStart; }

    // Fewest jumps, -1 when none is recorded.
    int GetJumpDistance(const AreaData* start, const AreaData* end) const;
    // `a` itself and 0 when a is b; the recorded next area and route length otherwise (nullptr and
    // -1 for a pair without a route).
    AreaData* GetFastestRoute(AreaData* a, const AreaData* b, int& length) const;
    AreaData* GetSafestRoute(AreaData* a, const AreaData* b, int& length) const;
    std::vector<AreaData*> GetPathToArea(AreaData* startArea, AreaData* endArea) const;

    engine::Event<AreaData*> OnEnterArea;

    engine::Handle<engine::GameObject> m_areasParent;
    engine::Template* m_tempWaypointSpawnerPrefab = nullptr;
    engine::Handle<AreaArriveInfoDisplay> m_areaArriveInfoDisplay;
    std::vector<AreaData*> m_alwaysLoadAreas;

private:
    engine::GameObject* BuildInstance(AreaData* area, std::string* error);
    AreaData* Route(const AreaRoutes::NextStep* step, AreaData* a, const AreaData* b, int& length) const;

    engine::Handle<AreaInformation> m_currentAreaInfo;
    std::map<std::string, engine::Handle<AreaInformation>> m_loadedAreas;
    engine::Handle<MissionPrefab> m_missionPrefab;
    std::unordered_map<const AreaData*, std::unordered_map<const AreaData*, int>> m_jumpDistances;
    // The fastest and safest next area between the mission's areas.
    AreaRoutes::RouteTable m_routes;
    std::vector<AreaData*> m_championWillSpawnInAreas;
    int32_t m_numSpawnsSinceAreaStart = 0;
    bool m_canFreeHyperjump = false;
};
