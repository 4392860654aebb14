// The shipped home base's difficulty screen, opened headless from a fresh campaign: the option
// rows and their descriptions, the crew size offered only after the second mission, the cut back
// to the classic crew that asks who leaves, the cheat options' reveal, and confirm's save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/BaseRequest.h"
#include "app/campaign/HomeBaseAreaFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/difficulty/CheatSequenceListenerFilter.h"
#include "game/campaign/difficulty/DifficultySettingsScreen.h"
#include "game/campaign/difficulty/DismissCrewmemberScreen.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"

namespace {

// A single step of this length runs the runtime for exactly one frame, as after the cheat
// sequence, where the screen has to notice the finished entry in its very next update. Longer
// waits go through Seconds.
constexpr double kFrame = 1.0 / 30;
const char* const kSecurity = "CrewRole_SecurityOfficer";

// Drives the screen by calling its buttons directly and reads the results from the save, the popup
// manager, the audio record and the log. The static helpers look everything up afresh on each
// call, so they follow popups that open and close, but they need OpenBase to have run first.
class HomeBaseDifficulty : public HomeBaseAreaFixture {
protected:
    HomeBaseDifficulty() : HomeBaseAreaFixture("home-base-difficulty") {}

    // Dereferences the current save unchecked, so it may only be called once a campaign is loaded.
    // The reference is to the same save the screen edits, which is why clicks can be checked
    // through it.
    static SaveData& Save() { return *campaign_context::CurrentSave(); }
    // Gives null both when the object is not found and when it lacks the component.
    static DifficultySettingsScreen* Screen() {
        engine::GameObject* object = engine::GameObject::Find("DifficultyScreen");
        return object ? object->GetComponent<DifficultySettingsScreen>() : nullptr;
    }
    // A null setter or one of another type gives an empty string, so a mismatch fails the text
    // comparison instead of crashing the test.
    static std::string TextOf(TextSetter* setter) {
        auto* mesh = dynamic_cast<MultiFontTextMesh*>(setter);
        return mesh ? engine::Utf16::ToUtf8(mesh->GetBasicString()) : std::string();
    }
    // An empty handle counts as not shown. The state is asked for in the hierarchy, not from the
    // button's own flag.
    static bool Shown(const engine::Handle<TwoStateButton>& button) {
        return button.Get() && button->GetGameObject().IsActiveInHierarchy();
    }
    // The role lookup is dereferenced at once, so the role name must exist in the crew data.
    static void AddMember(const std::string& role) {
        Save().AddCrewMember(CrewMemberData::NormalToUltraRare(*CrewMemberServices::Find()->GetCrewRole(role), false));
    }
    // Counts by primary role only, and reads the save, not the characters standing in the hub.
    static int Holders(const std::string& role) {
        int n = 0;
        for (const auto& member : Save().GetAllCrew()) n += member->GetRolePrimary()->GetRoleType() == role ? 1 : 0;
        return n;
    }
    // The larger crew chosen after the second mission, with `officers` security officers aboard.
    void IncreasedCrew(int officers) {
        // The order matters: the mission and the larger size are in the save before the officers
        // join, and the spawner is refreshed last so that it sees the whole crew.
        Save().AddMissionCompleted("C01_M02");
        Save().SetCrewSize(SaveData::CrewSize::Increased);
        for (int i = 0; i < officers; ++i) AddMember(kSecurity);
        BattleStationCrewSpawner::Instance()->Refresh();
    }
    // Null means that no dismissal screen is on top: either no popup is active, or the active one
    // is of another kind. A test that expects null therefore does not prove that no popup is open.
    static DismissCrewmemberScreen* Dismissal() {
        OstervaineCommon::UIPopUp* popup = OstervaineCommon::UIPopupManager::Instance()->ActivePopup();
        return popup ? popup->GetGameObject().GetComponent<DismissCrewmemberScreen>() : nullptr;
    }
    // Counts visible panels instead of taking the size of the list, since a panel may exist
    // without being shown for a candidate.
    static int ShownPanels(const DismissCrewmemberScreen& dismissal) {
        int n = 0;
        for (const auto& panel : dismissal.m_crewPanels) n += Shown(panel) ? 1 : 0;
        return n;
    }
    // Counts exact name matches over everything recorded so far, so a later check for the same
    // total proves that nothing was posted in between.
    int Posted(const std::string& event) const {
        const auto names = audio.GetPostedEventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }
    // Collects the messages instead of a count, so that a failed comparison with the empty list
    // prints what was logged.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }
    std::filesystem::path CampaignFile() const { return dataDir / SaveDataContainer::GetSlotFilename(0); }
};

TEST_F(HomeBaseDifficulty, OptionsGoIntoTheSaveAtOnceAndConfirmWritesItAndReturnsToTheMessHall) {
    OpenBase();
    GoTo("Difficulty");
    DifficultySettingsScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // Before the second mission the crew size cannot change yet, and says so.
    EXPECT_FALSE(Shown(screen->m_crewSizeClassic));
    EXPECT_FALSE(Shown(screen->m_crewSizeIncreased));
    EXPECT_EQ(TextOf(screen->m_crewSizeDescription.Get()), "The crew size can be changed after the next mission.");
    EXPECT_TRUE(screen->m_difficultyChallenging->IsHighlighted());
    EXPECT_FALSE(screen->AreCheatsEnabled());
    EXPECT_FALSE(screen->m_enableIfCheatsEnabled->GetActiveSelf());

    // No frame runs between these clicks and the checks below, so the save, the highlights and the
    // descriptions must all change inside DoOnClick.
    screen->m_difficultyCasual->DoOnClick();
    screen->m_taggingAutomatic->DoOnClick();
    screen->m_slowTimeOff->DoOnClick();
    EXPECT_EQ(Save().GetCurrentGameDifficulty(), SaveData::Difficulty::Casual);
    EXPECT_EQ(Save().GetTaggingMode(), SaveData::TaggingMode::Automatic);
    EXPECT_EQ(Save().GetSlowTimeMode(), SaveData::SlowTimeMode::NoSlowTime);
    EXPECT_TRUE(screen->m_difficultyCasual->IsHighlighted());
    EXPECT_FALSE(screen->m_difficultyChallenging->IsHighlighted());
    EXPECT_EQ(TextOf(screen->m_difficutlyDescription.Get()), "Enemies deal half the damage and have less health.");
    EXPECT_EQ(TextOf(screen->m_slowTimeDescription.Get()), "No slow time: everything happens at full speed.");

    // The mission is added directly to the save while the screen is open, so Refresh is called to
    // make the screen read it again.
    Save().AddMissionCompleted("C01_M02");
    screen->Refresh();
    EXPECT_TRUE(Shown(screen->m_crewSizeClassic));
    EXPECT_TRUE(Shown(screen->m_crewSizeIncreased));

    // The file must already exist here, because this form of last_write_time throws when it does
    // not. The comparison below is strict, so an unchanged time stamp fails the test.
    const auto before = std::filesystem::last_write_time(CampaignFile());
    Seconds(0.1f);
    screen->m_confirmButton->DoOnClick();
    // Checked before any further frame runs: the file is written within the click itself, while
    // the move to the mess hall gets two seconds afterwards.
    EXPECT_GT(std::filesystem::last_write_time(CampaignFile()), before);
    Seconds(2.0f);
    EXPECT_EQ(Navigation()->GetCurrentArea(), engine::GameObject::Find("MessHall")->GetComponent<BattleStationArea>());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(HomeBaseDifficulty, ResettingAnIncreasedCrewAsksWhoLeavesAndCancellingKeepsTheCrewSizeOnly) {
    OpenBase();
    IncreasedCrew(1);
    // Difficulty and tagging are moved off the values expected after the reset, so that the checks
    // below can only pass if the reset changed them.
    Save().SetDifficulty(SaveData::Difficulty::PanicStation);
    Save().SetTaggingMode(SaveData::TaggingMode::SemiAutomatic);
    GoTo("Difficulty");
    DifficultySettingsScreen* screen = Screen();
    ASSERT_TRUE(screen->m_crewSizeIncreased->IsHighlighted());

    screen->m_resetToDefaultsButton->DoOnClick();
    Seconds(1.0f);
    DismissCrewmemberScreen* dismissal = Dismissal();
    ASSERT_NE(dismissal, nullptr);
    EXPECT_EQ(ShownPanels(*dismissal), 1) << "one candidate, one panel";
    EXPECT_FALSE(dismissal->m_okButton->IsInteractionEnabled());
    // The popup is still open and unanswered here. The reset has already applied the other
    // options, and only the crew size waits for the answer.
    EXPECT_EQ(Save().GetCurrentGameDifficulty(), SaveData::Difficulty::Classic);
    EXPECT_EQ(Save().GetTaggingMode(), SaveData::TaggingMode::Classic);
    dismissal->m_cancelButton->DoOnClick();
    Seconds(1.0f);
    EXPECT_EQ(Save().GetCurrentCrewSize(), SaveData::CrewSize::Increased);
    EXPECT_EQ(Holders(kSecurity), 1);
    EXPECT_TRUE(screen->m_crewSizeIncreased->IsHighlighted());

    // Choosing the member: off the crew and the hub, waiting among the rescued.
    screen->m_crewSizeClassic->DoOnClick();
    Seconds(1.0f);
    // Fetched again because this is a newly opened popup; the pointer from the cancelled one must
    // not be reused.
    dismissal = Dismissal();
    ASSERT_NE(dismissal, nullptr);
    // DoOnClick is called although no panel is chosen, so this covers a direct call as well as the
    // disabled state.
    dismissal->m_okButton->DoOnClick();
    EXPECT_NE(Dismissal(), nullptr) << "OK does nothing before a choice";
    // With one officer aboard there is one candidate, so the front panel is the officer's.
    dismissal->m_crewPanels.front()->DoOnClick();
    ASSERT_TRUE(dismissal->m_okButton->IsInteractionEnabled());
    dismissal->m_okButton->DoOnClick();
    Seconds(1.0f);
    EXPECT_EQ(Save().GetCurrentCrewSize(), SaveData::CrewSize::Classic);
    EXPECT_EQ(Holders(kSecurity), 0);
    // The member is moved, not destroyed: the officer count falls from 1 to 0 while the rescued
    // list holds exactly one entry, and the next check confirms that it is the officer.
    ASSERT_EQ(Save().GetRescuedList().size(), 1u);
    EXPECT_EQ(Save().GetRescuedList().front()->GetRolePrimary()->GetRoleType(), kSecurity);
    EXPECT_EQ(BattleStationCrewSpawner::Instance()->GetAllCrew().size(), 4u) << "its character leaves";
    EXPECT_TRUE(screen->m_crewSizeClassic->IsHighlighted());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(HomeBaseDifficulty, TheDismissalPopupShowsAPanelPerCandidateAndACrewThatFitsNeedsNoQuestion) {
    OpenBase();
    IncreasedCrew(2);
    GoTo("Difficulty");
    Screen()->m_crewSizeClassic->DoOnClick();
    Seconds(1.0f);
    ASSERT_NE(Dismissal(), nullptr);
    // The panel count follows the officers: one gave one panel in the test above, two give two
    // here.
    EXPECT_EQ(ShownPanels(*Dismissal()), 2);
    Dismissal()->m_cancelButton->DoOnClick();
    Seconds(1.0f);

    // Without the extra role aboard the crew already fits the classic size.
    while (Holders(kSecurity) > 0)
        for (const auto& member : Save().GetAllCrew())
            if (member->GetRolePrimary()->GetRoleType() == kSecurity) {
                // Removing a member changes the crew being walked, so the break must leave the
                // inner loop at once. The outer loop then starts a fresh walk: with two officers
                // it runs twice and stops when Holders returns 0.
                Save().AddToRescuedList(Save().RemoveCrewMember(member.get()));
                break;
            }
    BattleStationCrewSpawner::Instance()->Refresh();
    Screen()->m_crewSizeClassic->DoOnClick();
    // Half a second gives a popup time to open, so the null below is not merely a matter of asking
    // too early.
    Seconds(0.5f);
    EXPECT_EQ(Dismissal(), nullptr);
    EXPECT_EQ(Save().GetCurrentCrewSize(), SaveData::CrewSize::Classic);
}

TEST_F(HomeBaseDifficulty, TheCheatOptionsShowForACheatingSaveOrAfterTheSequenceWithNoPauseOverThreeSeconds) {
    OpenBase();
    GoTo("Difficulty");
    DifficultySettingsScreen* screen = Screen();
    CheatSequenceListenerFilter* listener = screen->m_cheatSequenceListener.Get();
    ASSERT_NE(listener, nullptr);
    using Filter = UIInteractionFilter;
    // Plays the first `steps` entries, waiting `pause` seconds before each one. It starts at entry
    // 0 on every call, so it cannot continue a half-entered sequence, and `steps` must not exceed
    // the sequence's length.
    auto enter = [&](int steps, float pause) {
        const auto& sequence = CheatSequenceListenerFilter::Sequence();
        for (int i = 0; i < steps; ++i) {
            // Advances only the listener's own clock. The runtime stands still, so the screen
            // cannot react until the test steps a frame.
            listener->Step(pause);
            if (sequence[i].m_direction) {
                Filter::AxisInputEvent axis;
                axis.m_axisValueDigitalIfChanged = {static_cast<int32_t>(sequence[i].m_directionFace.x),
                                                    static_cast<int32_t>(sequence[i].m_directionFace.y)};
                // Directions must pass through to whatever else listens, while the button branch
                // expects both press and release to be held back.
                EXPECT_EQ(listener->SendAxisEvent(axis), Filter::EventResponse::PassEventThrough);
            } else {
                Filter::ButtonInputEvent press{sequence[i].m_pressedButton,
                                               UIInteractionStack::ButtonPressType::PressDown};
                Filter::ButtonInputEvent release{sequence[i].m_pressedButton,
                                                 UIInteractionStack::ButtonPressType::Release};
                EXPECT_NE(listener->SendButtonEvent(press), Filter::EventResponse::PassEventThrough);
                EXPECT_NE(listener->SendButtonEvent(release), Filter::EventResponse::PassEventThrough);
            }
        }
    };
    // A pause of more than three seconds starts the sequence over.
    enter(5, 0.5f);
    // Half-second gaps keep the progress: five entries, index 5.
    EXPECT_EQ(listener->GetCurrentIndex(), 5);
    listener->Step(3.1f);
    EXPECT_EQ(listener->GetCurrentIndex(), 0);
    // The limit applies to each gap, not to the whole entry: every pause is 2.5 seconds, below
    // three, though together they last far longer.
    enter(CheatSequenceListenerFilter::c_steps, 2.5f);
    // The flag stays set until the screen's update picks it up: true here before the frame, false
    // again after it, with the options revealed in between.
    EXPECT_TRUE(listener->HasBeenPressed());
    runtime->Step(kFrame);
    EXPECT_TRUE(screen->AreCheatsEnabled());
    EXPECT_TRUE(screen->m_enableIfCheatsEnabled->GetActiveSelf());
    EXPECT_EQ(Posted(DifficultySettingsScreen::c_revealAudioEvent), 1);
    EXPECT_FALSE(listener->HasBeenPressed());

    screen->m_cheatsShipOnly->DoOnClick();
    EXPECT_EQ(Save().GetCurrentCheatMode(), SaveData::CheatMode::ShipOnly);
    // Left and opened again, a cheating save shows its options at once; the sequence adds nothing.
    GoTo("MessHall");
    GoTo("Difficulty");
    EXPECT_TRUE(screen->m_enableIfCheatsEnabled->GetActiveSelf());
    // Five seconds exceed the three-second limit, so any partial progress is dropped and the full
    // sequence below starts from its first entry.
    listener->Step(5.0f);
    enter(CheatSequenceListenerFilter::c_steps, 0.5f);
    runtime->Step(kFrame);
    // Still the one post from the first reveal: neither reopening the screen nor entering the
    // sequence again adds another.
    EXPECT_EQ(Posted(DifficultySettingsScreen::c_revealAudioEvent), 1);

    // The reset hides the section within the click, even though the sequence was entered earlier
    // in this test.
    screen->m_resetToDefaultsButton->DoOnClick();
    EXPECT_EQ(Save().GetCurrentCheatMode(), SaveData::CheatMode::None);
    EXPECT_FALSE(screen->m_enableIfCheatsEnabled->GetActiveSelf());
}

}  // namespace
