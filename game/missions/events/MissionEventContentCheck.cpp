/*
 * Collects design-data problems from mission objects as lines of text. A hierarchy is searched
 * once per checked type, and what each component reports about itself gains its object path and
 * type name. The template check builds every mission and area template in a private runtime, runs
 * the hierarchy check on the copy and puts the template's path in front.
 */
#include "game/missions/events/MissionEventContentCheck.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/missions/events/MissionEvent.h"
#include "game/missions/events/MissionEventAction.h"
#include "game/missions/objectives/MissionObjectiveBase.h"
#include "game/missions/objectives/MissionObjectiveReleaseObjectInArea.h"
#include "game/missions/spawns/PlaceObjectWithinSectorCentre.h"
#include "game/missions/spawns/SpawnObjectsRandomWithinAreaTime.h"

namespace {
// Components report only "field: problem", so each writes into its own list first and the prefix
// is added while copying to the shared one.
template <class T>
void CheckAll(const engine::GameObject& root, std::vector<std::string>& problems) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, true);
    for (const T* component : found) {
        std::vector<std::string> own;
        component->CheckContent(own);
        for (const std::string& p : own)
            problems.push_back(component->GetTransform().GetPath() + " [" + component->GetTypeName() + "]: " + p);
    }
}
}  // namespace

// Lines come out grouped by type in this order, not by place in the hierarchy.
std::vector<std::string> MissionEventContentCheck::CheckHierarchy(const engine::GameObject& root) {
    std::vector<std::string> problems;
    CheckAll<MissionEvent>(root, problems);
    CheckAll<MissionEventAction>(root, problems);
    CheckAll<PlaceObjectWithinSectorCentre>(root, problems);
    CheckAll<SpawnObjectsRandomWithinAreaTime>(root, problems);
    CheckAll<MissionObjectiveBase>(root, problems);
    CheckAll<MissionObjectiveReleaseObjectInArea>(root, problems);
    return problems;
}

std::vector<std::string> MissionEventContentCheck::CheckMissionTemplates(engine::ContentLibrary& content) {
    std::vector<std::string> problems;
    engine::Runtime runtime;
    runtime.SetContent(&content);
    // Built in a creation batch and gone before it closes: no event or action runs.
    runtime.BeginCreationBatch();
    std::vector<engine::Asset*> templates = content.LoadAllAssets(c_missionTemplateFolder, typeid(engine::Template));
    for (engine::Asset* area : content.LoadAllAssets(c_areaTemplateFolder, typeid(engine::Template)))
        templates.push_back(area);
    for (engine::Asset* asset : templates) {
        auto* missionTemplate = dynamic_cast<engine::Template*>(asset);
        engine::GameObject* copy = missionTemplate ? content.Instantiate(*missionTemplate) : nullptr;
        const std::string path = asset->GetContentPath();
        // Reached both by an asset that is not a template and by one that fails to build. Either
        // becomes a problem line, and the remaining templates are still checked.
        if (!copy) {
            problems.push_back(path + ": the mission objects cannot be built");
            continue;
        }
        for (const std::string& p : CheckHierarchy(*copy)) problems.push_back(path + ": " + p);
        runtime.DestroyImmediate(copy);
    }
    runtime.EndCreationBatch();
    return problems;
}
