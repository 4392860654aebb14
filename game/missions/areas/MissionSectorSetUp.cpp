#include "game/missions/areas/MissionSectorSetUp.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/MissionPrefab.h"

VX_REGISTER_COMPONENT(MissionSectorSetUp);

void MissionSectorSetUp::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_areaManager", m_areaManager); }

void MissionSectorSetUp::Start() {
    const CurrentGameState* state = CurrentGameState::InstanceDontFetch();
    const CurrentGameState::CurrentMissionInfo* info = state ? state->GetCurrentMissionData() : nullptr;
    auto* mission = info ? dynamic_cast<MissionData*>(info->m_missionData) : nullptr;
    AreaManager* areas = m_areaManager.Get();
    // A mission that flies no sector (the ship-only test missions) has nothing to set up here.
    if (!mission || !areas || mission->GetMissionAreas().empty()) return;
    if (SetUp(*mission, *areas, m_error)) return;
    engine::Log::Error("Mission set-up stopped: " + m_error);
    if (GameSceneLoader* loader = GameSceneLoader::Instance())
        loader->LoadToScene(c_baseScene);
    else
        engine::Runtime::Current().LoadScene(c_baseScene);
}

bool MissionSectorSetUp::SetUp(MissionData& mission, AreaManager& areas, std::string& error) {
    engine::ContentLibrary* library = engine::ContentLibrary::Current();
    engine::Template* objectsTemplate = mission.GetMissionObjectsPrefabSoftReference();
    engine::GameObject* objects = objectsTemplate && library ? library->Instantiate(*objectsTemplate) : nullptr;
    auto* prefab = objects ? objects->GetComponent<MissionPrefab>() : nullptr;
    if (!prefab) {
        error = mission.GetContentPath() + ": m_missionObjectsSoftReference: the template \"" +
                mission.GetMissionObjectsPath() + "\" " +
                (objectsTemplate ? "has no MissionPrefab at its root" : "cannot be loaded");
        if (objects) engine::Runtime::Current().Destroy(objects);
        return false;
    }
    AreaData* start = mission.GetStartArea();
    if (!mission.AreaExistsInMission(start)) {
        error = mission.GetContentPath() + ": m_startArea: not one of the mission's areas";
        engine::Runtime::Current().Destroy(objects);
        return false;
    }
    objects->SetActive(true);
    m_missionObjects = objects;
    prefab->SetUpForMission(areas.GetAlwaysLoadAreas());
    areas.RegisterMissionPrefab(prefab);
    if (!areas.LoadAreas(mission.GetAreas(), prefab, &error)) {
        areas.RegisterMissionPrefab(nullptr);
        engine::Runtime::Current().Destroy(objects);
        return false;
    }
    for (AreaData* area : mission.GetAreas())
        if (AreaInformation* info = areas.GetAreaInformation(area))
            info->SpawnObjects(area->SameAreaAs(start), area->SameAreaAs(mission.GetTargetArea()), prefab);
    areas.JumpToArea(start);
    areas.SetPlaceInformation(start);
    return true;
}
