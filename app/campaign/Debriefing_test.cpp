// The shipped home base opened on the debriefing of a finished C01_M01, as the mission's end hands
// it over: the lines pay, the cards pay experience, the finalise step records the mission, writes
// the campaign file and then the system file, and the hub starts normally.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/FreshCampaignFixture.h"
#include "app/HeadlessMissionFixture.h"
#include "app/mission/MissionFight.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/briefing/BriefingScreenController.h"
#include "game/campaign/debriefing/DebriefingCharacterLevelUpDisplay.h"
#include "game/campaign/debriefing/DebriefingObjectiveDisplay.h"
#include "game/campaign/debriefing/DebriefingChampionObjectiveDisplay.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"
#include "game/campaign/debriefing/DebriefingSkillUnlockDisplay.h"
#include "game/campaign/debriefing/DebriefingUnlockGearDisplay.h"
#include "game/campaign/news/TVStudioDisplayController.h"
#include "game/frame/content/TexturePool.h"
#include "game/frontend/audio/AudioPlaybackServices.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemDataContainer.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameStartup.h"
#include "game/frame/startup/NewCampaignCommand.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/layout/VerticalLayout.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/interface/screens/UIScreen.h"
#include "game/interface/screens/UIScreenManager.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"

namespace {

// Plays whole debriefings in the home base and compares the screen, the posted audio events, the
// save and the log with the record that was handed in. Most tests build that record themselves in
// a callback that runs once the base has loaded; the last two play a real mission and let its end
// produce it. Values to compare against are read inside the callback, because the debriefing
// changes the save as it runs. After that, frames are stepped and prompts answered until the
// screen reports that it is finished, and only then are the final results in the save checked.
constexpr double kFrame = 1.0 / 30;
using State = DebriefingScreenController::DebriefingState;

// The mess hall's music group, playing its track until the test ends it; every other group is
// there and quiet.
struct HallPlayback : AudioPlaybackServices {
    // Registers itself for as long as it lives and withdraws in the destructor, so a fixture only
    // has to own one as a member.
    HallPlayback() { AudioPlaybackServices::Provide(this); }
    ~HallPlayback() override { AudioPlaybackServices::Withdraw(this); }
    bool HasSoundGroups() const override { return true; }
    // Matches on the last element of the path; the check for an empty path has to come first,
    // since back() needs an element. Other groups get false and not an empty optional.
    std::optional<bool> IsGroupPlaying(const std::vector<std::string>& path) const override {
        return !path.empty() && path.back() == "BattlestationMessHall" && hallPlaying;
    }
    bool hallPlaying = true;
};

class Debriefing : public FreshCampaignFixture {
protected:
    Debriefing() : FreshCampaignFixture("debriefing") {
        // The script is a member declared earlier, so it already exists when the input system
        // receives its address here.
        input = std::make_unique<engine::InputSystem>(*runtime, &script);
    }
    // The input system was built on the runtime and the script, so it is released first, while
    // both still exist.
    ~Debriefing() override { input.reset(); }

    // Opens slot 0's base the way the mission's end does: the record goes to the flow once the
    // scene has loaded. `shape` fills the record from the loaded save's crew.
    void OpenOnDebriefing(std::function<void(State&, SaveData&)> shape) {
        ASSERT_EQ(newCampaign, 0);
        GameStartup* startup = GameStartup::Instance();
        ASSERT_NE(startup, nullptr);
        // A local copy, so that the failure callback can capture it by value and does not need the
        // fixture pointer.
        auto failure = this->failure;
        startup->SetSkipToBase(
            0,
            [shape] {
                // A failed ASSERT in here returns from this callback only. GoToDebrief is then not
                // reached, no record arrives, and the wait loop below ends in its own failed
                // assertion.
                SaveData* save = campaign_context::CurrentSave();
                CampaignData* campaign = campaign_context::CurrentCampaign();
                ASSERT_TRUE(save && campaign);
                State state;
                auto* mission = campaign->GetMission("C01_M01");
                ASSERT_NE(mission, nullptr);
                state.m_campaignData = mission;
                state.m_seed = 5;
                state.m_missionData = mission->GetMissionData(5);
                // Read before shape runs, since the tests work out the expected research reward
                // from this count.
                state.m_timesMissionCompleted = save->GetTimesCompleted(mission);
                // Runs after the mission, seed and count are filled in and before the hand-over,
                // so a test can read those fields, override them and still note the save as it was
                // before any payment.
                shape(state, *save);
                BattleStationGameFlow::Instance()->GoToDebrief(state);
            },
            [failure](const std::string& why) { *failure = why; });
        // Stepping is what makes the callbacks run, so the locals a test captured by reference in
        // shape are still alive then. The wait is limited to 60 simulated seconds.
        for (int frame = 0; frame < 30 * 60 && !Screen(); ++frame) runtime->Step(kFrame);
        ASSERT_NE(Screen(), nullptr) << *failure;
    }

    // Presses fast-forward whenever it shows and continue at every prompt, until the finalise step.
    void FastForwardThrough(int maxFrames = 30 * 120) {
        // The default limit of 3600 frames is two simulated minutes.
        for (int frame = 0; frame < maxFrames && !Screen()->IsFinished(); ++frame) {
            DebriefingScreenController* screen = Screen();
            // A prompt goes before fast-forward: with both available, only continue is pressed in
            // this frame. Fast-forward is pressed only while it is off and its button is shown, so
            // it is not clicked on every frame.
            if (screen->IsWaitingForContinue()) {
                // Counts presses, one for each frame that finds the screen waiting. That equals
                // the number of prompts as long as a press ends the wait by the next frame.
                prompts++;
                screen->m_continueButton.Get()->DoOnClick();
            } else if (!screen->IsFastForwarding() && screen->m_fastForwardButtonEnable.Get()->GetActiveSelf()) {
                screen->m_fastForwardButton.Get()->DoOnClick();
            }
            runtime->Step(kFrame);
            ++frames;
        }
        // Tells reaching the end from running out of frames.
        ASSERT_TRUE(Screen()->IsFinished());
    }

    static DebriefingScreenController* Screen() {
        // The flow is null until the base has loaded, and the screen may be there without a
        // record. Both cases give null here, so a non-null result means a debriefing that has its
        // state.
        BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
        DebriefingScreenController* screen = flow ? flow->GetDebriefingScreen() : nullptr;
        return screen && screen->GetDebriefingState() ? screen : nullptr;
    }
    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file unformatted; a file that cannot be opened gives an empty string, so
        // a search in it finds nothing.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path CampaignFile() const { return dataDir / SaveDataContainer::GetSlotFilename(0); }
    // Errors, and any warning of the debriefing or the news.
    std::vector<std::string> Problems() const {
        std::vector<std::string> out;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error ||
                (line.level == engine::LogLevel::Warning && (line.message.find("[DEBRIEF]") != std::string::npos ||
                                                             line.message.find("[NEWS]") != std::string::npos)))
                out.push_back(line.message);
        return out;
    }
    int Posted(const std::string& event) const {
        const auto names = audio.GetPostedEventNames();
        // Counts exact names only: a posted MESSHALL_MUSIC_START_POSITIVE does not count towards
        // MESSHALL_MUSIC_START, which lets a test tell the two apart.
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }

    // A finger's tap where the interface camera shows the object's centre.
    void TapInterface(const engine::GameObject& object) {
        std::vector<engine::Camera*> cameras;
        runtime->FindObjectsOfType(cameras);
        // Picked by name because several cameras can exist at once, and only this one's projection
        // gives the point where the interface object is seen.
        const engine::Camera* camera = nullptr;
        for (engine::Camera* c : cameras)
            if (c->GetGameObject().GetName() == "InterfaceCamera") camera = c;
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 screen = camera->WorldToScreenPoint(object.GetTransform().GetPosition());
        // The script only queues the touch; it plays while frames are stepped. The finger stays
        // down for a wait of two before it lifts.
        script.TouchDown(0, {screen.x, screen.y}).Wait(2).TouchUp(0);
        while (!script.IsFinished()) runtime->Step(kFrame);
        // The release is read late in its frame; what it started runs on the next.
        runtime->Step(kFrame);
    }

    // The hall's current track ends; the next one starts.
    void EndHallTrack() {
        // The change has to last for a stepped frame, so that a poll of the group can see it quiet
        // before it plays again. Setting the flag off and on without a step between would leave
        // nothing to notice.
        hall.hallPlaying = false;
        runtime->Step(kFrame);
        hall.hallPlaying = true;
        runtime->Step(kFrame);
    }

    // Constructed before the body of any test runs, so the provider is in place when the base
    // opens.
    HallPlayback hall;
    int prompts = 0;
    int frames = 0;
    // Declared before input on purpose of lifetime: members are destroyed in reverse order, so the
    // script outlives the input system that reads it.
    engine::InputScript script;
    std::unique_ptr<engine::InputSystem> input;
};

// Adds up both roles and skips one that is null. Comparing totals makes the check independent of
// how a payout is shared: 100 for one role and 20 for the other is still a gain of 120.
int32_t TotalXP(const CrewMemberData& member) {
    int32_t xp = 0;
    for (const CrewMemberRoleData* role : {member.GetRolePrimary(), member.GetRoleSecondary()})
        if (role) xp += role->GetXP();
    return xp;
}

TEST_F(Debriefing, AWonFirstMissionPaysItsLineAndCardsRecordsItSavesAndTheHubStartsNormally) {
    // Taken before the base opens, as the reference for showing that the finalise step rewrote the
    // campaign file.
    const auto campaignBefore = std::filesystem::last_write_time(CampaignFile());
    int32_t credits = 0, research = 0, expectedCredits = 0, expectedResearch = 0;
    std::vector<std::pair<CrewMemberData*, int32_t>> xpBefore;
    // Everything the test compares against is noted here, before GoToDebrief, because the lines
    // and cards pay into the same save while the debriefing plays.
    OpenOnDebriefing([&](State& state, SaveData& save) {
        state.m_missionComplete = true;
        state.m_xpGained = 120;
        credits = save.GetCredits();
        research = save.GetResearch();
        auto* mission = dynamic_cast<CampaignMissionData*>(state.m_campaignData.Get());
        expectedCredits = mission->GetRewardsCredits(5);
        // The research reward depends on the earlier completions as well as the seed, so the count
        // stored in the record is passed on.
        expectedResearch = mission->GetRewardsResearch(5, state.m_timesMissionCompleted);
        // Keeps plain pointers into the save's crew. They are read again after the debriefing,
        // which is possible because nobody in this record is dead or missing.
        for (auto& member : save.GetAllCrew()) xpBefore.emplace_back(member.get(), TotalXP(*member));
        // A story of older content that this content no longer has: skipped, logged once.
        save.AddTVItem("News_FromOlderContent", nullptr, std::nullopt, 5, false);
    });
    // Checked so that the payment checks below cannot pass with rewards of zero.
    ASSERT_GT(expectedCredits, 0);
    ASSERT_GT(expectedResearch, 0);
    EXPECT_TRUE(UIScreenManager::Instance()->IsScreenActive(*BattleStationGameFlow::Instance()->m_debriefScreen.Get()));
    FastForwardThrough();
    SaveData* save = campaign_context::CurrentSave();

    // The objective line paid both rewards; every card paid its member the record's experience.
    EXPECT_EQ(save->GetCredits(), credits + expectedCredits);
    EXPECT_EQ(save->GetResearch(), research + expectedResearch);
    // One card for each member; an ASSERT, since the checks that follow are counted by the same
    // list.
    ASSERT_EQ(Screen()->GetCrewCards().size(), xpBefore.size());
    for (const auto& [member, before] : xpBefore) EXPECT_EQ(TotalXP(*member), before + 120) << member->GetFullName();
    EXPECT_EQ(Posted("DEBRIEF_GOOD"), 1);
    EXPECT_EQ(Posted("DEBRIEF_OBJECTIVE_COMPLETE"), 1);
    EXPECT_EQ(Posted("DEBRIEF_CREW_SURVIVE"), static_cast<int>(xpBefore.size()));
    EXPECT_EQ(Posted("DEBRIEF_END"), 1);
    // Two prompts (after the results and after the crew) and one per stage that showed.
    EXPECT_GE(prompts, 2);

    // Recorded and saved: the campaign file first, then the system file.
    EXPECT_EQ(save->GetTimesCompleted("C01_M01"), 1);
    EXPECT_EQ(save->GetStats().GetMissionsSuccessful().Get(), 1);
    const std::filesystem::path systemFile = dataDir / SaveTypeAccess::Instance()->GetSystemData()->GetFilename();
    ASSERT_TRUE(std::filesystem::exists(systemFile));
    EXPECT_GT(std::filesystem::last_write_time(CampaignFile()), campaignBefore);
    // Less or equal, because two writes close together can carry the same time where the file
    // system's clock is coarse.
    EXPECT_LE(std::filesystem::last_write_time(CampaignFile()), std::filesystem::last_write_time(systemFile));
    EXPECT_NE(FileText(CampaignFile()).find("C01_M01"), std::string::npos);
    EXPECT_EQ(Screen()->GetLastSaveFailures(), 0);

    // The hub starts normally at the briefing room, which no longer offers C01_M01, and the TV
    // carries the win.
    runtime->Step(kFrame);
    BattleStationNavigation* navigation = BattleStationNavigation::Instance();
    // The finished screen does not mean that an area is set yet; the hub gets up to 90 frames,
    // three simulated seconds, to choose one.
    for (int frame = 0; frame < 90 && !navigation->GetCurrentArea(); ++frame) runtime->Step(kFrame);
    ASSERT_NE(navigation->GetCurrentArea(), nullptr);
    EXPECT_EQ(navigation->GetCurrentArea()->GetGameObject().GetName(), "Briefing");
    EXPECT_EQ(Screen()->GetCurrentCamera(), nullptr);
    // Checks every mission on offer, so an empty selection would pass as well.
    for (const CampaignMissionData* offered : campaign_context::CurrentCampaign()->GetMissionSelection())
        EXPECT_NE(offered->GetUniqueReference(), "C01_M01");
    const auto& stories = save->GetTVItems();
    EXPECT_TRUE(std::any_of(stories.begin(), stories.end(), [](const SerialisedTVItem& s) {
        return s.m_catalogueItemIdentifier == "News_C01_M01_Complete";
    }));
    TVStudioDisplayController* tv = TVStudioDisplayController::Instance();
    ASSERT_NE(tv, nullptr);
    ASSERT_GT(tv->GetStoryCount(), 0u);
    const std::string shown = engine::Utf16::ToUtf8(tv->m_textSetterA.Get()->GetBasicString());
    EXPECT_FALSE(shown.empty());
    // The ticker runs on past the unknown story; it is reported once however often it comes round.
    for (int frame = 0; frame < 30 * 30; ++frame) runtime->Step(kFrame);
    const std::vector<std::string> problems = Problems();
    // Exactly one: none would mean that the unknown story went unreported, two that it was
    // reported again on a later round of the ticker.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("News_FromOlderContent"), std::string::npos);
}

TEST_F(Debriefing, ALostRunRemovesTheDeadFilesTheirNewsAndSendsTheUnsavedPodMemberToTheRescuableList) {
    CrewMemberData* dead = nullptr;
    CrewMemberData* adrift = nullptr;
    size_t crewBefore = 0;
    OpenOnDebriefing([&](State& state, SaveData& save) {
        // Two members are lost below, so at least three are needed for somebody to remain in the
        // crew.
        ASSERT_GE(save.GetAllCrew().size(), 3u);
        crewBefore = save.GetAllCrew().size();
        dead = save.GetAllCrew()[0].get();
        adrift = save.GetAllCrew()[1].get();
        state.m_missionComplete = false;
        state.m_xpGained = 40;
        state.m_deadCrew.push_back(dead);
        state.m_missingCrew[adrift] = 0.0f;  // no chance: the wheel cannot save the member
        state.m_missingCrewBase[adrift] = 0.8f;
    });
    // The name is copied now because the finalise step removes the member from the save. From then
    // on the two pointers are only compared and not followed.
    const std::string deadName = dead->GetFullName();
    FastForwardThrough();
    SaveData* save = campaign_context::CurrentSave();
    // The killed member and the one adrift both leave the crew: with five before, three remain.
    EXPECT_EQ(save->GetAllCrew().size(), crewBefore - 2);
    for (const auto& member : save->GetAllCrew()) {
        EXPECT_NE(member.get(), dead);
        EXPECT_NE(member.get(), adrift);
    }
    ASSERT_EQ(save->GetRescuableList().size(), 1u) << "the first unsaved pod member always joins";
    EXPECT_EQ(Screen()->GetNumAddedToRescuable(), 1);
    // One, although two cards show a death further down: the member lost by the wheel went to the
    // rescuable list and is not counted among the dead.
    EXPECT_EQ(save->GetStats().GetCrewMembersDead().Get(), 1);
    EXPECT_EQ(save->GetStats().GetMissionsFailed().Get(), 1);
    EXPECT_EQ(save->GetTimesCompleted("C01_M01"), 0);
    EXPECT_EQ(Posted("DEBRIEF_CREW_DEAD"), 2);  // the killed member, and the pod member the wheel lost
    EXPECT_EQ(Posted("WHEELSPIN_END"), 1);
    const auto& stories = save->GetTVItems();
    auto death = std::find_if(stories.begin(), stories.end(), [](const SerialisedTVItem& s) {
        return s.m_catalogueItemIdentifier == "News_RegularCrewDeath";
    });
    // The search result has to be valid before the next lines read through it.
    ASSERT_NE(death, stories.end());
    // The member is gone from the save by now, so the story can name the dead only through a
    // record of its own.
    ASSERT_NE(death->m_crewMemberDataSubstitute, nullptr);
    EXPECT_EQ(death->m_crewMemberDataSubstitute->GetFullName(), deadName) << "the story keeps its own copy";
    EXPECT_TRUE(std::any_of(stories.begin(), stories.end(), [](const SerialisedTVItem& s) {
        return s.m_catalogueItemIdentifier == "News_C01_M01_Fail";
    }));
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// A rescued member the mission carried as a passenger comes as the record's own copy (its scene,
// and the passenger with it, is gone): it joins the rescued list; the rescue list is left as it is.
TEST_F(Debriefing, ARescuedPassengersCopyJoinsTheRescuedListAndLeavesTheRescueListAlone) {
    std::string name;
    size_t rescuableBefore = 0, rescuedBefore = 0;
    OpenOnDebriefing([&](State& state, SaveData& save) {
        ASSERT_FALSE(save.GetAllCrew().empty());
        rescuableBefore = save.GetRescuableList().size();
        rescuedBefore = save.GetRescuedList().size();
        state.m_missionComplete = true;
        // The local state ends with the callback. Shared ownership lets a copy of it keep the
        // member alive, while the plain pointer set next names that same object.
        state.m_rescuedCrewMemberCopy = std::make_shared<CrewMemberData>(*save.GetAllCrew()[0]);
        state.m_rescuedCrewMember = state.m_rescuedCrewMemberCopy.get();
        name = state.m_rescuedCrewMember->GetFullName();
    });
    FastForwardThrough();
    SaveData* save = campaign_context::CurrentSave();
    // ASSERT guards the back() calls below, which need a list that is not empty.
    ASSERT_EQ(save->GetRescuedList().size(), rescuedBefore + 1);
    EXPECT_EQ(save->GetRescuedList().back()->GetFullName(), name);
    EXPECT_NE(save->GetRescuedList().back().get(), Screen()->GetDebriefingState()->m_rescuedCrewMember)
        << "the save keeps a record of its own";
    EXPECT_EQ(save->GetRescuableList().size(), rescuableBefore);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(Debriefing, TheTVCarriesOneStoryOnBothLinesInTurnAndStaysStillWithNone) {
    // The base opened on the debriefing of a fixture state; the TV is looked at on its own.
    OpenOnDebriefing([](State& state, SaveData& save) {
        // Emptied first, so that the added story is the only one and has index 0.
        save.GetTVItems().clear();
        save.AddTVItem("News_MostlyWins", nullptr, std::nullopt, 3, true);
    });
    TVStudioDisplayController* tv = TVStudioDisplayController::Instance();
    ASSERT_NE(tv, nullptr);
    // The list was changed directly in the save, so the display is told to read it again before
    // its lines are examined.
    tv->Refresh();
    MultiFontTextMesh* a = tv->m_textSetterA.Get();
    MultiFontTextMesh* b = tv->m_textSetterB.Get();
    EXPECT_EQ(tv->GetStoryOnLine(a), 0);
    EXPECT_EQ(tv->GetStoryOnLine(b), 0) << "one story fills both lines";
    EXPECT_FALSE(a->GetBasicString().empty());
    EXPECT_EQ(a->GetBasicString(), b->GetBasicString());
    EXPECT_LT(a->GetGameObject().GetTransform().GetLocalPosition().x,
              b->GetGameObject().GetTransform().GetLocalPosition().x)
        << "B follows A in";
    // Line A scrolls off and is refilled behind B: the lines leapfrog.
    const float bStart = b->GetGameObject().GetTransform().GetLocalPosition().x;
    bool leapt = false;
    // Both lines run to the left, A in front. A's x becoming greater than B's can therefore only
    // come from A being placed behind B; up to 60 simulated seconds are allowed for it.
    for (int frame = 0; frame < 30 * 60 && !leapt; ++frame) {
        runtime->Step(kFrame);
        leapt = a->GetGameObject().GetTransform().GetLocalPosition().x >
                b->GetGameObject().GetTransform().GetLocalPosition().x;
    }
    EXPECT_TRUE(leapt);
    // B itself must have moved left in the meantime, which rules out that the order changed
    // because B was placed anew.
    EXPECT_LT(b->GetGameObject().GetTransform().GetLocalPosition().x, bStart);

    campaign_context::CurrentSave()->GetTVItems().clear();
    tv->Refresh();
    EXPECT_TRUE(a->GetBasicString().empty());
    EXPECT_TRUE(b->GetBasicString().empty());
    // Exact comparison of floats is fine here: a line that nobody moves keeps the identical value
    // through the 30 frames.
    const float still = a->GetGameObject().GetTransform().GetLocalPosition().x;
    for (int frame = 0; frame < 30; ++frame) runtime->Step(kFrame);
    EXPECT_EQ(a->GetGameObject().GetTransform().GetLocalPosition().x, still) << "nothing moves";
}

// Each optional objective achieved gets its own line in the optional grid after the main line,
// paying what it shows; more than the grid shows at once brings up its scroll bar. A clean win
// also tells the mess hall's music to play its positive tracks.
TEST_F(Debriefing, OptionalObjectivesShowALineEachAndPayWhatTheyShowAndTheHallPlaysTheWin) {
    // The amounts differ from line to line, and some are zero, so a mixed-up order or a skipped
    // line shows. The first numbers add up to 125 and the second to 1570; the line with two zeros
    // must still appear.
    const std::vector<OptionalObjectiveCompletion> optional = {{"mission_objectives_optional_header", 40, 300, false},
                                                               {"debrief_credits", 0, 1250, false},
                                                               {"debrief_research", 75, 0, false},
                                                               {"debrief_title", 0, 0, false},
                                                               {"debrief_continue", 10, 20, false}};
    int32_t credits = 0, research = 0, mainCredits = 0, mainResearch = 0;
    OpenOnDebriefing([&](State& state, SaveData& save) {
        state.m_missionComplete = true;
        state.m_xpGained = 10;
        state.m_optionalCompletions = optional;
        credits = save.GetCredits();
        research = save.GetResearch();
        auto* mission = dynamic_cast<CampaignMissionData*>(state.m_campaignData.Get());
        mainCredits = mission->GetRewardsCredits(5);
        mainResearch = mission->GetRewardsResearch(5, state.m_timesMissionCompleted);
    });
    FastForwardThrough();
    SaveData* save = campaign_context::CurrentSave();
    int32_t optionalCredits = 0, optionalResearch = 0;
    // Sums by field name, so the expected totals follow the table when its rows change.
    for (const auto& o : optional) optionalCredits += o.m_credits, optionalResearch += o.m_research;
    EXPECT_EQ(save->GetCredits(), credits + mainCredits + optionalCredits);
    EXPECT_EQ(save->GetResearch(), research + mainResearch + optionalResearch);

    engine::Transform& grid = Screen()->m_missionResultOptionalGridLayout.Get()->GetGameObject().GetTransform();
    ASSERT_EQ(grid.GetChildCount(), optional.size());
    // Child i is compared with record i, so the loop checks the order as well as the contents.
    for (size_t i = 0; i < optional.size(); ++i) {
        auto* line = grid.GetChild(i)->GetGameObject().GetComponent<DebriefingObjectiveDisplay>();
        ASSERT_NE(line, nullptr);
        // The line holds its texts through a general setter type; the cast reaches the mesh that
        // can give its string back, converted to UTF-8 so that gtest prints it legibly.
        auto text = [](const engine::Handle<TextSetter>& t) {
            return engine::Utf16::ToUtf8(dynamic_cast<MultiFontTextMesh*>(t.Get())->GetBasicString());
        };
        EXPECT_EQ(text(line->m_descriptionText),
                  engine::Utf16::ToUtf8(campaign_context::Text(optional[i].m_namedText)->GetString()))
            << "in the record's order";
        EXPECT_EQ(text(line->m_creditsValue), DebriefingObjectiveDisplay::FormatAmount(optional[i].m_credits));
        EXPECT_EQ(text(line->m_researchValue), DebriefingObjectiveDisplay::FormatAmount(optional[i].m_research));
        EXPECT_TRUE(line->m_successHierarchy.Get()->GetActiveSelf());
    }
    EXPECT_TRUE(Screen()->m_scrollBarDisplayObjectives.Get()->GetActiveSelf()) << "five lines: more than four";
    // The main line posts the event once and each of the five optional lines once more, six in
    // total.
    EXPECT_EQ(Posted("DEBRIEF_OBJECTIVE_COMPLETE"), 1 + static_cast<int>(optional.size()));

    // The hall's track playing as the base opened plays on; the next one is the win's.
    EXPECT_EQ(Posted("DEBRIEF_GOOD"), 1);
    // The track has been reported as playing since the base opened, so the win must not have
    // interrupted it.
    EXPECT_EQ(Posted("MESSHALL_MUSIC_START_POSITIVE"), 0);
    EndHallTrack();
    EXPECT_EQ(Posted("MESSHALL_MUSIC_START_POSITIVE"), 1);
    // Shows that the positive start came in place of the ordinary one and not in addition to it.
    EXPECT_EQ(Posted("MESSHALL_MUSIC_START"), 0);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// Level-ups bring the new-skill stage, whose cards can run down to the buttons; the Continue
// button still takes a tap on its middle at every prompt.
// The lists longer than their window scroll: the optional lines past the four shown, and the new
// skills a big experience payout brings, whose cards run below the buttons until a drag on a card
// lifts them into view.
TEST_F(Debriefing, OptionalLinesAndCardListsLongerThanTheirWindowScrollByDragAndWheel) {
    std::vector<OptionalObjectiveCompletion> optional;
    // Nine lines, numbered 0 to 8, the last with the amounts 8 and 80. That is more than twice
    // what the window shows, which leaves something to scroll.
    for (int i = 0; i < 9; ++i) optional.push_back({"debrief_credits", i, 10 * i, false});
    OpenOnDebriefing([&](State& state, SaveData&) {
        state.m_missionComplete = true;
        state.m_xpGained = 40000;
        state.m_optionalCompletions = optional;
    });
    DebriefingScreenController* screen = Screen();
    const engine::Camera* camera = nullptr;
    {
        std::vector<engine::Camera*> cameras;
        runtime->FindObjectsOfType(cameras);
        for (engine::Camera* c : cameras)
            if (c->GetGameObject().GetName() == "InterfaceCamera") camera = c;
    }
    ASSERT_NE(camera, nullptr);
    // Projects through the interface camera at the time of the call, so a point taken before a
    // scroll does not follow the object afterwards.
    auto onScreen = [&](const engine::GameObject& o) {
        const engine::Vector3 p = camera->WorldToScreenPoint(o.GetTransform().GetPosition());
        return engine::Vector2{p.x, p.y};
    };
    auto windowBottom = [](const ScrollableArea& area) {
        const engine::BoxCollider* window = area.GetScrollArea();
        // The lower edge in world units: position plus the collider's centre offset minus half its
        // height. With position 2, offset 0.5 and height 4 the edge lies at 0.5. This presumes a
        // transform without scale or rotation.
        return window->GetTransform().GetPosition().y + window->GetCenter().y - window->GetSize().y * 0.5f;
    };

    // Optional lines: their own template, each handing drags to the results' window.
    ScrollableArea* objectives = screen->m_scrollableAreaDebriefObjectives.Get();
    ASSERT_NE(objectives, nullptr);
    VerticalLayout* lines = screen->m_missionResultOptionalGridLayout.Get();
    // Stops as soon as all nine lines exist. FastForwardThrough would not do here, because it runs
    // on to the end of the debriefing and leaves no stage to scroll.
    for (int frame = 0; frame < 30 * 60 && lines->GetTransform().GetChildCount() < optional.size(); ++frame) {
        if (!screen->IsFastForwarding() && screen->m_fastForwardButtonEnable.Get()->GetActiveSelf())
            screen->m_fastForwardButton.Get()->DoOnClick();
        runtime->Step(kFrame);
    }
    ASSERT_EQ(lines->GetTransform().GetChildCount(), optional.size());
    engine::GameObject& firstLine = lines->GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(firstLine.GetName(), "OptionalObjectiveLine");
    // What can be scrolled is the content's height less the window's: content 9 high in a window 4
    // high would leave 5.
    EXPECT_NEAR(objectives->GetScrollLength(), lines->Height() - objectives->GetScrollArea()->GetSize().y, 0.01f)
        << "nine lines in a window of four";
    const engine::Vector2 linePoint = onScreen(firstLine);
    // The pointer is placed over a line first, so that the wheel event arrives where the lines are
    // and not at an earlier position.
    script.MouseMove({linePoint.x, linePoint.y}).Scroll({0, -2});
    for (int frame = 0; frame < 3; ++frame) runtime->Step(kFrame);
    EXPECT_GT(objectives->GetCurrentScroll(), 0.0f) << "the wheel over the lines scrolls them";

    // New skills: wait for their prompt, fast-forwarding the stages before it.
    for (int frame = 0; frame < 30 * 180 && !screen->IsFinished(); ++frame) {
        if (screen->IsWaitingForContinue()) {
            if (screen->m_newSkillsHierarchy.Get()->GetActiveSelf()) break;
            screen->m_continueButton.Get()->DoOnClick();
        } else if (!screen->IsFastForwarding() && screen->m_fastForwardButtonEnable.Get()->GetActiveSelf()) {
            screen->m_fastForwardButton.Get()->DoOnClick();
        }
        runtime->Step(kFrame);
    }
    // The loop also ends when it runs out of frames or the screen finishes; this tells the wanted
    // prompt from those exits.
    ASSERT_TRUE(screen->IsWaitingForContinue() && screen->m_newSkillsHierarchy.Get()->GetActiveSelf());
    ScrollableArea* skills = screen->m_skillScrollableArea.Get();
    ASSERT_NE(skills, nullptr);
    engine::Transform& cards = screen->m_skillVerticalLayout.Get()->GetTransform();
    // Has to hold before the next line, where subtracting one from an unsigned count of zero would
    // wrap round.
    ASSERT_GT(cards.GetChildCount(), 0u);
    engine::GameObject& last = cards.GetChild(cards.GetChildCount() - 1)->GetGameObject();
    ASSERT_GT(skills->GetScrollLength(), 0.0f) << cards.GetChildCount() << " skill cards fit their window";
    // Measured before the drag, as the counterpart to the check after it that the last card has
    // come above the same edge.
    EXPECT_LT(last.GetTransform().GetPosition().y, windowBottom(*skills)) << "the last card starts out of view";

    // From a card low in the window, up by 400 pixels.
    const engine::Vector2 from =
        onScreen(cards.GetChild(std::min<size_t>(5, cards.GetChildCount() - 1))->GetGameObject());
    // Bounds the starting height, so that the finger's 400 pixels upwards end below 1000.
    ASSERT_LT(from.y, 600.0f);
    script.TouchDown(0, {from.x, from.y}).Wait(1);
    // Ten moves of 40 pixels with a wait after each, so the input system sees a finger that
    // travels and not a single jump.
    for (int step = 1; step <= 10; ++step) script.TouchMove(0, {from.x, from.y + 40.0f * step}).Wait(1);
    script.TouchUp(0).Wait(2);
    while (!script.IsFinished()) runtime->Step(kFrame);
    EXPECT_GT(skills->GetCurrentScroll(), 0.0f) << "a drag on a card scrolls its list";
    // How far the list moves depends on its length. The last card is required to show only if the
    // drag really got to the end; a longer list is merely required to have moved.
    if (skills->GetCurrentScroll() >= skills->GetScrollLength()) {
        EXPECT_GT(last.GetTransform().GetPosition().y, windowBottom(*skills)) << "dragged to the end, the last shows";
    }
    EXPECT_TRUE(screen->IsWaitingForContinue()) << "the drag pressed nothing";
    // The prompt was left open above, so the rest of the debriefing is still to be played before
    // the log is judged.
    FastForwardThrough();
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(Debriefing, ContinueTakesATapOnItsMiddleAtEveryPromptAfterLevelUps) {
    OpenOnDebriefing([](State& state, SaveData&) {
        state.m_missionComplete = true;
        state.m_xpGained = 40000;
    });
    DebriefingScreenController* screen = Screen();
    int clicks = 0;
    // Counts what the button itself reports, independently of the taps that were sent. The handler
    // refers to a local of this test, and all stepping happens within it.
    screen->m_continueButton.Get()->OnClick.Subscribe([&clicks] { ++clicks; });
    int taps = 0;
    bool skillsShown = false;
    // Like FastForwardThrough, except that continue is pressed by a simulated finger instead of a
    // direct DoOnClick, so anything lying over the button would be noticed.
    for (int frame = 0; frame < 30 * 180 && !screen->IsFinished(); ++frame) {
        if (screen->IsWaitingForContinue()) {
            // Remembered across frames and read before the tap, since answering the prompt may
            // take the stage off the screen.
            skillsShown = skillsShown || screen->m_newSkillsHierarchy.Get()->GetActiveSelf();
            ASSERT_NO_FATAL_FAILURE(TapInterface(screen->m_continueButton.Get()->GetGameObject()));
            ++taps;
            // Equality after every tap catches both failures at once: a tap that was swallowed and
            // one that clicked twice. The message names the stage that was showing.
            ASSERT_EQ(clicks, taps) << "prompt " << taps << " ignored the tap"
                                    << (screen->m_newSkillsHierarchy.Get()->GetActiveSelf() ? " (new skills)" : "")
                                    << (screen->m_newUnlocksHierarchy.Get()->GetActiveSelf() ? " (new unlocks)" : "");
            // TapInterface has already stepped the frames it needed, so the step at the bottom of
            // the loop is left out.
            continue;
        }
        if (!screen->IsFastForwarding() && screen->m_fastForwardButtonEnable.Get()->GetActiveSelf())
            screen->m_fastForwardButton.Get()->DoOnClick();
        runtime->Step(kFrame);
    }
    ASSERT_TRUE(screen->IsFinished());
    EXPECT_TRUE(skillsShown) << "the experience brought new skills";
    // The results, the crew and the new skills each have to stop for a tap.
    EXPECT_GE(taps, 3);
}

// The debriefing shows the campaign ship's portrait beside its name, drawn by the ship photo
// booth; a ship story on the TV shows the photo of the ship copy the story keeps.
TEST_F(Debriefing, TheShipsPortraitShowsBesideItsNameAndAShipStoryShowsItsCopysPhoto) {
    OpenOnDebriefing([](State& state, SaveData& save) {
        state.m_missionComplete = true;
        // With the list emptied, the ship story added next is the only one and can be read as
        // stories[0] below.
        save.GetTVItems().clear();
        save.AddTVItem("News_NewUnlocksShip", nullptr, std::nullopt, 3, false);
    });
    for (int frame = 0; frame < 30; ++frame) runtime->Step(kFrame);
    const ShipUpgradeData& ship = campaign_context::CurrentSave()->GetShipUpgradeData();
    // Pool entries are found by their owner, so the campaign ship and the copy in a story lead to
    // separate textures.
    auto portrait = OstervaineCommon::TexturePool::Instance()->GetAssociatedTexture(ship.GetPhotoOwner());
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(portrait->IsReady());
    EXPECT_GE(portrait->GetUsers(), 1) << "held while the screen shows it";
    EXPECT_EQ(portrait->GetRenderTexture()->GetWidth(), 512);
    EXPECT_EQ(portrait->GetRenderTexture()->GetHeight(), 256);
    engine::Renderer* shown = Screen()->m_shipPortraitRenderer.Get();
    ASSERT_NE(shown, nullptr);
    // Compares the texture objects, which shows that the renderer uses the pool's picture itself.
    EXPECT_EQ(shown->GetMaterial()->GetMainTexture(), portrait->GetTexture());

    TVStudioDisplayController* tv = TVStudioDisplayController::Instance();
    ASSERT_NE(tv, nullptr);
    tv->Refresh();
    const auto& stories = campaign_context::CurrentSave()->GetTVItems();
    // Only 30 frames have been stepped and no prompt was answered, so the list should still hold
    // just the story from the callback.
    ASSERT_EQ(stories.size(), 1u);
    auto photo = OstervaineCommon::TexturePool::Instance()->GetAssociatedTexture(
        stories[0].m_shipDataSubstitute.GetPhotoOwner());
    ASSERT_NE(photo, nullptr);
    EXPECT_NE(photo, portrait) << "the story's own copy";
    // The TV has to point at the picture before it is necessarily drawn; the loop below then gives
    // the booth up to one simulated second to fill it.
    EXPECT_EQ(tv->GetMiddlePicture(), photo->GetTexture());
    for (int frame = 0; frame < 30 && !photo->IsReady(); ++frame) runtime->Step(kFrame);
    EXPECT_TRUE(photo->IsReady());
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// Which stages a debriefing plays, by what the record and the campaign hold: the cheat modes that
// spare the ship skip its stage; a simulated run shows only its lines, paying nothing, and ends with
// the simulate step; a champion-only mission shows the champion's line alone; with no new skill and
// no research threshold crossed the two unlock stages pass without a prompt of their own.
struct StageCase {
    // Becomes the last part of the test's name, so it may contain only letters, digits and
    // underscores.
    const char* name;
    SaveData::CheatMode cheat;
    bool simulating;
    bool championOnly;
    // Sets two fields of the record: whether the mission was won and, negated, whether the ship
    // was destroyed.
    bool complete;
    // An expectation and not an input: whether the ship's repaired or destroyed event and its
    // panel must appear.
    bool shipStage;
    std::optional<int> prompts;  // unset where the rewards may unlock something
};

// Takes over the whole fixture of the tests above and adds only the table row as its parameter.
class DebriefingStages : public Debriefing, public ::testing::WithParamInterface<StageCase> {};

// Counts the created entries that carry the given component. A handle whose object no longer
// exists is passed over.
template <typename Display>
int CountEntries(const DebriefingScreenController& screen) {
    int n = 0;
    for (const auto& entry : screen.GetCreatedEntries())
        if (const engine::GameObject* object = entry.Get(); object && object->GetComponent<Display>()) ++n;
    return n;
}

TEST_P(DebriefingStages, PlayOnlyTheStagesTheRecordCallsFor) {
    const StageCase& c = GetParam();
    int32_t credits = 0, research = 0;
    size_t crew = 0;
    OpenOnDebriefing([&](State& state, SaveData& save) {
        save.SetCheatMode(c.cheat);
        state.m_missionComplete = c.complete;
        state.m_shipDestroyed = !c.complete;  // a spared ship would have been lost
        state.m_xpGained = 0;                 // no level-up: no new skill
        auto* mission = dynamic_cast<CampaignMissionData*>(state.m_campaignData.Get());
        if (c.championOnly) {
            // Changed on the loaded campaign's own mission, because the stages are chosen from the
            // mission as well as from the record.
            mission->SetChampionObjectiveOnly(true);
            state.m_championIdentifier = "Champion_Krennoth";
            state.m_championWasDefeated = true;
            // Needs the identifier set above, and fills in the champion that the assertion after
            // it looks at.
            state.ResolveChampion(*campaign_context::CurrentCampaign());
            ASSERT_NE(state.m_champion, nullptr);
        }
        if (c.simulating) {
            // The simulated case is set up through the current game state and not through the
            // record, with the same mission and seed as the record holds.
            CurrentGameState::Instance()->SetCurrentMissionData(mission, state.m_missionData.Get(), 5, true);
            // The amounts are not zero, so the zeros expected on both lines later show that
            // nothing is paid and not that nothing was due.
            state.m_optionalCompletions = {{"debrief_credits", 30, 400, false}};
        }
        credits = save.GetCredits();
        research = save.GetResearch();
        crew = save.GetAllCrew().size();
    });
    // Drops what was posted while the base opened, so that the counts below belong to the stages
    // played from here on.
    audio.ClearPostedEvents();
    FastForwardThrough();
    DebriefingScreenController& screen = *Screen();
    SaveData* save = campaign_context::CurrentSave();

    // The two events exclude each other, so their sum is one if the stage ran, whichever way the
    // ship fared, and zero if it was skipped.
    EXPECT_EQ(Posted("DEBRIEF_SHIP_REPAIRED") + Posted("DEBRIEF_SHIP_DESTROYED"), c.shipStage ? 1 : 0);
    EXPECT_EQ(screen.m_shipStatusEnable.Get()->GetActiveSelf(), c.shipStage);
    // A row without a number leaves the prompts unchecked. The same rows skip the check for gear
    // cards at the end.
    if (c.prompts) {
        EXPECT_EQ(prompts, *c.prompts);
    }
    EXPECT_EQ(CountEntries<DebriefingChampionObjectiveDisplay>(screen), c.championOnly ? 1 : 0);
    if (c.championOnly) {
        EXPECT_EQ(CountEntries<DebriefingObjectiveDisplay>(screen), 0) << "the champion's line alone";
        EXPECT_EQ(screen.m_missionResultVerticalLayout.Get()->GetGameObject().GetTransform().GetChildCount(), 1u);
    }
    if (c.simulating) {
        ASSERT_EQ(screen.GetCreatedEntries().size(), 2u) << "the main and the optional line, nothing more";
        ASSERT_EQ(CountEntries<DebriefingObjectiveDisplay>(screen), 2);
        for (const auto& entry : screen.GetCreatedEntries()) {
            auto* line = entry.Get()->GetComponent<DebriefingObjectiveDisplay>();
            // Walks over pointers to the two value fields, so that credits and research go through
            // one check.
            for (const auto* value : {&line->m_creditsValue, &line->m_researchValue})
                EXPECT_EQ(engine::Utf16::ToUtf8(dynamic_cast<MultiFontTextMesh*>(value->Get())->GetBasicString()),
                          DebriefingObjectiveDisplay::FormatAmount(0));
        }
        EXPECT_EQ(save->GetCredits(), credits);
        EXPECT_EQ(save->GetResearch(), research);
        // The crew stage is left out in a simulated run, which is also why its row expects one
        // prompt and the spared rows two.
        EXPECT_TRUE(screen.GetCrewCards().empty());
        EXPECT_EQ(save->GetTimesCompleted("C01_M01"), 0) << "the simulate step records no progress";
        EXPECT_EQ(save->GetStats().GetMissionsSuccessful().Get(), 0);
        EXPECT_EQ(Posted("DEBRIEF_END"), 1);
    } else {
        EXPECT_EQ(screen.GetCrewCards().size(), crew);
    }
    // Neither unlock stage made a card.
    EXPECT_EQ(CountEntries<DebriefingSkillUnlockDisplay>(screen), 0);
    if (c.prompts) {
        EXPECT_EQ(CountEntries<DebriefingUnlockGearDisplay>(screen), 0);
    }
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

using Cheat = SaveData::CheatMode;
// The first three rows are the same lost run under different cheat modes: sparing the ship removes
// its stage, while sparing only the crew keeps it. The function at the end turns each row's name
// into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Table, DebriefingStages,
    ::testing::Values(StageCase{"ShipAndCrewSpared", Cheat::ShipAndCrew, false, false, false, false, 2},
                      StageCase{"ShipSpared", Cheat::ShipOnly, false, false, false, false, 2},
                      StageCase{"CrewSpared", Cheat::CrewOnly, false, false, false, true, 2},
                      StageCase{"Simulated", Cheat::None, true, false, true, false, 1},
                      StageCase{"ChampionOnly", Cheat::None, false, true, true, true, std::nullopt}),
    [](const ::testing::TestParamInfo<StageCase>& info) { return std::string(info.param.name); });

// The mission's won road played to its end: the base that loads opens on the debriefing of that
// very record and, once through, starts normally.
class DebriefingAfterTheMission : public HeadlessMissionFixture {
protected:
    DebriefingAfterTheMission() : HeadlessMissionFixture("veltranix-debrief-road") {}

    // Owned here as well, because this fixture derives from the mission fixture and not from the
    // one above.
    HallPlayback hall;

    // The same rule as in the other fixture: null unless the base is loaded and its debriefing
    // screen holds a record.
    static DebriefingScreenController* Screen() {
        BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
        DebriefingScreenController* s = flow ? flow->GetDebriefingScreen() : nullptr;
        return s && s->GetDebriefingState() ? s : nullptr;
    }
    int Posted(const std::string& event) const {
        const auto names = audio.GetPostedEventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }
};

TEST_F(DebriefingAfterTheMission, TheWonRoadHomeOpensTheBaseOnItsDebriefingAndTheHubStartsAfterIt) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ASSERT_NO_FATAL_FAILURE(mission_fight::WinTheFight(runtime, kFrame));
    Seconds(5.0f);
    auto* beacon = runtime.FindObjectOfType<LandingNavigationObject>();
    ASSERT_NE(beacon, nullptr);
    // Tagging the landing beacon is what sends the ship home, and it must succeed before it makes
    // sense to wait for the base.
    ASSERT_TRUE(beacon->TryTag());
    auto screen = [] {
        BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
        DebriefingScreenController* s = flow ? flow->GetDebriefingScreen() : nullptr;
        return s && s->GetDebriefingState() ? s : nullptr;
    };
    // Covers the rest of the flight, the mission's end and the loading of the base, all within 180
    // simulated seconds.
    for (int frame = 0; frame < 30 * 180 && !screen(); ++frame) runtime.Step(kFrame);
    ASSERT_NE(screen(), nullptr) << "the base opened on the debriefing";
    EXPECT_TRUE(screen()->GetDebriefingState()->m_missionComplete);
    EXPECT_EQ(screen()->GetDebriefingState()->m_seed, 5);
    // Drives the screen through its own methods, without the buttons.
    for (int frame = 0; frame < 30 * 120 && !screen()->IsFinished(); ++frame) {
        if (screen()->IsWaitingForContinue()) screen()->Continue();
        // Asks again after Continue, so fast-forward is switched on in the same frame if the
        // prompt has closed and stays off while one is open.
        screen()->SetFastForwarding(!screen()->IsWaitingForContinue());
        runtime.Step(kFrame);
    }
    ASSERT_TRUE(screen()->IsFinished());
    BattleStationNavigation* navigation = BattleStationNavigation::Instance();
    for (int frame = 0; frame < 90 && !navigation->GetCurrentArea(); ++frame) runtime.Step(kFrame);
    ASSERT_NE(navigation->GetCurrentArea(), nullptr);

    // The hub starts in the briefing room, which offers the road's next mission with its briefing.
    EXPECT_EQ(navigation->GetCurrentArea()->GetGameObject().GetName(), "Briefing");
    auto* briefing = dynamic_cast<BriefingScreenController*>(BattleStationGameFlow::Instance()->GetBriefingScreen());
    ASSERT_NE(briefing, nullptr);
    for (int frame = 0; frame < 30 * 3; ++frame) runtime.Step(kFrame);
    ASSERT_TRUE(briefing->GetGameObject().IsActiveInHierarchy());
    // Points to an entry of the screen's own list, so comparing it with the current selection
    // compares the objects themselves.
    const BriefingScreenController::CampaignMissionPairing* next = nullptr;
    for (const auto& offer : briefing->GetPairings()) {
        EXPECT_NE(offer->m_campaignMission->GetUniqueReference(), "C01_M01") << "done: no longer offered";
        if (offer->m_campaignMission->GetUniqueReference() == "C01_M02") next = offer.get();
    }
    ASSERT_NE(next, nullptr) << "the won mission opened the next";
    ASSERT_NE(next->m_button.Get(), nullptr);
    next->m_button.Get()->DoOnClick();
    runtime.Step(kFrame);
    EXPECT_EQ(briefing->GetCurrentlySelected(), next);
    EXPECT_TRUE(briefing->m_missionSelectedHierarchy.Get()->GetActiveSelf());
    EXPECT_GT(next->m_campaignMission->GetBriefingText(next->m_seed)->GetLength(), 0);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The ship lost in flight ends the mission lost through the mission's own end: the base opens on
// that record's debriefing, which shows the failure and the loss, and writes it to the campaign.
TEST_F(DebriefingAfterTheMission, ALostShipDebriefsAsLostAndTheCampaignKeepsTheFailureAndTheLosses) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    // Counted while everybody is still aboard, as the number of dead to be expected in the record,
    // the events and the statistics.
    const size_t crew = ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew().size();
    ASSERT_GT(crew, 0u);
    auto* reactor = runtime.FindObjectOfType<ShipSystemHealthReactor>();
    ASSERT_NE(reactor, nullptr);
    reactor->InstantlyDestroyShip();
    for (int frame = 0; frame < 30 * 180 && !Screen(); ++frame) runtime.Step(kFrame);
    ASSERT_NE(Screen(), nullptr) << "the base opened on the debriefing";
    const State& record = *Screen()->GetDebriefingState();
    EXPECT_FALSE(record.m_missionComplete);
    EXPECT_TRUE(record.m_shipDestroyed);
    EXPECT_EQ(record.m_deadCrew.size(), crew) << "everyone aboard went with the ship";
    // The score falls by two for this loss and by one more for each of the dead: a crew of four
    // gives -6.
    EXPECT_EQ(DebriefingScreenController::OutcomeScore(record), -2 - static_cast<int>(crew));
    // Read before the lines are played; the balance must be unchanged afterwards, because a failed
    // mission pays nothing.
    const int32_t credits = campaign_context::CurrentSave()->GetCredits();

    for (int frame = 0; frame < 30 * 120 && !Screen()->IsFinished(); ++frame) {
        if (Screen()->IsWaitingForContinue()) Screen()->Continue();
        Screen()->SetFastForwarding(!Screen()->IsWaitingForContinue());
        runtime.Step(kFrame);
    }
    ASSERT_TRUE(Screen()->IsFinished());
    // What it showed: the bad outcome, the failed objective without rewards, the ship destroyed,
    // every card dead; the mess hall plays its downer tracks.
    EXPECT_EQ(Posted("DEBRIEF_BAD"), 1);
    EXPECT_EQ(Posted("DEBRIEF_OBJECTIVE_FAIL"), 1);
    EXPECT_EQ(Posted("DEBRIEF_OBJECTIVE_COMPLETE"), 0);
    EXPECT_EQ(Posted("DEBRIEF_SHIP_DESTROYED"), 1);
    EXPECT_TRUE(Screen()->m_shipStatusBackgroundDestroyed.Get()->GetActiveSelf());
    EXPECT_EQ(Posted("DEBRIEF_CREW_DEAD"), static_cast<int>(crew));
    // The hall's track is still reported as playing, so the sad music has to wait for its turn.
    EXPECT_EQ(Posted("MESSHALL_MUSIC_SAD"), 0);
    // One frame with the group quiet and one with it playing again stand for the end of a track
    // and the start of the next.
    hall.hallPlaying = false;
    runtime.Step(kFrame);
    hall.hallPlaying = true;
    runtime.Step(kFrame);
    EXPECT_EQ(Posted("MESSHALL_MUSIC_SAD"), 1) << "the hall's next track is a downer";
    EXPECT_EQ(Posted("MESSHALL_MUSIC_START_POSITIVE"), 0);

    // What it wrote: no completion and no reward, the dead removed and counted, the ship lost and
    // replaced, the failure in the history and the news, and the save on disk.
    SaveData* save = campaign_context::CurrentSave();
    EXPECT_EQ(save->GetTimesCompleted("C01_M01"), 0);
    EXPECT_EQ(save->GetCredits(), credits);
    EXPECT_TRUE(save->GetAllCrew().empty());
    // Everyone aboard is counted, in line with the crew list being empty.
    EXPECT_EQ(save->GetStats().GetCrewMembersDead().Get(), static_cast<int32_t>(crew));
    EXPECT_EQ(save->GetStats().GetShipsLost().Get(), 1);
    EXPECT_EQ(save->GetStats().GetMissionsFailed().Get(), 1);
    EXPECT_EQ(save->GetStats().GetMissionsSuccessful().Get(), 0);
    // No wins in a history of length one: the only run on record is this failure.
    EXPECT_EQ(save->GetWinsInHistory(), 0);
    EXPECT_EQ(save->GetHistoryLength(), 1);
    const auto& stories = save->GetTVItems();
    // Looks a story up by its identifier, so that the checks below can ask for its presence and
    // its absence in the same way.
    auto filed = [&](const std::string& item) {
        return std::any_of(stories.begin(), stories.end(),
                           [&](const SerialisedTVItem& s) { return s.m_catalogueItemIdentifier == item; });
    };
    EXPECT_TRUE(filed("News_C01_M01_Fail"));
    EXPECT_FALSE(filed("News_C01_M01_Complete"));
    EXPECT_FALSE(filed("News_RegularCrewDeath")) << "the ship's loss tells of the dead";
    // The two ship-loss stories are alternatives; with the whole crew dead, only the one without
    // survivors may be filed.
    EXPECT_TRUE(filed("News_ShipLostFailure")) << "nobody came home: no survivors to tell of";
    EXPECT_FALSE(filed("News_ShipLostSurvivorsFailure"));
    EXPECT_EQ(Screen()->GetLastSaveFailures(), 0);
    const std::vector<CampaignMissionData*> offered = campaign_context::CurrentCampaign()->GetMissionSelection();
    EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [](const CampaignMissionData* m) {
        return m->GetUniqueReference() == "C01_M01";
    })) << "the lost mission is offered again";

    BattleStationNavigation* navigation = BattleStationNavigation::Instance();
    // As after a won mission, the hub must reach an area within three simulated seconds, this time
    // with no crew left in the save.
    for (int frame = 0; frame < 90 && !navigation->GetCurrentArea(); ++frame) runtime.Step(kFrame);
    EXPECT_NE(navigation->GetCurrentArea(), nullptr);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
