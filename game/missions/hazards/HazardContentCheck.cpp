/*
 * Collects content problems of the space hazards as lines of text. Check loads the templates of
 * three folders, builds a copy of each and passes it to CheckHierarchy, which asks each hazard
 * found below the root to check itself. Each layer puts its own location in front of the message,
 * so a line leads from the asset to the object and the field.
 */
#include "game/missions/hazards/HazardContentCheck.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/missions/events/MissionEventContentCheck.h"
#include "game/missions/hazards/RandomEventIonOrNeutrino.h"
#include "game/missions/hazards/RandomEventMeteorShower.h"

namespace {
template <class T>
void CheckAll(const engine::GameObject& root, std::vector<std::string>& problems) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, true);
    for (const T* hazard : found) {
        // A fresh list per hazard, so that its path and type are put in front of its own messages
        // only.
        std::vector<std::string> own;
        hazard->CheckContent(own);
        for (const std::string& p : own)
            problems.push_back(hazard->GetTransform().GetPath() + " [" + hazard->GetTypeName() + "]: " + p);
    }
}
}  // namespace

// Meteor showers are reported before storms, whatever their order in the hierarchy.
std::vector<std::string> HazardContentCheck::CheckHierarchy(const engine::GameObject& root) {
    std::vector<std::string> problems;
    CheckAll<RandomEventMeteorShower>(root, problems);
    CheckAll<RandomEventIonOrNeutrino>(root, problems);
    return problems;
}

std::vector<std::string> HazardContentCheck::Check(engine::ContentLibrary& content) {
    std::vector<std::string> problems;
    engine::Runtime runtime;
    runtime.SetContent(&content);
    // Built in a creation batch and gone before it closes: nothing runs.
    runtime.BeginCreationBatch();
    for (const char* folder : {c_hazardTemplateFolder, MissionEventContentCheck::c_missionTemplateFolder,
                               MissionEventContentCheck::c_areaTemplateFolder}) {
        for (engine::Asset* asset : content.LoadAllAssets(folder, typeid(engine::Template))) {
            // An asset of another type becomes null here and is skipped like a failed copy.
            auto* source = dynamic_cast<engine::Template*>(asset);
            engine::GameObject* copy = source ? content.Instantiate(*source) : nullptr;
            if (!copy) continue;  // the mission check reports it
            for (const std::string& p : CheckHierarchy(*copy)) problems.push_back(asset->GetContentPath() + ": " + p);
            // Destroyed at once and not left for later, so copies don't pile up while the folders
            // are walked.
            runtime.DestroyImmediate(copy);
        }
    }
    runtime.EndCreationBatch();
    return problems;
}
