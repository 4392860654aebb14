/*
 * Keeps what a template generated and turns it into objects when the mission starts.
 * DoMissionStartSpawns creates the root, fills each area from its spawn set-up, adds the
 * objectives and balance objects and hands the mission to the components that need it.
 * SetSpawnSetups has to come first, since the spawning works from what it stored.
 */
#include "game/missions/manager/MissionDataDynamic.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/MissionPrefab.h"
#include "game/missions/data/MissionDataDynamicPassthrough.h"
#include "game/missions/objectives/MissionObjectiveBase.h"
#include "game/missions/stations/LandableStation.h"

namespace {

// An empty path means there is nothing to spawn and gives nullptr without a message; a path the
// library fails to load is logged.
engine::Template* LoadTemplate(const std::string& path) {
    engine::ContentLibrary* library = engine::ContentLibrary::Current();
    if (path.empty() || !library) return nullptr;
    engine::Template* loaded = library->Load<engine::Template>(path);
    if (!loaded) DebugLogWrapper::LogError("Generated mission: the template \"" + path + "\" cannot be loaded");
    return loaded;
}

// A null template gives a null object, so the result of LoadTemplate or an optional template can
// be passed straight in.
engine::GameObject* Instantiate(engine::Template* source, engine::GameObject* parent) {
    engine::ContentLibrary* library = engine::ContentLibrary::Current();
    return source && library ? library->Instantiate(*source, parent) : nullptr;
}

}  // namespace

MissionPrefab* MissionDataDynamic::GetMissionHierarchy() const { return m_missionHierarchy.Get(); }

// Three entries per spawn in a fixed order: two spawns give six paths, and those of the second
// start at index 3.
std::vector<std::string> MissionDataDynamic::GetAdditionalMissionPrefabsSoftReferencePaths() const {
    std::vector<std::string> out;
    for (const MissionDataDynamicAreaSpawn& spawn : m_spawnSetUps) {
        out.push_back(spawn.m_prefabSoftReference);
        out.push_back(spawn.m_awayTeamLevelPrefabSoftReference);
        out.push_back(spawn.m_awayTeamLandablePrefabSoftReference);
    }
    return out;
}

// The templates and areas are kept as plain pointers, so they must stay alive until the spawning
// has used them.
void MissionDataDynamic::SetSpawnSetups(std::vector<MissionDataDynamicAreaSpawn> spawns, engine::Template* objective,
                                        engine::Template* balance, AreaData* targetArea, AreaData* startArea) {
    m_spawnSetUps = std::move(spawns);
    m_objectivePrefab = objective;
    m_balancePrefab = balance;
    m_targetArea = targetArea;
    m_startArea = startArea;
}

void MissionDataDynamic::DoMissionStartSpawns() {
    AreaManager* areas = AreaManager::Instance();
    engine::Runtime& runtime = engine::Runtime::Current();
    std::vector<AreaData*> list;
    for (const MissionDataDynamicAreaSpawn& spawn : m_spawnSetUps) list.push_back(spawn.m_forArea);
    // The template makes no spawn set-up for the start area, so it has to be added to the list
    // separately.
    list.push_back(m_startArea);

    engine::GameObject* root = runtime.CreateGameObject(c_rootName);
    auto* prefab = root->AddComponent<MissionPrefab>();
    prefab->SetUpPrefab(list, this);
    m_missionHierarchy = prefab;

    for (const MissionDataDynamicAreaSpawn& spawn : m_spawnSetUps) {
        engine::GameObject* parent = prefab->GetAreaHierarchy(spawn.m_forArea, true);
        if (engine::Template* contents = LoadTemplate(spawn.m_prefabSoftReference)) Instantiate(contents, parent);
        // An away team needs both its station and its level; with one path missing the area gets
        // its contents alone.
        if (spawn.m_awayTeamLandablePrefabSoftReference.empty() || spawn.m_awayTeamLevelPrefabSoftReference.empty())
            continue;
        engine::Template* level = LoadTemplate(spawn.m_awayTeamLevelPrefabSoftReference);
        engine::Template* landable = LoadTemplate(spawn.m_awayTeamLandablePrefabSoftReference);
        // Both templates are loaded before either is instantiated, so a failed load does not leave
        // a station in the scene without its level.
        if (!level || !landable) continue;
        m_awayTeamLandable = Instantiate(landable, parent);
        // The level waits inactive at the origin until the away team goes; its station names it.
        engine::GameObject* levelInstance = Instantiate(level, nullptr);
        if (!levelInstance) continue;
        levelInstance->SetActive(false);
        levelInstance->GetTransform().SetPosition({0, 0, 0});
        levelInstance->GetTransform().SetRotation(engine::Quaternion::Identity);
        // Read back through the handle, which is empty if the station could not be instantiated;
        // that case ends in the error below as well.
        engine::GameObject* station = m_awayTeamLandable.Get();
        if (auto* landableStation = station ? station->GetComponent<LandableStation>() : nullptr)
            landableStation->SetAwayTeamLevel(levelInstance);
        else
            DebugLogWrapper::LogError("Generated mission: the template \"" +
                                      spawn.m_awayTeamLandablePrefabSoftReference +
                                      "\" has no LandableStation for its away-team level");
    }

    prefab->SetUpForMission(areas ? areas->GetAlwaysLoadAreas() : std::vector<AreaData*>{});

    // The objectives belong to no area and stay visible; each is told the mission first.
    if (Instantiate(m_objectivePrefab, root)) {
        std::vector<MissionObjectiveDynamic*> dynamic;
        // Searched from the root, so dynamic objectives that came in with other objects below it
        // are set up too.
        root->GetComponentsInChildren(dynamic, true);
        for (MissionObjectiveDynamic* objective : dynamic) objective->SetUp(this, prefab);
    }
    if (m_balancePrefab) Instantiate(m_balancePrefab, root);
    // After the balance objects too: they need the mission as much as the objectives do.
    std::vector<MissionDataDynamicPassthrough*> passthroughs;
    root->GetComponentsInChildren(passthroughs, true);
    for (MissionDataDynamicPassthrough* passthrough : passthroughs) passthrough->SetExtraInfo(this);
    // Registered last, so the area manager receives a hierarchy that is filled and whose
    // components already know the mission.
    if (areas) areas->RegisterMissionPrefab(prefab);
}
