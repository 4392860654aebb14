/*
 * Builds small tutorial hierarchies by hand, with some step fields filled in wrongly or left
 * empty, and compares the lines CheckHierarchy returns with the expected ones. The lists are
 * compared whole, so wording, order and the absence of further lines all count. Only
 * CrewRole_Combat is passed as a known role, and no content library is involved.
 */
#include "game/missions/tutorial/TutorialContentCheck.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/missions/tutorial/TutorialCrewInstructions.h"
#include "game/missions/tutorial/TutorialSpeechInstructions.h"
#include "game/missions/tutorial/TutorialWaitInstructions.h"

namespace {

TEST(TutorialContentCheck, NamesTheStepAndFieldOfAnUnknownRoleAndAShortControllerList) {
    engine::Runtime runtime;
    engine::GameObject* root = runtime.CreateGameObject("Tutorial");
    auto* line = runtime.CreateGameObject("Welcome", nullptr, root)->AddComponent<TutorialInstructionCommanderSpeech>();
    line->m_promptNamedText = "tutorial_c01_welcome";
    // Three names in one comma-separated list: the first has a known role, the second an unknown
    // one, and LAUNCHBUTTON has no role part, so only the second is expected in the result.
    line->m_pointAt = "CrewMember_CrewRole_Combat,Panel_CrewRole_Cook,LAUNCHBUTTON";
    auto* text = runtime.CreateGameObject("Cards", nullptr, root)->AddComponent<TutorialInstructionTextDuration>();
    text->m_promptNamedTextsMouse = {"a", "b"};
    text->m_promptNamedTextsController = {"a_controller"};
    // The empty entry is accepted, and the entry after it keeps its own index, hence
    // m_pointerHints[1] below.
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

// A step naming a role, a station, an objective or an area the content lacks would hold the
// playlist for ever in play; the check names it first.
TEST(TutorialContentCheck, NamesWhatAnOrderOrWaitStepLacks) {
    engine::Runtime runtime;
    engine::GameObject* root = runtime.CreateGameObject("Tutorial");
    auto* select =
        runtime.CreateGameObject("Select", nullptr, root)->AddComponent<TutorialInstructionSelectCharacter>();
    select->m_crewMemberRoleIndentifier = "CrewRole_Cook";
    auto* move = runtime.CreateGameObject("Move", nullptr, root)->AddComponent<TutorialInstructionMoveCharacter>();
    move->m_selectedRole = "CrewRole_Combat";
    // Shows up as 12 in the expected line: the check turns the enum value into a number and
    // refuses it as out of range.
    move->m_targetStation = ShipStationType::AwayTeam;
    // With this set, m_windBackTo is not reported, while the empty m_playlist is.
    move->m_windBackTo = select;
    runtime.CreateGameObject("Wait", nullptr, root)->AddComponent<TutorialInstructionWaitForObjective>();
    runtime.CreateGameObject("Area", nullptr, root)->AddComponent<TutorialInstructionWaitForAreaAndTagged>();

    // Lines follow the order in which the step objects were created; within the Move step the
    // shared order fields come before the station.
    const std::vector<std::string> problems = TutorialContentCheck::CheckHierarchy(*root, {"CrewRole_Combat"});
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "Tutorial/Select [TutorialInstructionSelectCharacter]: m_crewMemberRoleIndentifier: "
                  "\"CrewRole_Cook\" names no crew role",
                  "Tutorial/Move [TutorialInstructionMoveCharacter]: m_playlist: names no playlist",
                  "Tutorial/Move [TutorialInstructionMoveCharacter]: m_targetStation: 12 is not a station the ship "
                  "has one of",
                  "Tutorial/Wait [TutorialInstructionWaitForObjective]: m_objective: names no objective",
                  "Tutorial/Area [TutorialInstructionWaitForAreaAndTagged]: m_areaData: names no area"}));
}

}  // namespace
