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
#include "game/missions/manager/MissionDataDynamic.h"

VX_REGISTER_COMPONENT(MissionSectorSetUp);

bool MissionSectorSetUp::SetUp(MissionData& mission, AreaManager& areas, std::string& error) {
    if (auto* generated = dynamic_cast<MissionDataDynamic*>(&mission)) return SetUpGenerated(*generated, areas, error);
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
    EnterStartArea(mission, areas, prefab);
    return true;
}

bool MissionSectorSetUp::SetUpGenerated(MissionDataDynamic& mission, AreaManager& areas, std::string& error) {
    AreaData* start = mission.GetStartArea();
    if (!mission.AreaExistsInMission(start)) {
        error = mission.GetName() + ": m_startArea: not one of the mission's areas";
        return false;
    }
    // Generated missions have no objects' template: the areas load first, then the mission
    // builds its own hierarchy from what its template drew.
    if (!areas.LoadAreas(mission.GetAreas(), nullptr, &error)) return false;
    mission.DoMissionStartSpawns();
    MissionPrefab* prefab = mission.GetMissionHierarchy();
    if (!prefab) {
        error = mission.GetName() + ": the generated mission built no object hierarchy";
        return false;
    }
    m_missionObjects = &prefab->GetGameObject();
    EnterStartArea(mission, areas, prefab);
    return true;
}

void MissionSectorSetUp::EnterStartArea(MissionData& mission, AreaManager& areas, MissionPrefab* prefab) {
    AreaData* start = mission.GetStartArea();
    for (AreaData* area : mission.GetAreas())
        if (AreaInformation* info = areas.GetAreaInformation(area))
            info->SpawnObjects(area->SameAreaAs(start), area->SameAreaAs(mission.GetTargetArea()), prefab);
    areas.JumpToArea(start);
    areas.SetPlaceInformation(start);
}
