/*
 * Builds one hidden instance for each area of a mission, records jump distances and routes between
 * them, and then shows one area at a time. LoadAreas has to run before JumpToArea, which looks
 * instances up by area name, while the distance table is keyed by AreaData pointer. Spawning
 * hierarchies come from the registered MissionPrefab; without one, jumps still switch instances
 * but find no run-time objects to clear. Most other methods start from m_currentAreaInfo, which
 * only JumpToArea sets and TearDownAreas empties.
 */
#include "game/missions/areas/AreaManager.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/pools/PoolManager.h"
#include "game/frame/pools/PooledObject.h"
#include "game/missions/areas/AreaArriveInfoDisplay.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/areas/MissionAreaDifficultyInformation.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/areas/MissionPrefab.h"
#include "game/missions/routes/AreaRoutes.h"

VX_REGISTER_COMPONENT(AreaManager);

namespace {
// How far from the centre of a substitute area its gates stand.
constexpr float c_substituteGateDistance = 1000.0f;

// Matches with SameAreaAs rather than by pointer, and skips null entries.
bool Contains(const std::vector<AreaData*>& list, const AreaData* area) {
    return std::any_of(list.begin(), list.end(), [&](const AreaData* a) { return a && a->SameAreaAs(area); });
}
}  // namespace

// Only the set-up fields are visited; loaded areas, distances, routes and counters are filled at
// run time.
void AreaManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_areasParent", m_areasParent);
    engine::Field(v, "m_tempWaypointSpawnerPrefab", m_tempWaypointSpawnerPrefab);
    engine::Field(v, "m_areaArriveInfoDisplay", m_areaArriveInfoDisplay);
    engine::Field(v, "m_alwaysLoadAreas", m_alwaysLoadAreas);
}

void AreaManager::OnDestroy() { TearDownAreas(); }

AreaInformation* AreaManager::GetCurrentAreaInformation() const { return m_currentAreaInfo.Get(); }
void AreaManager::RegisterMissionPrefab(MissionPrefab* prefab) { m_missionPrefab = prefab; }
MissionPrefab* AreaManager::GetMissionPrefab() const { return m_missionPrefab.Get(); }

// Each area's own TearDown runs before its object is destroyed, while the component can still be
// reached. Handles whose area is already gone are skipped, so calling this twice, or with nothing
// loaded, does no harm.
void AreaManager::TearDownAreas() {
    m_currentAreaInfo.Reset();
    for (auto& [name, handle] : m_loadedAreas) {
        if (AreaInformation* info = handle.Get()) {
            info->TearDown();
            engine::Runtime::Current().Destroy(&info->GetGameObject());
        }
    }
    m_loadedAreas.clear();
}

// Returns an inactive object under m_areasParent that carries an AreaInformation. An area with a
// template is instantiated from content, and a failure there gives nullptr and fills the error if
// the caller passed one. An area without a template gets a substitute made of gates only, and that
// way never reports an error.
engine::GameObject* AreaManager::BuildInstance(AreaData* area, std::string* error) {
    engine::Runtime& runtime = engine::Runtime::Current();
    engine::GameObject* parent = m_areasParent.Get();
    if (area->HasAreaPrefab()) {
        engine::Template* source = area->GetAreaPrefabSoftReference();
        engine::ContentLibrary* library = engine::ContentLibrary::Current();
        // A missing template, a missing library and a failed instantiation all end as a null
        // instance, so the one check on info below covers them together with a template that lacks
        // the component.
        engine::GameObject* instance = source && library ? library->Instantiate(*source, parent) : nullptr;
        AreaInformation* info = instance ? instance->GetComponent<AreaInformation>() : nullptr;
        if (!info) {
            // The mission cannot be played without the area: stop rather than fly on nothing.
            if (error)
                *error = area->GetContentPath() + ": m_areaPrefabSoftReference: the area template \"" +
                         area->m_areaPrefabSoftReference + "\" " +
                         (source ? "builds no area with AreaInformation" : "cannot be loaded");
            // This instance never reaches m_loadedAreas, so TearDownAreas would not find it; it
            // has to go here.
            if (instance) runtime.Destroy(instance);
            return nullptr;
        }
        instance->GetTransform().SetPositionAndRotation({0, 0, 0}, engine::Quaternion::Identity);
        instance->SetActive(false);
        // An area the instance already names is kept; only an empty link is filled.
        if (!info->GetAreaData()) info->SetAreaData(area);
        return instance;
    }

    // The substitute is switched off before anything is added, so it stays hidden like a template
    // instance until JumpToArea shows it.
    engine::GameObject* substitute = runtime.CreateGameObject("TempPrefabStandIn", nullptr, parent);
    substitute->SetActive(false);
    auto* info = substitute->AddComponent<AreaInformation>();
    info->SetAreaData(area);
    engine::ContentLibrary* library = engine::ContentLibrary::Current();
    for (AreaData* neighbour : area->GetPaths()) {
        if (!neighbour) continue;
        engine::GameObject* gateObject = nullptr;
        if (m_tempWaypointSpawnerPrefab && library)
            gateObject = library->Instantiate(*m_tempWaypointSpawnerPrefab, substitute);
        // Without a spawner template or a library, a bare object serves as the gate. The component
        // is added only if absent, so both ways end with exactly one gate to set up per neighbour.
        if (!gateObject) gateObject = runtime.CreateGameObject("HyperSpaceWaypoint", nullptr, substitute);
        gateObject->SetActive(true);
        auto* gate = gateObject->GetComponent<HyperspaceWaypoint>();
        if (!gate) gate = gateObject->AddComponent<HyperspaceWaypoint>();
        gate->SetTargetArea(neighbour, true);
        // The map's y becomes the scene's z. A neighbour at map offset (3, 4) gives the direction
        // (0.6, 0, 0.8) and a gate at (600, 0, 800), so only the bearing counts and not the
        // distance on the map.
        const engine::Vector2 delta = neighbour->GetMapPosition() - area->GetMapPosition();
        const engine::Vector3 direction = engine::Vector3{delta.x, 0, delta.y}.Normalized();
        gateObject->GetTransform().SetLocalPosition(direction * c_substituteGateDistance);
        // The area has to know its gates, because LoadAreas asks it for the gate to each neighbour
        // to set the state.
        info->EnsureWaypointRegistered(gate);
    }
    return substitute;
}

// Drops the previous areas, gathers the dangers, builds each instance and builds the routes last.
// It is all or nothing: one area that can't be built removes those already built and returns
// false.
bool AreaManager::LoadAreas(const std::vector<AreaData*>& areas, MissionPrefab* missionPrefabReference,
                            std::string* error) {
    TearDownAreas();
    // Mission areas come first, then the always-loaded ones; null entries are dropped here, so the
    // loops below need no check.
    std::vector<AreaData*> work;
    for (AreaData* a : areas)
        if (a) work.push_back(a);
    for (AreaData* a : m_alwaysLoadAreas)
        if (a) work.push_back(a);

    // The danger of each area for the safest routes, read once from the mission's objects.
    std::unordered_map<const AreaData*, int> dangers;
    // An area counts as danger 0 without a mission prefab, a permanent hierarchy or a difficulty
    // component in it.
    for (AreaData* a : work) {
        int danger = 0;
        if (missionPrefabReference) {
            if (engine::GameObject* toggle = missionPrefabReference->GetAreaHierarchy(a, true))
                if (auto* difficulty = toggle->GetComponentInChildren<MissionAreaDifficultyInformation>(true))
                    danger = difficulty->GetDifficultyModifier();
        }
        dangers[a] = danger;
    }
    // Holds the local map by reference, so it must not be used after this call returns.
    const AreaRoutes::DangerOf dangerOf = [&](const AreaData* a) {
        auto it = dangers.find(a);
        return it == dangers.end() ? 0 : it->second;
    };

    for (AreaData* ad : work) {
        engine::GameObject* instance = BuildInstance(ad, error);
        if (!instance) {
            TearDownAreas();
            return false;
        }
        auto* info = instance->GetComponent<AreaInformation>();
        std::vector<MissionObjectLocator*> locators;
        instance->GetComponentsInChildren(locators, true);
        for (MissionObjectLocator* locator : locators) locator->SetCurrentAreaData(ad);
        for (AreaData* neighbour : ad->GetPaths()) {
            // Looks in the mission's areas and not in the whole work list: a gate to a neighbour
            // that is loaded only because it is in m_alwaysLoadAreas is Disabled.
            if (HyperspaceWaypoint* gate = info->FindWaypoint(neighbour))
                gate->SetState(Contains(areas, neighbour) ? HyperspaceWaypoint::State::Available
                                                          : HyperspaceWaypoint::State::Disabled);
        }
        engine::Log::Info("AreaManager.AddLoadedArea: " + ad->GetName());
        // The name is the key for JumpToArea and GetAreaInformation, so loaded areas need distinct
        // names.
        m_loadedAreas[ad->GetName()] = info;
        // Clearing drops distances from an earlier load. A disconnected area keeps this empty
        // table, so GetJumpDistance answers -1 from it.
        m_jumpDistances[ad].clear();
        if (ad->IsDisconnectedArea()) continue;

        for (const auto& [to, jumps] : AreaRoutes::FillJumpDistances(ad)) m_jumpDistances[ad][to] = jumps;
    }
    m_routes.Build(work, areas, dangerOf);
    return true;
}

// Leaves the current area, then enters the new one. A null area only leaves: the old instance is
// hidden but remains the current one. An area that isn't loaded empties the current handle, logs
// an error and raises no event.
void AreaManager::JumpToArea(AreaData* area) {
    engine::Log::Info("AreaManager.JumpToArea");
    if (AreaInformation* current = m_currentAreaInfo.Get()) {
        engine::Log::Info("AreaManager.GetCurrentSpawningHierarchy");
        // Must come before m_currentAreaInfo changes, as the hierarchy is looked up through the
        // current area.
        engine::GameObject* temp = GetCurrentSpawningHierarchy(false);
        if (temp) {
            engine::Log::Info("AreaManager.GetPooledObjects");
            std::vector<PooledObject*> pooled;
            temp->GetComponentsInChildren(pooled, false);
            PoolManager* pools = PoolManager::Instance();
            for (PooledObject* p : pooled) {
                // Pooled objects go back before the hierarchy they hang under is destroyed.
                // Without a pool manager they are only switched off and left to that destruction.
                if (pools)
                    pools->ReturnToPool(&p->GetGameObject());
                else
                    p->GetGameObject().SetActive(false);
            }
            engine::Log::Info("AreaManager.DestroyTempObjects");
            engine::Runtime::Current().Destroy(temp);
        }
        engine::Log::Info("AreaManager.CurrentAreaInfo.SetActiveFalse");
        current->GetGameObject().SetActive(false);
    }
    engine::Log::Info("AreaManager.CurrentAreaInfoGetLoadedAreas");
    engine::Log::Info("AreaManager.LoadedAreas.Count: " + std::to_string(m_loadedAreas.size()));
    for (const auto& [name, handle] : m_loadedAreas)
        engine::Log::Info("AreaManager.LoadedArea: " + name + " -> " +
                          (handle ? handle->GetGameObject().GetName() : std::string("(gone)")));
    if (!area) return;
    engine::Log::Info("AreaManager.AreaData.GetID: " + std::to_string(area->GetID()));
    auto it = m_loadedAreas.find(area->GetName());
    m_currentAreaInfo = it == m_loadedAreas.end() ? engine::Handle<AreaInformation>() : it->second;
    AreaInformation* next = m_currentAreaInfo.Get();
    if (!next) {
        engine::Log::Error("AreaManager.JumpToArea: " + area->GetName() + " is not loaded");
        return;
    }
    engine::Log::Info("AreaManager.CurrentAreaInfo.SetActive");
    next->GetGameObject().SetActive(true);
    if (MissionPrefab* prefab = m_missionPrefab.Get()) {
        engine::Log::Info("AreaManager.ShowArea");
        prefab->ShowArea(area);
    }
    engine::Log::Info("AreaManager.CommitSkyboxSettings");
    next->CommitSkyboxSettings();
    // The count restarts before the event, so listeners see the new area as current, shown and
    // with no spawns yet.
    m_numSpawnsSinceAreaStart = 0;
    OnEnterArea.Invoke(area);
}

// Clears run-time objects as a jump does but keeps m_currentAreaInfo, so GetCurrentArea still
// answers and ReEnableArea knows what to show.
void AreaManager::DisableArea() {
    if (AreaInformation* current = m_currentAreaInfo.Get()) {
        if (engine::GameObject* temp = GetCurrentSpawningHierarchy(false)) {
            std::vector<PooledObject*> pooled;
            temp->GetComponentsInChildren(pooled, false);
            if (PoolManager* pools = PoolManager::Instance())
                for (PooledObject* p : pooled) pools->ReturnToPool(&p->GetGameObject());
            engine::Runtime::Current().Destroy(temp);
        }
        current->GetGameObject().SetActive(false);
    }
    if (MissionPrefab* prefab = m_missionPrefab.Get()) prefab->ShowArea(nullptr);
}

// Not an arrival: the sky, the spawn count and OnEnterArea are left alone, and the temporary
// hierarchy destroyed by DisableArea is not refilled here.
void AreaManager::ReEnableArea() {
    AreaInformation* current = m_currentAreaInfo.Get();
    if (!current) return;
    current->GetGameObject().SetActive(true);
    if (MissionPrefab* prefab = m_missionPrefab.Get()) prefab->ShowArea(current->GetAreaData());
}

AreaData* AreaManager::GetCurrentArea() const {
    AreaInformation* current = m_currentAreaInfo.Get();
    return current ? current->GetAreaData() : nullptr;
}

AreaInformation* AreaManager::GetAreaInformation(const AreaData* area) const {
    if (!area) return nullptr;
    auto it = m_loadedAreas.find(area->GetName());
    return it == m_loadedAreas.end() ? nullptr : it->second.Get();
}

// Null without a registered mission prefab, so callers have to check the result.
engine::GameObject* AreaManager::GetSpawningHierarchy(const AreaData* area, bool permanent) const {
    MissionPrefab* prefab = m_missionPrefab.Get();
    return prefab ? prefab->GetAreaHierarchy(area, permanent) : nullptr;
}

engine::GameObject* AreaManager::GetCurrentSpawningHierarchy(bool permanent) const {
    return GetSpawningHierarchy(GetCurrentArea(), permanent);
}

void AreaManager::SetPlaceInformation(AreaData* area) {
    if (AreaArriveInfoDisplay* display = m_areaArriveInfoDisplay.Get()) display->ShowForNewArea(area);
}

// Entries are counted, not merged: after two calls with true and one with false, the area is still
// listed. Removing an area that isn't listed does nothing.
void AreaManager::SetChampionWillSpawnInArea(AreaData* area, bool willSpawn) {
    if (willSpawn) {
        m_championWillSpawnInAreas.push_back(area);
        return;
    }
    auto it = std::find(m_championWillSpawnInAreas.begin(), m_championWillSpawnInAreas.end(), area);
    if (it != m_championWillSpawnInAreas.end()) m_championWillSpawnInAreas.erase(it);
}

// Compares pointers, unlike the route methods, which use SameAreaAs.
bool AreaManager::WillChampionSpawnInArea(const AreaData* area) const {
    return std::find(m_championWillSpawnInAreas.begin(), m_championWillSpawnInAreas.end(), area) !=
           m_championWillSpawnInAreas.end();
}

// Reads the table of the start area. Both an unknown start and an end missing from its table give
// -1, so test for a negative value before comparing distances.
int AreaManager::GetJumpDistance(const AreaData* start, const AreaData* end) const {
    auto from = m_jumpDistances.find(start);
    if (from == m_jumpDistances.end()) return -1;
    auto to = from->second.find(end);
    return to == from->second.end() ? -1 : to->second;
}

// Shared by both route methods. The same-area test comes before the table entry is read, so a
// route from an area to itself is length 0 even without an entry. Otherwise an entry with length 3
// returns its next area, the first step only, and sets length to 3.
AreaData* AreaManager::Route(const AreaRoutes::NextStep* step, AreaData* a, const AreaData* b, int& length) const {
    if (a && a->SameAreaAs(b)) {
        length = 0;
        return a;
    }
    // A pair without a route answers nothing rather than reading past the tables.
    length = step ? step->m_length : -1;
    return step ? step->m_next : nullptr;
}

AreaData* AreaManager::GetFastestRoute(AreaData* a, const AreaData* b, int& length) const {
    return Route(m_routes.Fastest(a, b), a, b, length);
}

AreaData* AreaManager::GetSafestRoute(AreaData* a, const AreaData* b, int& length) const {
    return Route(m_routes.Safest(a, b), a, b, length);
}

// Walks from start to end by jump distance, without backtracking. From a start 2 jumps away with
// neighbours at 3 and 1, the first is skipped, the second is taken and the bound drops to 1. The
// result includes both ends; it is just the one area when they are equal, and empty when the start
// is null or no distance to a different end is recorded.
std::vector<AreaData*> AreaManager::GetPathToArea(AreaData* startArea, AreaData* endArea) const {
    std::vector<AreaData*> result;
    int bound = GetJumpDistance(startArea, endArea);
    std::vector<AreaData*> queue{startArea};
    size_t head = 0;
    while (head < queue.size()) {
        AreaData* here = queue[head++];
        // The result doubles as the visited list. Equal distances pass the bound below, so without
        // this check two such neighbours could lead to each other forever.
        if (!here || std::find(result.begin(), result.end(), here) != result.end()) continue;
        if (here == endArea) {
            result.push_back(here);
            break;
        }
        const int distance = GetJumpDistance(here, endArea);
        // An equal distance is accepted, so a sideways step is possible when that neighbour comes
        // first in the list.
        if (distance < 0 || distance > bound) continue;
        result.push_back(here);
        // The neighbours replace the queue, so the siblings not yet tried are dropped. If none of
        // the new ones qualifies, the loop ends and the result stops at the last area taken; check
        // its last entry to know whether the end was reached.
        queue = here->GetPaths();
        head = 0;
        bound = distance;
    }
    return result;
}
