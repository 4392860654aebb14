// The shipped home base's training room, opened headless from a fresh campaign: a picked member
// steps forward with both roles on the skill panel, takes a second role once the first is far
// enough along, changes it (starting again from nothing) or keeps it when the popup is closed,
// and drops it after a question; the screen itself writes nothing to the campaign file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/campaign/HomeBaseAreaFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/BattleStationCrewMovementArea.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/crewpanel/BattleStationCrewPanel.h"
#include "game/campaign/base/crewpanel/BattleStationCrewSelectList.h"
#include "game/campaign/training/CrewSkillInfoPanel.h"
#include "game/campaign/training/CrewTrainingScreenController.h"
#include "game/campaign/training/CrewTrainingSkillAbilityDisplay.h"
#include "game/campaign/training/CrewTrainingSkillDisplayPanel.h"
#include "game/campaign/training/EditSecondaryRolePopup.h"
#include "game/campaign/training/SelectSecondaryRoleButton.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/screens/StandardConfirmPopup.h"
#include "game/interface/widgets/ScalingProgressBar.h"
#include "game/interface/widgets/SetActiveWrapper.h"

namespace {

// The identifier both tests use to find the member, through GetRoleType(), and the role's
// catalogue entry, through GetCrewRole(), so it has to match both.
const char* const kComms = "CrewRole_Comms";

// Each test calls OpenTraining() first. The helpers reach into live objects of the screen and the
// save, so a test changes the campaign in memory through them and then reads the result back from
// the widgets.
class HomeBaseTraining : public HomeBaseAreaFixture {
protected:
    HomeBaseTraining() : HomeBaseAreaFixture("home-base-training") {}

    // The base open with the research that opens the training room, and the room shown.
    void OpenTraining() {
        OpenBase();
        // Research has to be raised before Refresh(), because the navigation bar takes in newly
        // unlocked areas only when it is rebuilt. Without this order the room would not be on the
        // bar when GoTo() asks for it.
        Save().ModifyResearch(100);
        Navigation()->Refresh();
        GoTo("Training");
        screen = Screen();
        // A fatal assertion leaves only the function it stands in and needs a void return type, so
        // this helper hands its results out through the members and not through a return value.
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->GetGameObject().IsActiveInHierarchy());
        list = screen->m_crewSelectList.Get();
        skills = screen->m_skillInfoPanel.Get();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(skills, nullptr);
        // The two panels are told apart only by position: index 0 shows the primary role and index
        // 1 the secondary one. The size check also keeps the two lookups below in range.
        ASSERT_EQ(skills->m_skillDisplayPanels.size(), 2u);
        primary = skills->m_skillDisplayPanels[0].Get();
        secondary = skills->m_skillDisplayPanels[1].Get();
        ASSERT_NE(primary, nullptr);
        ASSERT_NE(secondary, nullptr);
    }
    // Dereferences the current save without a check, so it is for use after OpenBase() has opened
    // the campaign.
    static SaveData& Save() { return *campaign_context::CurrentSave(); }
    // Gives null both when no object has this name and when the object lacks the controller; the
    // first assertion in OpenTraining() catches either case.
    static CrewTrainingScreenController* Screen() {
        engine::GameObject* object = engine::GameObject::Find("TrainingScreen");
        return object ? object->GetComponent<CrewTrainingScreenController>() : nullptr;
    }
    // Converts the mesh's UTF-16 text to UTF-8 so that it compares with plain literals. An empty
    // result means either blank text or a setter that is null or not a MultiFontTextMesh.
    static std::string Shown(const engine::Handle<TextSetter>& text) {
        auto* mesh = dynamic_cast<MultiFontTextMesh*>(text.Get());
        return mesh ? engine::Utf16::ToUtf8(mesh->GetBasicString()) : "";
    }
    // Null means that no popup is active, which the tests use to check that one has closed.
    static OstervaineCommon::UIPopUp* Popup() { return OstervaineCommon::UIPopupManager::Instance()->ActivePopup(); }
    static CrewRoleCatalogue& Roles() { return *CrewRoleCatalogue::Instance(); }
    // The member's card in the list, clicked.
    void Pick(CrewMemberData& member) {
        // Cards are matched by address, so the argument has to be the save's own object, as
        // Member() returns it, and not a copy. The return ends the search at the first match;
        // reaching the line after the loop means that no card matched.
        for (const auto& panel : list->GetAllPanels())
            if (panel->GetCrewMember() == &member) return panel->GetSelectable()->DoOnClick();
        ADD_FAILURE() << "no card for " << member.GetFullName();
    }
    // Returns the first member whose primary role matches, as a reference into the save, so
    // setting XP on it changes the campaign itself. A reference can't be null, hence the throw,
    // which GoogleTest reports as a failure of the test.
    CrewMemberData& Member(const std::string& role) {
        for (const auto& member : Save().GetAllCrew())
            if (member->GetRolePrimary()->GetRoleType() == role) return *member;
        throw std::runtime_error("no member of role " + role);
    }
    // The role popup opened by the select button and shown.
    EditSecondaryRolePopup* OpenRolePopup() {
        screen->m_selectSecondarySkillButton->DoOnClick();
        // The popup is looked up only after 0.8 seconds of game time, to let it open. The result
        // is null when nothing opened or when the active popup is of another kind, so callers
        // assert on it first.
        Seconds(0.8f);
        OstervaineCommon::UIPopUp* popup = Popup();
        return popup ? popup->GetGameObject().GetComponent<EditSecondaryRolePopup>() : nullptr;
    }
    // Keeps only lines that are active in the hierarchy, in the order the panel holds them. An
    // object without the display component gives a null entry, which the first test asserts
    // against. Call it again after a Refresh() instead of keeping an older result.
    std::vector<const CrewTrainingSkillAbilityDisplay*> Lines(const CrewTrainingSkillDisplayPanel& panel) {
        std::vector<const CrewTrainingSkillAbilityDisplay*> lines;
        for (const auto& object : panel.GetCreatedObjects())
            if (object && object->IsActiveInHierarchy())
                lines.push_back(object->GetComponent<CrewTrainingSkillAbilityDisplay>());
        return lines;
    }
    // Reads the whole file of slot 0. Binary mode leaves line endings untouched, so two results
    // compare byte for byte; a file that can't be opened gives an empty string.
    std::string SlotText() const {
        std::ifstream in(dataDir / SaveDataContainer::GetSlotFilename(0), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Returns the messages and not a count, so that a failed comparison with an empty vector
    // prints what went wrong.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }

    // These five stay null until OpenTraining() fills them. They point at objects owned by the
    // scene and must not be deleted here.
    CrewTrainingScreenController* screen = nullptr;
    BattleStationCrewSelectList* list = nullptr;
    CrewSkillInfoPanel* skills = nullptr;
    CrewTrainingSkillDisplayPanel* primary = nullptr;
    CrewTrainingSkillDisplayPanel* secondary = nullptr;
};

// One member is taken through three states by setting XP or the tagging mode directly on the save:
// the middle of a level, automatic tagging, and the top level. The steps build on each other, so
// their order matters.
TEST_F(HomeBaseTraining, APickedMemberStepsForwardWithTheirRolesLevelsAndSkillLines) {
    OpenTraining();
    ASSERT_EQ(list->GetAllPanels().size(), Save().GetAllCrew().size());
    EXPECT_FALSE(screen->m_mainHierarchy->GetActiveSelf()) << "nothing shows before a member is picked";

    CrewMemberData& comms = Member(kComms);
    const CrewRoleTypeData* role = Roles().GetCrewRole(kComms);
    ASSERT_NE(role, nullptr);
    // Halfway into the second level, in the campaign's table.
    const int32_t span = Roles().GetXPRequiredForLevel(1);
    // The total for level 1 is the start of the second level, and half a span is added to it. With
    // a span of 300 the label reads "150 of 300" and the bar stands at 0.5. An odd span would
    // round down and miss an exact half.
    comms.GetRolePrimary()->SetXP(Roles().GetTotalXPRequiredForLevel(1) + span / 2);
    Pick(comms);
    EXPECT_EQ(screen->GetCurrentCrewMember(), &comms);
    ASSERT_TRUE(screen->m_mainHierarchy->GetActiveSelf());
    EXPECT_TRUE(primary->m_skillEquippedHierarchy->GetActiveSelf());
    // Levels count from zero in the catalogue and from one on the panel, so level index 1 shows as
    // "2" with "3" as the next.
    EXPECT_EQ(Shown(primary->m_levelNumberText), "2");
    EXPECT_EQ(Shown(primary->m_levelNumberNextText), "3");
    EXPECT_EQ(Shown(primary->m_xpText), std::to_string(span / 2) + " of " + std::to_string(span));
    EXPECT_FLOAT_EQ(primary->m_currentLevelProgress->GetCurrentValue(), 0.5f);
    EXPECT_EQ(Shown(primary->m_crewRoleTitle), "Comms Officer") << "the role's own title";
    // Every skill of the role in level order (tagging by hand in a fresh campaign), locked above level 2.
    ASSERT_EQ(Save().GetTaggingMode(), SaveData::TaggingMode::Classic);
    // The cast is there only to call the accessor on a const role; the test reads the list and
    // changes nothing in it.
    auto& abilities = const_cast<CrewRoleTypeData*>(role)->GetSkillAbilities();
    auto lines = Lines(*primary);
    // Sizes are compared fatally because the loop below indexes both lists with the same counter.
    ASSERT_EQ(lines.size(), abilities.size());
    bool someLocked = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_NE(lines[i], nullptr);
        EXPECT_EQ(lines[i]->GetSkill(), abilities[i]);
        // The member is at shown level 2, so a skill that unlocks at 1 or 2 is open and one that
        // unlocks at 3 is locked.
        EXPECT_EQ(lines[i]->IsLocked(), abilities[i]->GetUnlockLevel1Based() > 2) << i;
        // Remembers whether a locked line was met at all, so that the "Unlocks at level" check
        // can't pass by never running.
        someLocked = someLocked || lines[i]->IsLocked();
        if (lines[i]->IsLocked())
            EXPECT_EQ(Shown(lines[i]->m_unlocksAtText),
                      "Unlocks at level " + std::to_string(abilities[i]->GetUnlockLevel1Based()));
        else
            EXPECT_EQ(Shown(lines[i]->m_skillTitle).find("***"), std::string::npos);
    }
    EXPECT_TRUE(someLocked);
    // No second role yet, and not yet allowed one.
    EXPECT_TRUE(secondary->m_noSkillEquippedHierarchy->GetActiveSelf());
    EXPECT_FALSE(secondary->m_skillEquippedHierarchy->GetActiveSelf());
    EXPECT_FALSE(screen->m_selectSecondarySkillButton->IsInteractionEnabled());
    EXPECT_FALSE(skills->m_showAlert->IsActive());

    // Automatic tagging leaves the tagging skills out.
    Save().SetTaggingMode(SaveData::TaggingMode::Automatic);
    // The mode was changed straight on the save, so the panel is redrawn by hand before its lines
    // are counted again.
    skills->Refresh();
    size_t tagging = 0;
    // The expected count comes from the role's own list. Had it no tagging skill, the size
    // comparison below would hold even with the filter broken, hence the assertion that the count
    // is above zero.
    for (const CrewSkillAbilityBool* skill : abilities) tagging += skill->IsTaggingRelatedSkill() ? 1 : 0;
    ASSERT_GT(tagging, 0u) << "the comms role has a tagging skill";
    EXPECT_EQ(Lines(*primary).size(), abilities.size() - tagging);
    for (const auto* line : Lines(*primary)) EXPECT_FALSE(line->GetSkill()->IsTaggingRelatedSkill());

    // The top level: one past the table, a full bar, nothing more to earn.
    comms.GetRolePrimary()->SetXP(Roles().GetTotalXPRequiredForLevel(Roles().GetMaxLevel()));
    skills->Refresh();
    // The shown number is again the index plus one: a highest index of 10 would read "11". There
    // is no further level, so the next number and the XP text are blank.
    EXPECT_EQ(Shown(primary->m_levelNumberText), std::to_string(Roles().GetMaxLevel() + 1));
    EXPECT_EQ(Shown(primary->m_levelNumberNextText), "");
    EXPECT_EQ(Shown(primary->m_xpText), "");
    EXPECT_FLOAT_EQ(primary->m_currentLevelProgress->GetCurrentValue(), 1.0f);

    // The member walks to the front of the line-up under the close camera.
    CharacterAvatar* avatar = BattleStationCrewSpawner::Instance()->GetCrewLinkFor(comms)->m_spawnedAvatar.Get();
    ASSERT_NE(avatar, nullptr);
    const engine::Transform* focus = screen->m_movementArea->GetFocusPosition();
    // Gives the avatar twelve seconds of game time to walk to its place before its position is
    // measured.
    Seconds(12.0f);
    const auto gap = avatar->GetGameObject().GetTransform().GetPosition() - focus->GetPosition();
    // Compares squared distances on the ground plane and leaves height out. A gap of 0.3 by 0.3
    // gives 0.18, which is under the limit of 0.25.
    EXPECT_LT(gap.x * gap.x + gap.z * gap.z, 0.5f * 0.5f);

    // Selecting null clears the choice, and the screen goes back to the hidden state it had before
    // the first pick.
    list->SelectCrew(nullptr);
    EXPECT_EQ(screen->GetCurrentCrewMember(), nullptr);
    EXPECT_FALSE(screen->m_mainHierarchy->GetActiveSelf());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Follows one member through a whole cycle of the second role: none, first choice, replacement,
// closing without a choice, a refused drop and a confirmed one. Each step starts from the role the
// step before it left.
TEST_F(HomeBaseTraining, ASecondRoleIsChosenFromNothingChangedAfreshKeptOnCloseAndDroppedAfterAQuestion) {
    OpenTraining();
    // Taken before anything is changed, so that the comparison at the end covers every step of the
    // test.
    const std::string fileBefore = SlotText();
    CrewMemberData& comms = Member(kComms);
    const CrewRoleTypeData* role = Roles().GetCrewRole(kComms);
    // Puts the member exactly on the threshold, so the assertion below also shows that reaching
    // the level is enough and passing it is not needed. It comes before Pick(), which draws the
    // panel from these values.
    comms.GetRolePrimary()->SetXP(Roles().GetTotalXPRequiredForLevel(role->GetUnlockSecondarySkillLevel()));
    ASSERT_TRUE(Roles().IsSecondarySkillUnlocked(comms));
    Pick(comms);
    EXPECT_TRUE(screen->m_selectSecondarySkillButton->IsInteractionEnabled());
    EXPECT_TRUE(skills->m_showAlert->IsActive()) << "the badge asks for a second role";

    // The popup offers the roles the comms role allows, in their order; choosing one closes it.
    EditSecondaryRolePopup* popup = OpenRolePopup();
    ASSERT_NE(popup, nullptr);
    const std::vector<std::string>& allowed = *Roles().GetAllSecondaryRoles(comms);
    ASSERT_EQ(popup->GetButtons().size(), allowed.size());
    // Two roles are needed, as index 0 is chosen first and index 1 replaces it later.
    ASSERT_GE(allowed.size(), 2u);
    for (size_t i = 0; i < allowed.size(); ++i) {
        EXPECT_EQ(popup->GetButtons()[i]->GetRole()->GetRoleIdentifier(), allowed[i]);
        EXPECT_TRUE(popup->GetButtons()[i]->m_selectButton->IsInteractionEnabled());
    }
    EXPECT_TRUE(popup->GetButtons()[0]->m_selectButton->IsDefault());
    popup->GetButtons()[0]->m_selectButton->DoOnClick();
    Seconds(0.8f);
    EXPECT_EQ(Popup(), nullptr);
    // Asserted and not just expected, because the lines below dereference the role.
    ASSERT_NE(comms.GetRoleSecondary(), nullptr);
    EXPECT_EQ(comms.GetRoleSecondary()->GetRoleType(), allowed[0]);
    EXPECT_EQ(comms.GetRoleSecondary()->GetXP(), 0);
    EXPECT_TRUE(secondary->m_skillEquippedHierarchy->GetActiveSelf()) << "the panel refreshed";
    EXPECT_EQ(Shown(secondary->m_levelNumberText), "1");
    EXPECT_FALSE(skills->m_showAlert->IsActive());

    // Another role in its place starts from nothing; the current one cannot be chosen again.
    comms.GetRoleSecondary()->SetXP(250);
    // XP was set to 250 just before, so the zero expected after the change proves a reset and not
    // a value that was never touched. Button 0 stands for the current role and is therefore
    // disabled.
    popup = OpenRolePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->GetButtons()[0]->m_selectButton->IsInteractionEnabled());
    popup->GetButtons()[1]->m_selectButton->DoOnClick();
    Seconds(0.8f);
    ASSERT_NE(comms.GetRoleSecondary(), nullptr);
    EXPECT_EQ(comms.GetRoleSecondary()->GetRoleType(), allowed[1]);
    EXPECT_EQ(comms.GetRoleSecondary()->GetXP(), 0);

    // Closed without a choice: the role and its experience stay.
    comms.GetRoleSecondary()->SetXP(120);
    // The 120 XP marks this role: if closing the popup picked the same role again, the value would
    // fall back to zero.
    popup = OpenRolePopup();
    ASSERT_NE(popup, nullptr);
    engine::Transform* close = popup->GetGameObject().GetTransform().Find("CloseButton");
    ASSERT_NE(close, nullptr);
    close->GetGameObject().GetComponent<TwoStateButton>()->DoOnClick();
    Seconds(0.8f);
    EXPECT_EQ(Popup(), nullptr);
    ASSERT_NE(comms.GetRoleSecondary(), nullptr);
    EXPECT_EQ(comms.GetRoleSecondary()->GetRoleType(), allowed[1]);
    EXPECT_EQ(comms.GetRoleSecondary()->GetXP(), 120);

    // Dropping asks first; cancel keeps the role, confirm drops it.
    screen->m_removeSecondarySkillButton->DoOnClick();
    Seconds(0.8f);
    ASSERT_NE(Popup(), nullptr);
    // Fetching this component confirms that the active popup is the yes-or-no question and not the
    // role popup.
    StandardConfirmPopup* question = Popup()->GetGameObject().GetComponent<StandardConfirmPopup>();
    ASSERT_NE(question, nullptr);
    question->DoNo();
    Seconds(0.8f);
    EXPECT_NE(comms.GetRoleSecondary(), nullptr);
    screen->m_removeSecondarySkillButton->DoOnClick();
    Seconds(0.8f);
    ASSERT_NE(Popup(), nullptr);
    // The question is fetched again because the first one was closed by DoNo(); its old pointer is
    // not reused.
    question = Popup()->GetGameObject().GetComponent<StandardConfirmPopup>();
    ASSERT_NE(question, nullptr);
    question->DoYes();
    Seconds(0.8f);
    EXPECT_EQ(comms.GetRoleSecondary(), nullptr);
    EXPECT_TRUE(secondary->m_noSkillEquippedHierarchy->GetActiveSelf());
    // The primary role kept its XP, so the member still qualifies for a second role and the badge
    // returns.
    EXPECT_TRUE(skills->m_showAlert->IsActive());

    // Roles and XP were changed in memory many times above, yet the file must still be the same
    // byte for byte.
    EXPECT_EQ(SlotText(), fileBefore) << "the screen leaves the writing to the hub's next save";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
