// The shipped home base played with a controller, its events going in through the engine's input
// layer: on the training and crew gear rooms' crew lists and on the recruitment room's candidates,
// holding East (the back button) and tilting picks the next card, and letting go untilted drops
// the pick.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/campaign/HomeBaseAreaFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/EditCharacterPopup.h"
#include "game/campaign/base/crewpanel/BattleStationCrewInfoPanel.h"
#include "game/campaign/base/crewpanel/BattleStationCrewPanel.h"
#include "game/campaign/base/crewpanel/BattleStationCrewSelectList.h"
#include "game/campaign/base/crewpanel/UIInteractionFilterSelectCrewGamepadBattlestation.h"
#include "game/campaign/gear/CrewGearScreenController.h"
#include "game/campaign/recruitment/RecruitmentScreenController.h"
#include "game/campaign/training/CrewTrainingScreenController.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"

namespace {

using engine::GamepadButton;
using Filter = UIInteractionFilterSelectCrewGamepadBattlestation;

// Plays through scripted button states, so each press takes the full way from the input system
// over the interaction stack to the room's filter. A change in the script has no effect until
// frames are stepped, which is why the helpers pair every change with a few frames.
class HomeBaseGamepad : public HomeBaseAreaFixture {
protected:
    HomeBaseGamepad() : HomeBaseAreaFixture("home-base-gamepad") {}

    static SaveData& Save() { return *campaign_context::CurrentSave(); }
    // Null when the object or its component is absent; the tests assert on the result before using
    // it.
    template <class T>
    static T* On(const std::string& object) {
        engine::GameObject* found = engine::GameObject::Find(object);
        return found ? found->GetComponent<T>() : nullptr;
    }
    // The controller stack is asked for only after the check that it is the one in use, so with
    // another input mode this is simply false.
    static bool OnControllerStack(const Filter& filter) {
        const UIInteractionStack* stack = UIInteractionStack::Instance();
        return stack->IsControllerStack() && stack->GetControllerStack().Contains(filter);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Step(c_frame);
    }
    // Press and release each get their own frames, so they arrive as two separate changes. On East
    // alone this is a back press without a tilt, the gesture that drops a pick.
    void Tap(GamepadButton button) {
        script.Button(button, true);
        Frames(3);
        script.Button(button, false);
        Frames(3);
    }
    // Back held, the d-pad tilted once per entry, back let go.
    void Tilt(const std::vector<GamepadButton>& tilts) {
        // Back goes down two frames before the first tilt, so the filter already counts it as held
        // when the direction arrives. Each tilt is a full tap, so the same direction given twice
        // moves two cards.
        script.Button(GamepadButton::East, true);
        Frames(2);
        for (GamepadButton tilt : tilts) Tap(tilt);
        script.Button(GamepadButton::East, false);
        Frames(3);
    }
    // Returns every lit card in panel order, so comparing with a list of one also proves that no
    // second card is lit.
    static std::vector<CrewMemberData*> Highlighted(const std::vector<BattleStationCrewPanel*>& panels) {
        std::vector<CrewMemberData*> members;
        for (BattleStationCrewPanel* panel : panels)
            if (panel->IsHighlighted()) members.push_back(panel->GetCrewMember());
        return members;
    }
    // The pointers are borrowed from the list, so they hold only as long as it keeps the same
    // panels.
    static std::vector<BattleStationCrewPanel*> Panels(const BattleStationCrewSelectList& list) {
        std::vector<BattleStationCrewPanel*> panels;
        for (const auto& panel : list.GetAllPanels()) panels.push_back(panel.Get());
        return panels;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }

    // Must be declared before the input system, which takes its address: members are built in this
    // order and destroyed in reverse, so the script outlives its reader.
    engine::InputScript script;
    engine::InputSystem input{*runtime, &script};
};

TEST_F(HomeBaseGamepad, BackHeldWithTiltsWalksTheCrewListsAndLettingGoUntiltedDropsThePick) {
    // A fatal assertion inside a helper ends only that helper. The wrapper ends the test too, so
    // that it does not go on in a room that never opened.
    ASSERT_NO_FATAL_FAILURE(OpenBase());
    Save().ModifyResearch(100);
    // Refreshed after the research is added and before the move, so that the navigation works with
    // the new amount.
    Navigation()->Refresh();
    ASSERT_NO_FATAL_FAILURE(GoTo("Training"));
    auto* training = On<CrewTrainingScreenController>("TrainingScreen");
    ASSERT_NE(training, nullptr);
    BattleStationCrewSelectList* list = training->m_crewSelectList.Get();
    ASSERT_NE(list, nullptr);
    Filter* pad = list->m_gamepadControls.Get();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(OnControllerStack(*pad)) << "the hub's pad road reaches the room's crew list";
    const std::vector<BattleStationCrewPanel*> panels = Panels(*list);
    // Three cards are needed because the test later steps over the second one, and the third must
    // exist for the pick to land on.
    ASSERT_GE(panels.size(), 3u);
    ASSERT_EQ(training->GetCurrentCrewMember(), nullptr);

    // Down from nobody takes the first card, down again the next; up twice wraps past the first.
    script.Button(GamepadButton::East, true);
    Frames(2);
    EXPECT_TRUE(pad->IsDown());
    Tap(GamepadButton::DPadDown);
    EXPECT_EQ(training->GetCurrentCrewMember(), panels[0]->GetCrewMember());
    Tap(GamepadButton::DPadDown);
    EXPECT_EQ(training->GetCurrentCrewMember(), panels[1]->GetCrewMember());
    Tap(GamepadButton::DPadUp);
    Tap(GamepadButton::DPadUp);
    EXPECT_EQ(training->GetCurrentCrewMember(), panels.back()->GetCrewMember());
    script.Button(GamepadButton::East, false);
    Frames(3);
    EXPECT_FALSE(pad->IsDown());
    // Letting go drops the pick only when nothing was tilted during the hold; this hold had four
    // tilts.
    EXPECT_EQ(training->GetCurrentCrewMember(), panels.back()->GetCrewMember()) << "a pick after a tilt stays";
    EXPECT_EQ(Highlighted(panels), std::vector<CrewMemberData*>{panels.back()->GetCrewMember()});

    // Right from the last card wraps to the first.
    Tilt({GamepadButton::DPadRight});
    EXPECT_EQ(training->GetCurrentCrewMember(), panels[0]->GetCrewMember());

    // A card that takes no presses is stepped over.
    panels[1]->GetSelectable()->SetInteractionEnabled(false);
    Tilt({GamepadButton::DPadDown});
    EXPECT_EQ(training->GetCurrentCrewMember(), panels[2]->GetCrewMember());
    panels[1]->GetSelectable()->SetInteractionEnabled(true);

    // Back pressed and let go without a tilt: nobody is picked, no card is lit.
    Tap(GamepadButton::East);
    EXPECT_EQ(training->GetCurrentCrewMember(), nullptr);
    // The controller's current member and the lit cards are separate states, so both are checked
    // after the drop.
    EXPECT_TRUE(Highlighted(panels).empty());
    // Again with nobody picked: nothing to drop, nothing happens.
    Tap(GamepadButton::East);
    EXPECT_EQ(training->GetCurrentCrewMember(), nullptr);

    // The crew gear room's list takes the pad the same way; the training room's filter left the
    // stack with its room.
    ASSERT_NO_FATAL_FAILURE(GoTo("CrewGear"));
    // The filter is only looked up in the stack here. One left behind would still receive the pad
    // in the next room.
    EXPECT_FALSE(OnControllerStack(*pad));
    auto* gear = On<CrewGearScreenController>("CrewGearScreen");
    ASSERT_NE(gear, nullptr);
    BattleStationCrewSelectList* gearList = gear->m_crewSelectList.Get();
    ASSERT_NE(gearList, nullptr);
    Filter* gearPad = gearList->m_gamepadControls.Get();
    ASSERT_NE(gearPad, nullptr);
    ASSERT_TRUE(OnControllerStack(*gearPad));
    const std::vector<BattleStationCrewPanel*> gearPanels = Panels(*gearList);
    // With two cards the last differs from the first, so Up landing on the last cannot be mistaken
    // for a pick of the first.
    ASSERT_GE(gearPanels.size(), 2u);
    Tilt({GamepadButton::DPadUp});
    EXPECT_EQ(Highlighted(gearPanels), std::vector<CrewMemberData*>{gearPanels.back()->GetCrewMember()});

    // An open popup keeps the pad: the character editor's controller filter stands above the screens'.
    BattleStationCrewInfoPanel* card = gear->m_crewmemberInfoPanel.Get();
    // The editor is opened through the panel's first edit button, so both the panel and a button
    // must exist before the click.
    ASSERT_TRUE(card && !card->m_editButtons.empty());
    card->m_editButtons[0]->DoOnClick();
    EditCharacterPopup* editor = nullptr;
    // Waits at most 150 frames and stops as soon as the editor is on top. A popup of another kind
    // leaves the pointer null, and the wait goes on.
    for (int frame = 0; frame < 30 * 5 && !editor; ++frame) {
        runtime->Step(c_frame);
        if (OstervaineCommon::UIPopUp* popup = OstervaineCommon::UIPopupManager::Instance()->ActivePopup())
            editor = popup->GetGameObject().GetComponent<EditCharacterPopup>();
    }
    ASSERT_NE(editor, nullptr);
    Tilt({GamepadButton::DPadDown});
    // The hold never reached the gear list, and the next check shows the pick unchanged: the popup
    // took both the button and the tilt.
    EXPECT_FALSE(gearPad->IsDown());
    EXPECT_EQ(Highlighted(gearPanels), std::vector<CrewMemberData*>{gearPanels.back()->GetCrewMember()});
    editor->RevertAndClose();
    // The popup gets fifteen frames to go away; the East tap after it must reach the gear list
    // again in order to drop the pick.
    Frames(15);
    Tap(GamepadButton::East);
    EXPECT_TRUE(Highlighted(gearPanels).empty());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(HomeBaseGamepad, TheRecruitmentRoomsCandidatesArePickedAndDroppedWithThePad) {
    ASSERT_NO_FATAL_FAILURE(OpenBase());
    ASSERT_NO_FATAL_FAILURE(GoTo("Recruitment"));
    auto* screen = On<RecruitmentScreenController>("RecruitmentScreen");
    ASSERT_NE(screen, nullptr);
    Filter* pad = screen->m_controlsInput.Get();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(OnControllerStack(*pad));
    // Two roles lost: their candidates walk in.
    std::vector<std::unique_ptr<CrewMemberData>> lost;
    for (const char* role : {"CrewRole_Engineer", "CrewRole_Comms"})
        for (const auto& member : Save().GetAllCrew())
            if (member->GetRolePrimary()->GetRoleType() == role) {
                // The list takes ownership, so the removed members stay alive to the end of the
                // test. The break is needed because the removal changes the crew being walked.
                lost.push_back(Save().RemoveCrewMember(member.get()));
                break;
            }
    ASSERT_EQ(lost.size(), 2u);
    BattleStationCrewSpawner::Instance()->Refresh();
    screen->SetTab(0, false);
    Frames(3);
    // Collected only after the spawner, the tab and three frames have brought in the candidates,
    // since a list taken earlier could miss them.
    const std::vector<BattleStationCrewPanel*> panels = screen->GetAllPanels();
    ASSERT_GE(panels.size(), 2u);
    ASSERT_EQ(screen->GetForwardRecruit(), nullptr);

    // From nobody, the first Right takes candidate 0 and the second candidate 1. The hold below
    // starts from there, so one Left returns to 0: the pick carries over between holds.
    Tilt({GamepadButton::DPadRight, GamepadButton::DPadRight});
    ASSERT_NE(screen->GetForwardRecruit(), nullptr);
    // Compares pointers, so it must be the very same member data, not just an equal one.
    EXPECT_EQ(screen->GetForwardRecruit()->m_data, panels[1]->GetCrewMember());
    Tilt({GamepadButton::DPadLeft});
    ASSERT_NE(screen->GetForwardRecruit(), nullptr);
    EXPECT_EQ(screen->GetForwardRecruit()->m_data, panels[0]->GetCrewMember());
    Tap(GamepadButton::East);
    EXPECT_EQ(screen->GetForwardRecruit(), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
