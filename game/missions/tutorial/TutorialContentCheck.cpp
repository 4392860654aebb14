/*
 * Gathers what is missing from tutorial content as lines of text, without playing it. Check first
 * collects the crew role names from the content, then builds each mission template in a runtime of
 * its own and hands the copy to CheckHierarchy, which asks the steps below the root for their own
 * problems and looks at the playlists itself. A tutorial with nothing to report gives an empty
 * list.
 */
#include "game/missions/tutorial/TutorialContentCheck.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/missions/events/MissionEventContentCheck.h"
#include "game/missions/tutorial/TutorialInstructionBase.h"
#include "game/missions/tutorial/TutorialPlaylist.h"

std::vector<std::string> TutorialContentCheck::CheckHierarchy(const engine::GameObject& root,
                                                              const std::set<std::string>& roles) {
    std::vector<std::string> problems;
    std::vector<TutorialInstructionBase*> steps;
    root.GetComponentsInChildren(steps, true);
    for (const TutorialInstructionBase* step : steps) {
        // Steps report only the field and the problem; the object path and type name are put in
        // front here, so a CheckContent override need not add them.
        std::vector<std::string> own;
        step->CheckContent(roles, own);
        for (const std::string& p : own)
            problems.push_back(step->GetTransform().GetPath() + " [" + step->GetTypeName() + "]: " + p);
    }
    std::vector<TutorialPlaylist*> playlists;
    root.GetComponentsInChildren(playlists, true);
    for (const TutorialPlaylist* playlist : playlists) {
        const std::string where = playlist->GetTransform().GetPath() + " [TutorialPlaylist]: ";
        if (!playlist->m_instructionRunner) problems.push_back(where + "m_instructionRunner: names no runner");
        // Reported by index, since an empty entry has no path of its own to give: an empty third
        // entry reads m_allInstructions[2].
        for (size_t i = 0; i < playlist->m_allInstructions.size(); ++i)
            if (!playlist->m_allInstructions[i])
                problems.push_back(where + "m_allInstructions[" + std::to_string(i) + "]: names no step");
    }
    return problems;
}

std::vector<std::string> TutorialContentCheck::Check(engine::ContentLibrary& content) {
    std::set<std::string> roles;
    for (engine::Asset* asset : content.LoadAllAssets("crew/roles", typeid(CrewRoleTypeData)))
        if (const auto* role = dynamic_cast<CrewRoleTypeData*>(asset)) roles.insert(role->GetRoleIdentifier());
    std::vector<std::string> problems;
    engine::Runtime runtime;
    runtime.SetContent(&content);
    // Built in a creation batch and gone before it closes: no step runs.
    runtime.BeginCreationBatch();
    for (engine::Asset* asset :
         content.LoadAllAssets(MissionEventContentCheck::c_missionTemplateFolder, typeid(engine::Template))) {
        auto* missionTemplate = dynamic_cast<engine::Template*>(asset);
        engine::GameObject* copy = missionTemplate ? content.Instantiate(*missionTemplate) : nullptr;
        if (!copy) continue;  // reported by the mission event check
        for (const std::string& p : CheckHierarchy(*copy, roles))
            problems.push_back(asset->GetContentPath() + ": " + p);
        // Gone before the next template is built, so one copy exists at a time; the problem lines
        // are strings and outlive it.
        runtime.DestroyImmediate(copy);
    }
    runtime.EndCreationBatch();
    return problems;
}
