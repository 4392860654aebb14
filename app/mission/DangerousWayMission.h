// Test support: the default test mission changed before it loads, for what no shipped mission
// has yet: its objective becomes reaching the far sector, Tarn Crossing, three jumps from Haven by
// either Kessler Drift or Orrin Reach, and the named area on one of those ways carries a danger
// mark, as a mission's own objects would give it, so the safest route leaves the other way.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/content/TemplateData.h"

// Empty when the mission's objects were changed; else what is missing.
inline std::string MarkDangerousWayInDefaultMission(engine::ContentLibrary& content, const std::string& area) {
    const std::string objects = "templates/missions/C01_M01_Objects.json";
    engine::Template* prefab = content.Load<engine::Template>(objects);
    if (!prefab || !prefab->GetData().root) return objects + " does not load";
    nlohmann::json root = *prefab->GetData().root;
    int changed = 0;
    for (nlohmann::json& child : root["children"]) {
        if (child.value("name", "") == area) {
            child["components"].push_back(
                {{"type", "MissionAreaDifficultyInformation"}, {"fields", {{"m_difficultyModifier", 2}}}});
            ++changed;
        }
        if (child.value("name", "") == "_GlobalObjects")
            for (nlohmann::json& holder : child["children"])
                if (holder.value("name", "") == "Objectives") {
                    holder["components"] =
                        nlohmann::json::array({{{"type", "MissionObjectiveReachArea"},
                                                {"fields", {{"m_forArea", "sector/areas/TarnCrossing.json"}}}}});
                    ++changed;
                }
    }
    if (changed != 2) return objects + " has no area " + area + " or no objectives";
    prefab->GetMutableData().root = std::make_shared<const nlohmann::json>(std::move(root));
    return "";
}
