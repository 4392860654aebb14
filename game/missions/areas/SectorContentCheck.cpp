#include "game/missions/areas/SectorContentCheck.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/MissionPrefab.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/manager/MissionDataTemplate.h"

namespace {

void CheckArea(engine::ContentLibrary& content, engine::Runtime& runtime, AreaData& area,
               std::vector<std::string>& problems) {
    const std::string& path = area.GetContentPath();
    for (size_t i = 0; i < area.m_paths.size(); ++i)
        if (!content.Load<AreaData>(area.m_paths[i]))
            problems.push_back(path + ": m_paths[" + std::to_string(i) + "]: \"" + area.m_paths[i] + "\" is no area");
    if (!area.HasAreaPrefab()) return;  // a stand-in makes its own gates
    engine::Template* source = area.GetAreaPrefabSoftReference();
    engine::GameObject* copy = source ? content.Instantiate(*source) : nullptr;
    AreaInformation* info = copy ? copy->GetComponent<AreaInformation>() : nullptr;
    if (!info) {
        problems.push_back(path + ": m_areaPrefabSoftReference: \"" + area.m_areaPrefabSoftReference + "\" " +
                           (source ? "builds no area with AreaInformation" : "cannot be loaded"));
    } else {
        // Objects placed near the area's centre need one to go to.
        if (info->GetCentralPoint().empty())
            problems.push_back(area.m_areaPrefabSoftReference + ": m_centralPoints: the area has no central point");
        for (const AreaData* neighbour : area.GetPaths())
            if (neighbour && !info->FindWaypoint(neighbour))
                problems.push_back(area.m_areaPrefabSoftReference + ": no gate to the neighbour " +
                                   neighbour->GetName() + " of " + path);
    }
    if (copy) runtime.DestroyImmediate(copy);
}

void CheckMission(MissionData& mission, std::vector<std::string>& problems) {
    const std::string& path = mission.GetContentPath();
    if (mission.GetMissionAreas().empty()) return;  // a mission that does not fly the sector
    for (size_t i = 0; i < mission.GetMissionAreas().size(); ++i)
        if (!mission.GetMissionAreas()[i].m_area)
            problems.push_back(path + ": m_validAreas[" + std::to_string(i) + "]: names no area");
    if (!mission.AreaExistsInMission(mission.GetStartArea()))
        problems.push_back(path + ": m_startArea: not one of the mission's areas");
    if (!mission.AreaExistsInMission(mission.GetTargetArea()))
        problems.push_back(path + ": m_targetArea: not one of the mission's areas");
    if (!mission.GetMissionObjectsPrefabSoftReference())
        problems.push_back(path + ": m_missionObjectsSoftReference: \"" + mission.GetMissionObjectsPath() +
                           "\" is no template");
}

// Every seed a campaign may hand out must build a mission that can run: the template is sound
// and, for a spread of seeds, each generated mission's areas and contents load.
void CheckTemplate(engine::ContentLibrary& content, MissionDataTemplate& generator,
                   std::vector<std::string>& problems) {
    const std::string& path = generator.GetContentPath();
    if (auto error = generator.Validate()) {
        problems.push_back(*error);
        return;
    }
    for (int32_t seed : SectorContentCheck::CheckedSeeds()) {
        std::unique_ptr<MissionDataDynamic> md = generator.GenerateDynamic(seed);
        const std::string at = path + ": seed " + std::to_string(seed);
        if (!md) {
            problems.push_back(at + ": generates no mission");
            continue;
        }
        if (!md->AreaExistsInMission(md->GetTargetArea())) problems.push_back(at + ": the target is not on the route");
        for (const auto& spawn : md->GetSpawnSetUps())
            for (const std::string* ref : {&spawn.m_prefabSoftReference, &spawn.m_awayTeamLandablePrefabSoftReference,
                                           &spawn.m_awayTeamLevelPrefabSoftReference})
                if (!ref->empty() && !content.Load<engine::Template>(*ref))
                    problems.push_back(at + ": \"" + *ref + "\" for " + spawn.m_forArea->GetName() + " is no template");
    }
}

}  // namespace

std::vector<int32_t> SectorContentCheck::CheckedSeeds() {
    std::vector<int32_t> seeds;
    for (int32_t seed = MissionDataTemplate::c_minSeed; seed < MissionDataTemplate::c_maxSeed; seed += 997)
        seeds.push_back(seed);
    seeds.push_back(MissionDataTemplate::c_maxSeed);
    return seeds;
}

std::vector<std::string> SectorContentCheck::Check(engine::ContentLibrary& content, const std::string& areaFolder,
                                                   const std::string& missionFolder) {
    std::vector<std::string> problems;
    engine::Runtime runtime;
    runtime.SetContent(&content);
    runtime.CreateScene("SectorCheck");
    for (engine::Asset* asset : content.LoadAllAssets(areaFolder, typeid(AreaData)))
        if (auto* area = dynamic_cast<AreaData*>(asset)) CheckArea(content, runtime, *area, problems);
    for (engine::Asset* asset : content.LoadAllAssets(missionFolder, typeid(MissionData)))
        if (auto* mission = dynamic_cast<MissionData*>(asset)) CheckMission(*mission, problems);
    for (engine::Asset* asset : content.LoadAllAssets(missionFolder, typeid(MissionDataTemplate)))
        if (auto* generator = dynamic_cast<MissionDataTemplate*>(asset)) CheckTemplate(content, *generator, problems);
    return problems;
}
