/*
 * Gathers problem lines in two passes. Event lists are asked directly; mission and area templates
 * are first instantiated in a throwaway runtime, so that the balance evaluators in their
 * hierarchies can be found and asked. Each checked object writes into a fresh vector and the lines
 * are prefixed afterwards, so it needs no knowledge of its own location. An empty result means
 * that no problem was reported.
 */
#include "game/missions/encounters/EncounterContentCheck.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/missions/encounters/MissionEventEvaluateBalanceState.h"
#include "game/missions/encounters/MissionEventEvaluateBalanceStateTimeByDifficulty.h"
#include "game/missions/encounters/MissionManagerEventList.h"
#include "game/missions/events/MissionEventContentCheck.h"

namespace {
// T needs a const CheckContent that appends to a string vector. The object path and type name in
// the prefix tell apart several evaluators within one template.
template <class T>
void CheckAll(const engine::GameObject& root, const std::string& path, std::vector<std::string>& problems) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, true);
    for (const T* evaluator : found) {
        std::vector<std::string> own;
        evaluator->CheckContent(own);
        for (const std::string& p : own)
            problems.push_back(path + ": " + evaluator->GetTransform().GetPath() + " [" + evaluator->GetTypeName() +
                               "]: " + p);
    }
}
}  // namespace

std::vector<std::string> EncounterContentCheck::Check(engine::ContentLibrary& content) {
    std::vector<std::string> problems;
    for (engine::Asset* asset : content.LoadAllAssets(c_eventListFolder, typeid(MissionManagerEventList))) {
        std::vector<std::string> own;
        // An asset that fails the cast leaves the vector empty and so adds no lines.
        if (const auto* list = dynamic_cast<const MissionManagerEventList*>(asset)) list->CheckContent(own);
        for (const std::string& p : own) problems.push_back(asset->GetContentPath() + ": " + p);
    }
    engine::Runtime runtime;
    runtime.SetContent(&content);
    // Built in a creation batch and gone before it closes: nothing runs.
    runtime.BeginCreationBatch();
    for (const char* folder :
         {MissionEventContentCheck::c_missionTemplateFolder, MissionEventContentCheck::c_areaTemplateFolder}) {
        for (engine::Asset* asset : content.LoadAllAssets(folder, typeid(engine::Template))) {
            auto* source = dynamic_cast<engine::Template*>(asset);
            engine::GameObject* copy = source ? content.Instantiate(*source) : nullptr;
            if (!copy) continue;  // the mission check reports it
            CheckAll<MissionEventEvaluateBalanceState>(*copy, asset->GetContentPath(), problems);
            CheckAll<MissionEventEvaluateBalanceStateTimeByDifficulty>(*copy, asset->GetContentPath(), problems);
            // Destroyed before the next template is built, so one copy exists at a time and none
            // is left when the batch closes.
            runtime.DestroyImmediate(copy);
        }
    }
    runtime.EndCreationBatch();
    return problems;
}
