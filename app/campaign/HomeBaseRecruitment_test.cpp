// The shipped home base's recruitment room, opened headless from a fresh campaign: the recruits on
// offer for the roles the crew lacks, the rescued crew in pages of three, hiring into the save and
// the hub's characters following, and the popup that replaces a member of a held role.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/BaseRequest.h"
#include "app/campaign/HomeBaseAreaFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/crewpanel/BattleStationCrewPanel.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/briefing/BriefingScreenController.h"
#include "game/interface/widgets/AlertNotificationDisplay.h"
#include "game/campaign/recruitment/RecruitmentCrewInfoPanel.h"
#include "game/campaign/recruitment/RecruitmentScreenController.h"
#include "game/campaign/recruitment/ReplaceCrewmemberWithRecruitPopup.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/screens/StandardConfirmPopup.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"

namespace {

// Plays the recruitment room against a live campaign: tests change the crew through the save, tell
// the hub's character spawner, enter the room and then act through its buttons. Results are read
// from three places that must agree, namely the save's lists, the row of candidates on the screen
// and the characters in the hub. A hire either goes straight into the crew or opens a popup,
// depending on whether the role is already held. The last fixture lays out an earlier game's saves
// on disk before the campaign starts, so that its crew can be imported.
constexpr double kFrame = 1.0 / 30;
const char* const kEngineer = "CrewRole_Engineer";
const char* const kComms = "CrewRole_Comms";
const char* const kCombat = "CrewRole_Combat";

class HomeBaseRecruitment : public HomeBaseAreaFixture {
protected:
    // The folder is a parameter so that a derived fixture can place the campaign's data somewhere
    // else.
    explicit HomeBaseRecruitment(const std::string& folder = "home-base-recruitment") : HomeBaseAreaFixture(folder) {}

    // Dereferences the current save directly, so it may be used only once a campaign is loaded.
    static SaveData& Save() { return *campaign_context::CurrentSave(); }
    // Finds the screen by name on each call, so no pointer is kept across a change of room. Null
    // means that the object was not found, and the helpers built on this one need it to be there.
    static RecruitmentScreenController* Screen() {
        engine::GameObject* object = engine::GameObject::Find("RecruitmentScreen");
        return object ? object->GetComponent<RecruitmentScreenController>() : nullptr;
    }
    static RecruitmentCrewInfoPanel* Summary() { return Screen()->m_recruitmentSummary.Get(); }
    static std::string Role(const CrewMemberData& cmd) { return cmd.GetRolePrimary()->GetRoleType(); }
    // Counts by primary role only; a role held in any other way does not add to it.
    static int CrewOfRole(const std::string& role) {
        int n = 0;
        for (const auto& member : Save().GetAllCrew()) n += Role(*member) == role ? 1 : 0;
        return n;
    }
    // A set, so the result is the distinct roles on offer, however many recruits share one.
    static std::set<std::string> RecruitRoles() {
        std::set<std::string> roles;
        for (const auto& recruit : Save().GetCurrentRecruits()) roles.insert(Role(*recruit));
        return roles;
    }
    static std::vector<std::string> RecruitNames() {
        std::vector<std::string> names;
        for (const auto& recruit : Save().GetCurrentRecruits()) names.push_back(recruit->GetFullName());
        return names;
    }
    // Takes the crew's members of a role out for good (a loss on a mission).
    std::unique_ptr<CrewMemberData> Lose(const std::string& role) {
        // The first member of the role is removed, and ownership passes to the caller. Returning
        // at once matters, since the removal changes the list being walked. Tests hold on to the
        // result, so the member outlives anything in the hub that still points at it until the
        // spawner is refreshed.
        for (const auto& member : Save().GetAllCrew())
            if (Role(*member) == role) return Save().RemoveCrewMember(member.get());
        ADD_FAILURE() << "no " << role;
        return nullptr;
    }
    static std::unique_ptr<CrewMemberData> NewMember(const std::string& role) {
        return CrewMemberData::NormalToUltraRare(*CrewMemberServices::Find()->GetCrewRole(role), false);
    }
    static std::string TextOf(TextSetter* setter) {
        auto* mesh = dynamic_cast<MultiFontTextMesh*>(setter);
        return mesh ? engine::Utf16::ToUtf8(mesh->GetBasicString()) : std::string();
    }
    // The candidates on the screen, whichever tab is open. That differs from the save's current
    // recruits, which are only the ones on offer for missing roles. The pointers belong to the
    // save or the screen, not to the caller.
    static std::vector<CrewMemberData*> Row() {
        std::vector<CrewMemberData*> row;
        for (const auto& p : Screen()->GetCurrentRecruits()) row.push_back(p.m_data);
        return row;
    }
    // Selects a candidate of the row through its panel and presses the recruit button.
    void Hire(CrewMemberData* cmd) {
        // Goes through the candidate's own card and the summary's button, so selection and
        // enabling are tested along with the hire. The row may be rebuilt by the hire, which is
        // why neither the reference nor the iterator is used after the button press. The single
        // frame at the end lets the hub react before the caller looks.
        const auto& row = Screen()->GetCurrentRecruits();
        const auto at = std::find_if(row.begin(), row.end(), [&](const auto& p) { return p.m_data == cmd; });
        ASSERT_NE(at, row.end());
        ASSERT_NE(at->m_button.Get(), nullptr);
        at->m_button->GetSelectable()->DoOnClick();
        UISelectable* button = Summary()->m_recruitButton.Get();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsInteractionEnabled());
        button->DoOnClick();
        runtime->Step(kFrame);
    }
    static OstervaineCommon::UIPopUp* Popup() { return OstervaineCommon::UIPopupManager::Instance()->ActivePopup(); }
    int Avatars() const { return static_cast<int>(BattleStationCrewSpawner::Instance()->GetAllCrew().size()); }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }
    // Reads the file in binary so that no byte is translated. A missing file gives an empty
    // string, and a search for a name in it then fails as it should.
    std::string CampaignFileBytes() const {
        std::ifstream in(dataDir / SaveDataContainer::GetSlotFilename(0), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(HomeBaseRecruitment, ACompleteCrewOffersNobodyAndMissingRolesAreOfferedTwoAtATimeInRoleOrder) {
    OpenBase();
    GoTo("Recruitment");
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->GetCurrentTabIndex(), 0);
    EXPECT_TRUE(Save().GetCurrentRecruits().empty()) << "the crew is complete";
    EXPECT_TRUE(Screen()->GetCurrentRecruits().empty());

    // Three roles lost: the first two of the required order are offered.
    std::vector<std::unique_ptr<CrewMemberData>> lost;
    // The combat role is lost too but must not be offered yet, as only two missing roles are
    // offered at a time.
    for (const char* role : {kEngineer, kComms, kCombat}) lost.push_back(Lose(role));
    // The save was changed behind the hub's back, so the spawner is brought up to date first, and
    // the tab is then set again to have the recruits worked out for the smaller crew.
    BattleStationCrewSpawner::Instance()->Refresh();
    Screen()->SetTab(0, false);
    ASSERT_EQ(Save().GetCurrentRecruits().size(), 3u);
    for (const std::string& role : RecruitRoles()) EXPECT_TRUE(role == kEngineer || role == kComms) << role;
    ASSERT_EQ(Row().size(), 3u) << "three candidates walk in";
    for (const auto& p : Screen()->GetCurrentRecruits()) EXPECT_NE(p.m_avatar.Get(), nullptr);
    // Each on a crew card: numbered along the row, with the surname and the roles.
    for (size_t i = 0; i < Screen()->GetCurrentRecruits().size(); ++i) {
        const auto& p = Screen()->GetCurrentRecruits()[i];
        ASSERT_NE(p.m_button.Get(), nullptr);
        EXPECT_EQ(p.m_button->GetCrewMember(), p.m_data);
        EXPECT_EQ(TextOf(p.m_button->m_indexText.Get()), std::to_string(i + 1));
        EXPECT_EQ(TextOf(p.m_button->m_nameTextMesh.Get()), p.m_data->GetSecondName());
    }
    // The same recruits wait after leaving the room and coming back, and they are in the file.
    const std::vector<std::string> names = RecruitNames();
    GoTo("MessHall");
    GoTo("Recruitment");
    EXPECT_EQ(RecruitNames(), names);
    const std::string file = CampaignFileBytes();
    // Only the part before the first space is searched for, so "Ada Kole" would be looked up as
    // "Ada". A name without a space is searched for whole, because substr accepts npos as a
    // length.
    for (const std::string& name : names)
        EXPECT_NE(file.find(name.substr(0, name.find(' '))), std::string::npos) << name << " is saved";

    // Hiring one of the offered role: straight into the crew, saved, one new hub character.
    CrewMemberData* first = Row().front();
    // Role and character count are noted before the hire, because both are compared with the state
    // after it.
    const std::string hiredRole = Role(*first);
    const int avatarsBefore = Avatars();
    const auto written = std::filesystem::last_write_time(dataDir / SaveDataContainer::GetSlotFilename(0));
    Hire(first);
    EXPECT_EQ(Popup(), nullptr) << "a missing role needs no question";
    EXPECT_EQ(CrewOfRole(hiredRole), 1);
    EXPECT_EQ(Avatars(), avatarsBefore + 1);
    EXPECT_GE(std::filesystem::last_write_time(dataDir / SaveDataContainer::GetSlotFilename(0)), written);
    // The hired role is no longer offered and the third role is.
    const std::string other = hiredRole == kEngineer ? kComms : kEngineer;
    for (const std::string& role : RecruitRoles()) EXPECT_TRUE(role == other || role == kCombat) << role;
    EXPECT_EQ(Save().GetCurrentRecruits().size(), 3u);
    Seconds(3.0f);
    EXPECT_EQ(Row().size(), 3u);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(HomeBaseRecruitment, ATierStartingAtLevelTwoGivesRecruitsTheExperienceOfLevelsZeroAndOne) {
    OpenBase();
    // Enough research to reach the tier whose recruits begin at zero-based level two. It is added
    // before the room is entered, as the recruits are made with the tier that holds then.
    Save().ModifyResearch(12000);
    auto lost = Lose(kEngineer);
    BattleStationCrewSpawner::Instance()->Refresh();
    GoTo("Recruitment");
    ASSERT_FALSE(Save().GetCurrentRecruits().empty());
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    // The experience for a level is the cost of that one step, so reaching level two takes the
    // steps from zero and from one together. The screen counts from one, hence "Level 3" further
    // down.
    const int32_t xp = roles->GetXPRequiredForLevel(0) + roles->GetXPRequiredForLevel(1);
    for (const auto& recruit : Save().GetCurrentRecruits()) {
        EXPECT_EQ(recruit->GetRolePrimary()->GetXP(), xp);
        EXPECT_EQ(roles->GetLevelZeroBased(xp), 2);
    }
    Screen()->OnSelectRecruit(Row().front());
    EXPECT_EQ(TextOf(Summary()->m_selectedLevelText.Get()), "Level 3");
}

TEST_F(HomeBaseRecruitment, RescuedCrewOpenTheirTabInPagesOfThreeAndTheViewFollowsTheRecruitments) {
    OpenBase();
    // Three roles lost; three rescued captains (page 0) and the lost roles rescued (page 1).
    std::vector<std::unique_ptr<CrewMemberData>> lost;
    for (const char* role : {kEngineer, kComms, kCombat}) lost.push_back(Lose(role));
    // The order matters: pages are cut from the list as it stands, so the three captains fill page
    // 0 and the lost roles fill page 1.
    for (const char* role : {"CrewRole_Captain", "CrewRole_Captain", "CrewRole_Captain", kEngineer, kComms, kCombat})
        Save().AddToRescuedList(NewMember(role));
    ASSERT_EQ(Save().GetRescuedList().size(), 6u);
    // Adding to the rescued list raises this flag, and opening the tab clears it, as the check
    // after entering the room shows.
    ASSERT_TRUE(Save().GetNewRescuesToView());
    BattleStationCrewSpawner::Instance()->Refresh();
    GoTo("Recruitment");
    EXPECT_EQ(Screen()->GetCurrentTabIndex(), 1) << "rescued crew waiting open their tab";
    EXPECT_FALSE(Save().GetNewRescuesToView());
    EXPECT_EQ(Screen()->GetRescuedPage(), 0);
    ASSERT_EQ(Row().size(), 3u);
    for (CrewMemberData* cmd : Row()) EXPECT_EQ(Role(*cmd), "CrewRole_Captain");
    engine::GameObject* group = Screen()->m_nextGroupHierarchy.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->GetActiveSelf());
    EXPECT_EQ(TextOf(Screen()->m_nextGroupText.Get()), "1-3 of 6");
    // Collects the card objects themselves, so two calls can be compared by identity whatever
    // their order. It uses EXPECT and a null test because a lambda returning a value cannot use
    // ASSERT.
    auto cards = [&] {
        std::set<engine::GameObject*> shown;
        for (const auto& pairing : Screen()->GetCurrentRecruits()) {
            BattleStationCrewPanel* card = pairing.m_button.Get();
            EXPECT_TRUE(card && card->GetCrewMember() == pairing.m_data) << "each card shows its candidate";
            if (card) shown.insert(&card->GetGameObject());
        }
        return shown;
    };
    const std::set<engine::GameObject*> firstPage = cards();

    Screen()->m_cycleGroupButtons.front()->DoOnClick();
    EXPECT_EQ(Screen()->GetRescuedPage(), 1);
    EXPECT_EQ(TextOf(Screen()->m_nextGroupText.Get()), "4-6 of 6");
    Seconds(0.5f);
    ASSERT_EQ(Row().size(), 3u);
    EXPECT_EQ(cards(), firstPage) << "the next page's candidates reuse the pooled cards";

    // The row is read again for every hire, since each one changes it. Five rescued members remain
    // here, so page 1 holds the fourth and fifth.
    Hire(Row().front());
    EXPECT_EQ(Save().GetRescuedList().size(), 5u);
    EXPECT_EQ(Screen()->GetRescuedPage(), 1);
    EXPECT_EQ(Row().size(), 2u);
    EXPECT_EQ(TextOf(Screen()->m_nextGroupText.Get()), "4-5 of 5");
    Hire(Row().front());
    Hire(Row().front());
    EXPECT_EQ(Save().GetRescuedList().size(), 3u);
    // With three left, page 1 would be empty, so the view drops back to page 0. One page is then
    // enough, and the group selector is hidden.
    EXPECT_EQ(Screen()->GetRescuedPage(), 0) << "the view is back on the page that holds crew";
    EXPECT_EQ(Row().size(), 3u);
    EXPECT_FALSE(group->GetActiveSelf());
    // The captain who was never lost and the three hired members.
    EXPECT_EQ(Save().GetAllCrew().size(), 4u);
    EXPECT_EQ(Avatars(), 4);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(HomeBaseRecruitment, ARecruitForARoleHeldByOneMemberAsksOnceAndReplacesThatMemberForGood) {
    OpenBase();
    Save().AddToRescuedList(NewMember(kEngineer));
    // The raw pointer serves as the recruit's identity across the hire: ownership moves from the
    // rescued list to the crew while the object stays the same, which the pointer comparison below
    // relies on.
    CrewMemberData* recruit = Save().GetRescuedList().back().get();
    CrewMemberData* engineer = nullptr;
    for (const auto& member : Save().GetAllCrew())
        if (Role(*member) == kEngineer) engineer = member.get();
    ASSERT_NE(engineer, nullptr);
    // The name is copied because the engineer leaves the crew for good. After the replacement the
    // pointer must not be followed, so the search below goes by name.
    const std::string engineerName = engineer->GetFullName();
    GoTo("Recruitment");
    ASSERT_EQ(Screen()->GetCurrentTabIndex(), 1);
    Hire(recruit);
    Seconds(0.5f);
    ASSERT_NE(Popup(), nullptr);
    auto* question = Popup()->GetGameObject().GetComponent<ReplaceCrewmemberWithRecruitPopup>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetSelected(), engineer);
    // The second choice may be absent or merely hidden; either will do when only one member holds
    // the role.
    EXPECT_FALSE(question->m_secondChoice.Get() && question->m_secondChoice->GetGameObject().GetActiveSelf());
    const std::string body = TextOf(question->m_descriptionText.Get());
    EXPECT_NE(body.find(engineerName), std::string::npos) << body;
    EXPECT_NE(body.find(recruit->GetFullName()), std::string::npos) << body;
    ASSERT_TRUE(question->m_confirmButton->IsInteractionEnabled());
    question->m_confirmButton->DoOnClick();
    Seconds(1.0f);

    EXPECT_EQ(Save().GetAllCrew().size(), 4u);
    EXPECT_EQ(CrewOfRole(kEngineer), 1);
    bool recruited = false, stillThere = false;
    for (const auto& member : Save().GetAllCrew()) {
        recruited = recruited || member.get() == recruit;
        stillThere = stillThere || member->GetFullName() == engineerName;
    }
    EXPECT_TRUE(recruited);
    EXPECT_FALSE(stillThere) << "the replaced member is gone";
    EXPECT_TRUE(Save().GetRescuedList().empty()) << "nor does the replaced member wait among the rescued";
    ASSERT_EQ(Avatars(), 4);
    bool hasAvatar = false;
    // The count alone would also be right if the old character had stayed and the new one were
    // missing, so the link to the recruit is looked for as well.
    for (const auto& link : BattleStationCrewSpawner::Instance()->GetAllCrew())
        hasAvatar = hasAvatar || link.m_forCrewMember == recruit;
    EXPECT_TRUE(hasAvatar) << "the hub's characters follow";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(HomeBaseRecruitment, ARoleHeldByTwoMembersAsksWhichOneAndConfirmWaitsForAChoice) {
    OpenBase();
    Save().AddCrewMember(NewMember(kEngineer));
    // Kept in crew order, which is the order of the popup's choices: the first entry belongs to
    // the first button and the second to the second.
    std::vector<CrewMemberData*> engineers;
    for (const auto& member : Save().GetAllCrew())
        if (Role(*member) == kEngineer) engineers.push_back(member.get());
    ASSERT_EQ(engineers.size(), 2u);
    Save().AddToRescuedList(NewMember(kEngineer));
    CrewMemberData* recruit = Save().GetRescuedList().back().get();
    BattleStationCrewSpawner::Instance()->Refresh();
    GoTo("Recruitment");
    Hire(recruit);
    Seconds(0.5f);
    ASSERT_NE(Popup(), nullptr);
    auto* question = Popup()->GetGameObject().GetComponent<ReplaceCrewmemberWithRecruitPopup>();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->m_secondChoice->GetGameObject().GetActiveSelf());
    EXPECT_FALSE(question->m_confirmButton->IsInteractionEnabled()) << "nobody chosen yet";
    question->m_secondChoice->DoOnClick();
    EXPECT_TRUE(question->m_secondChoice->IsHighlighted());
    EXPECT_FALSE(question->m_firstChoice->IsHighlighted());
    ASSERT_TRUE(question->m_confirmButton->IsInteractionEnabled());
    // Copied before confirming, for the same reason as in the single-member case: the chosen
    // engineer is not to be touched afterwards.
    const std::string leaving = engineers[1]->GetFullName();
    question->m_confirmButton->DoOnClick();
    Seconds(1.0f);
    EXPECT_EQ(CrewOfRole(kEngineer), 2);
    // One flag starts false and is set by a single match. The other starts true and survives only
    // if no remaining member bears the leaving name.
    bool kept = false, gone = true;
    for (const auto& member : Save().GetAllCrew()) {
        kept = kept || member.get() == engineers[0];
        gone = gone && member->GetFullName() != leaving;
    }
    EXPECT_TRUE(kept);
    EXPECT_TRUE(gone) << "the chosen one is replaced";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(HomeBaseRecruitment, ARecruitWithNoPostAtTheCurrentCrewSizeCannotBeHiredAndSaysWhy) {
    OpenBase();
    // A security officer dismissed by the cut to the classic crew waits among the rescued.
    ASSERT_EQ(Save().GetCurrentCrewSize(), SaveData::CrewSize::Classic);
    Save().AddToRescuedList(NewMember("CrewRole_SecurityOfficer"));
    CrewMemberData* officer = Save().GetRescuedList().back().get();
    GoTo("Recruitment");
    ASSERT_EQ(Row().size(), 1u);
    // Hire cannot be used here, as it asserts that the recruit button is enabled, and this test
    // expects the opposite.
    Screen()->GetCurrentRecruits().front().m_button->GetSelectable()->DoOnClick();
    EXPECT_EQ(Summary()->GetSelected(), officer);
    EXPECT_FALSE(Summary()->m_recruitButton->IsInteractionEnabled());
    // Should it be pressed anyway: a message, not an empty choice, and nothing changes.
    Summary()->RecruitCurrent();
    Seconds(0.5f);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->GetGameObject().GetComponent<ReplaceCrewmemberWithRecruitPopup>(), nullptr);
    EXPECT_NE(Popup()->GetGameObject().GetComponent<StandardConfirmPopup>(), nullptr);
    EXPECT_EQ(Save().GetRescuedList().size(), 1u);
    EXPECT_EQ(Save().GetAllCrew().size(), 4u);
}

TEST_F(HomeBaseRecruitment, AMemberLostOnAMissionWaitsToBeReplacedAndHiringThemLetsTheBriefingPlayAgain) {
    OpenBase();
    auto lost = Lose(kComms);
    // The hub's characters and the navigation take in the smaller crew before the flow starts
    // again, because the starting area and the badge both depend on it.
    BattleStationCrewSpawner::Instance()->Refresh();
    Navigation()->Refresh();
    Flow()->StartNormal();
    Seconds(2.0f);
    engine::GameObject* room = engine::GameObject::Find("Recruitment");
    ASSERT_NE(room, nullptr);
    BattleStationArea* recruitment = room->GetComponent<BattleStationArea>();
    EXPECT_EQ(Navigation()->GetCurrentArea(), recruitment) << "a short crew starts in the recruitment room";
    const AlertNotificationDisplay* badge =
        Navigation()->GetButtonFor(recruitment)->GetGameObject().GetComponentInChildren<AlertNotificationDisplay>(true);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->IsShowing());
    EXPECT_EQ(badge->GetSpriteIndex(), 1) << "Major";
    ASSERT_FALSE(Row().empty());
    for (CrewMemberData* cmd : Row()) EXPECT_EQ(Role(*cmd), kComms);
    // The flow hands out its briefing screen as a more general type, and the crew check needs the
    // concrete one. The same pointer is used before and after the hire, so the change is seen on
    // one screen.
    auto* briefing = dynamic_cast<BriefingScreenController*>(Flow()->GetBriefingScreen());
    ASSERT_NE(briefing, nullptr);
    EXPECT_FALSE(briefing->IsCrewFull());

    Hire(Row().front());
    Seconds(1.0f);
    EXPECT_TRUE(briefing->IsCrewFull());
    EXPECT_TRUE(Save().GetCurrentRecruits().empty()) << "a complete crew is offered nobody";
    EXPECT_FALSE(badge->IsShowing());
    GoTo("Briefing");
    ASSERT_FALSE(briefing->GetPairings().empty());
    // The play button depends on a mission being selected as well as on a full crew, so one is
    // picked before the button is checked.
    briefing->SelectMission(briefing->GetPairings().front().get());
    ASSERT_NE(briefing->m_playMissionButton.Get(), nullptr);
    EXPECT_TRUE(briefing->m_playMissionButton->IsInteractionEnabled());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The earlier game's saves beside a data folder of the test's own: one readable slot, one corrupt.
// A base of the fixture below, so it is made before the campaign starts (whose start-up reads
// the earlier game) and removed after the campaign's folder.
class EarlierGameSaves {
protected:
    // The root member is declared last but is still initialised before this body runs. The two
    // files take slots 0 and 1, and a failed copy throws, so the test does not go on with half its
    // data.
    EarlierGameSaves() {
        const std::filesystem::path source = std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game/frame/import/testdata";
        std::filesystem::create_directories(root / "Brastovane");
        std::filesystem::copy_file(source / "long_played.dat", root / "Brastovane" / "KX_SaveSlotV2_0.dat");
        std::filesystem::copy_file(source / "corrupt.dat", root / "Brastovane" / "KX_SaveSlotV2_1.dat");
    }
    // The error_code overload is used because a destructor must not throw; a folder that cannot be
    // removed is simply left behind.
    ~EarlierGameSaves() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // The process id keeps test processes running at the same time out of each other's folders.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("home-base-import-" + std::to_string(::getpid()));
};

// Bases are constructed in the order written here and destroyed in reverse, so the saves have to
// stay first in this list.
class HomeBaseRecruitmentImport : private EarlierGameSaves, public HomeBaseRecruitment {
protected:
    // The folder repeats the name of the saves' root, which puts the campaign's data folder inside
    // it, next to the earlier game's. For process 4711 that is "home-base-import-4711/data". If
    // the two names part, the import finds nothing.
    HomeBaseRecruitmentImport() : HomeBaseRecruitment("home-base-import-" + std::to_string(::getpid()) + "/data") {}
};

TEST_F(HomeBaseRecruitmentImport, TheImportTabBringsTheEarlierGamesCrewInAndLeavesAnUnreadableSaveOut) {
    OpenBase();
    auto lost = Lose(kComms);
    BattleStationCrewSpawner::Instance()->Refresh();
    GoTo("Recruitment");
    ASSERT_NE(Screen(), nullptr);
    // Tab 2 is the import tab, after the recruits on offer (0) and the rescued crew (1).
    Screen()->SetTab(2, false);
    EXPECT_EQ(Screen()->GetCurrentTabIndex(), 2);
    std::vector<std::string> names;
    for (CrewMemberData* cmd : Row()) names.push_back(cmd->GetFullName());
    EXPECT_EQ(names, (std::vector<std::string>{"Ada Kole", "Bram Voss"})) << "the readable slot's crewmen walk in";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[IMPORT] Skipping ../Brastovane/KX_SaveSlotV2_1.dat"))
        << "the corrupt slot is left out with a line";

    // The comms post is empty: the earlier game's radio operator takes it.
    ASSERT_FALSE(Row().empty());
    CrewMemberData* ada = Row().front();
    ASSERT_EQ(Role(*ada), kComms);
    // A failed ASSERT inside Hire returns only from Hire. This wrapper ends the test as well, so
    // the checks below do not run on a hire that did not happen.
    ASSERT_NO_FATAL_FAILURE(Hire(ada));
    Seconds(0.5f);
    EXPECT_EQ(Popup(), nullptr) << "a missing role needs no question";
    bool aboard = false;
    for (const auto& member : Save().GetAllCrew()) aboard = aboard || member->GetFullName() == "Ada Kole";
    EXPECT_TRUE(aboard);
    EXPECT_EQ(CrewOfRole(kComms), 1);
    EXPECT_NE(CampaignFileBytes().find("Ada"), std::string::npos) << "the hire is saved at once";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
