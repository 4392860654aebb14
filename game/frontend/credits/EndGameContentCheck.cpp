/*
 * Builds the home base scene in a runtime of its own and compares the panel count of each victory
 * sequence in it with the largest crew. The comparison is separate from the building, so a scene
 * made elsewhere can be checked too.
 */
#include "game/frontend/credits/EndGameContentCheck.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/campaign/base/HomeBaseContentCheck.h"
#include "game/frontend/credits/EndGameSequenceShowVictories.h"

std::vector<std::string> EndGameContentCheck::CheckScene(const engine::Scene& scene, size_t largestCrew) {
    std::vector<std::string> problems;
    for (size_t i = 0; i < scene.GetRootCount(); ++i) {
        std::vector<EndGameSequenceShowVictories*> sequences;
        // The flag takes in inactive objects, as the end screen is normally off until it is shown.
        scene.GetRoot(i)->GetComponentsInChildren(sequences, true);
        for (const EndGameSequenceShowVictories* sequence : sequences) {
            const size_t panels = sequence->m_crewDetails.size();
            // Spare panels are fine: 5 panels pass for a crew of 5 or fewer, while 3 give one
            // problem line.
            if (panels < largestCrew)
                problems.push_back(std::string("scenes/") + HomeBaseContentCheck::c_scene +
                                   ".json: " + sequence->GetGameObject().GetName() + ": m_crewDetails holds " +
                                   std::to_string(panels) + " crew panels, fewer than the largest crew (" +
                                   std::to_string(largestCrew) + ")");
        }
    }
    return problems;
}

std::vector<std::string> EndGameContentCheck::Check(engine::ContentLibrary& content) {
    engine::Runtime runtime;
    runtime.SetContent(&content);
    engine::Scene* scene = runtime.CreateScene(HomeBaseContentCheck::c_scene);
    // With no scene to look at, the failure itself becomes the single problem, so it cannot pass
    // as an empty list.
    if (scene == nullptr || !content.BuildScene(HomeBaseContentCheck::c_scene, *scene))
        return {std::string("scenes/") + HomeBaseContentCheck::c_scene + ".json: the home base scene cannot be built"};
    return CheckScene(*scene, HomeBaseContentCheck::LargestCrew(content));
}
