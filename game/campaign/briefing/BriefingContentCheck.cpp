/*
 * Finds areas that campaign missions can fly but that no sector map in the home base scene lists.
 * Check builds that scene in a runtime of its own, goes through the game modes' campaigns and
 * turns each name from UnlistedAreas into a problem line. UnlistedAreas does the comparison, by
 * area name, between the maps' configured areas and those AreasOf gives for each mission.
 */
#include "game/campaign/briefing/BriefingContentCheck.h"

#include <algorithm>
#include <set>
#include <typeinfo>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/briefing/CampaignMapRoutePreviewDisplay.h"
#include "game/frame/startup/GameMode.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/manager/MissionDataTemplate.h"

namespace {

std::vector<CampaignMapRoutePreviewDisplay*> Maps(const engine::Scene& scene) {
    std::vector<CampaignMapRoutePreviewDisplay*> found;
    for (size_t i = 0; i < scene.GetRootCount(); ++i) {
        std::vector<CampaignMapRoutePreviewDisplay*> below;
        scene.GetRoot(i)->GetComponentsInChildren(below, true);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// Every area the mission can fly: a fixed mission's list, or all a generated one can reach.
std::vector<AreaData*> AreasOf(const CampaignMissionData& mission) {
    // A fixed mission takes precedence; the generator is looked at only without one. A mission
    // with neither, or a generator with no start area, adds no areas.
    if (const MissionData* fixed = mission.GetFixedMissionData()) return fixed->GetAreas();
    if (auto* generator = dynamic_cast<MissionDataTemplate*>(mission.GetMissionDataTemplate()))
        if (generator->m_startArea) return MissionDataTemplate::ReachableAreas(generator->m_startArea);
    return {};
}

}  // namespace

std::vector<std::string> BriefingContentCheck::UnlistedAreas(const engine::Scene& scene, const CampaignData& campaign) {
    // Names from all the maps go into one set, so it is enough for an area to be on one of them.
    std::set<std::string> listed;
    for (const CampaignMapRoutePreviewDisplay* map : Maps(scene))
        for (const auto& config : map->m_areas) listed.insert(config.m_areaDataName);
    // A vector keeps the order in which areas were met and the search below keeps out repeats:
    // missions flying A, B and then B, C with only A listed give B, C.
    std::vector<std::string> unlisted;
    for (const CampaignMissionData* mission : campaign.GetRuntimeMissions()) {
        if (!mission) continue;
        for (const AreaData* area : AreasOf(*mission))
            if (area && !listed.count(area->GetName()) &&
                std::find(unlisted.begin(), unlisted.end(), area->GetName()) == unlisted.end())
                unlisted.push_back(area->GetName());
    }
    return unlisted;
}

std::vector<std::string> BriefingContentCheck::Check(engine::ContentLibrary& content) {
    engine::Runtime runtime;
    runtime.SetContent(&content);
    engine::Scene* scene = runtime.CreateScene(c_scene);
    // Stops with this single problem, since without the scene's maps every area would be reported
    // as unlisted.
    if (scene == nullptr || !content.BuildScene(c_scene, *scene))
        return {std::string("scenes/") + c_scene + ".json: the home base scene cannot be built"};
    std::vector<std::string> problems;
    // Shared by all campaigns, so an area missing for two of them is reported once, under the
    // campaign that came first.
    std::set<std::string> reported;
    for (engine::Asset* asset : content.LoadAllAssets("gamemodes", typeid(GameMode))) {
        const auto* mode = dynamic_cast<const GameMode*>(asset);
        const auto* campaign = mode ? dynamic_cast<const CampaignData*>(mode->GetCampaignData()) : nullptr;
        // Game modes without campaign data of this type are passed over and are not a problem.
        if (!campaign) continue;
        for (const std::string& area : UnlistedAreas(*scene, *campaign))
            if (reported.insert(area).second)
                problems.push_back(std::string("scenes/") + c_scene + ".json: area " + area + " (campaign " +
                                   campaign->GetName() +
                                   ") can be flown by a campaign mission but no sector map lists it");
    }
    return problems;
}
