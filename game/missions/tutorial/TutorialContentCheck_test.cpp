#include "game/missions/tutorial/TutorialContentCheck.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/missions/tutorial/TutorialSpeechInstructions.h"

namespace {

TEST(TutorialContentCheck, NamesTheStepAndFieldOfAnUnknownRoleAndAShortControllerList) {
    engine::Runtime runtime;
    engine::GameObject* root = runtime.CreateGameObject("Tutorial");
    auto* line = runtime.CreateGameObject("Welcome", nullptr, root)->AddComponent<TutorialInstructionCommanderSpeech>();
    line->m_promptNamedText = "tutorial_c01_welcome";
    line->m_pointAt = "CrewMember_CrewRole_Combat,Panel_CrewRole_Cook,LAUNCHBUTTON";
    auto* text = runtime.CreateGameObject("Cards", nullptr, root)->AddComponent<TutorialInstructionTextDuration>();
    text->m_promptNamedTextsMouse = {"a", "b"};
    text->m_promptNamedTextsController = {"a_controller"};
    text->m_pointerHints = {"", "CrewMember_CrewRole_Pilot"};

    const std::vector<std::string> problems = TutorialContentCheck::CheckHierarchy(*root, {"CrewRole_Combat"});
    EXPECT_EQ(problems,
              (std::vector<std::string>{"Tutorial/Welcome [TutorialInstructionCommanderSpeech]: m_pointAt: "
                                        "\"Panel_CrewRole_Cook\" names no crew role",
                                        "Tutorial/Cards [TutorialInstructionTextDuration]: "
                                        "m_promptNamedTextsController: 1 texts for 2 mouse prompts",
                                        "Tutorial/Cards [TutorialInstructionTextDuration]: m_pointerHints[1]: "
                                        "\"CrewMember_CrewRole_Pilot\" names no crew role"}));
}

}  // namespace
