/*
 * Checks how a debriefing record is corrected, scored, saved and turned into campaign changes. The
 * plain tests work on the record, mostly without a screen. The fixture tests hand a record to a
 * screen in a test world, give a verdict on crew members, call Finalise, and then read the news,
 * crew list and counters back from the campaign save. Routines advance when a test steps the
 * world's runtime, so waits are measured in frames and not in real time.
 */
#include "game/campaign/debriefing/DebriefingScreenController.h"

#include "engine/text/Utf16.h"
#include "game/campaign/debriefing/DebriefingObjectiveDisplay.h"
#include "game/interface/localisation/TextSetter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include <unistd.h>

#include "engine/audio/AudioLayer.h"
#include "engine/core/Log.h"
#include "engine/math/SharedRandom.h"
#include "engine/platform/Application.h"
#include "game/frame/persistence/SaveDataRecords.h"
#include "game/campaign/testing/CampaignTestWorld.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SystemData.h"
#include "game/frame/persistence/SystemDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/persistence/JsonSaveWriter.h"

namespace {

using Cheat = SaveData::CheatMode;
using State = DebriefingScreenController::DebriefingState;

// A lost ship with one dead crew member and one adrift in a pod.
struct LostMission {
    // The record stores the addresses of this object's own members, so a copied LostMission would
    // still point at the crew of the first one. The member home is entered in neither list and
    // stands for the survivor.
    LostMission() {
        state.m_deadCrew.push_back(&dead);
        state.m_missingCrew[&adrift] = 0.4f;
        // The base chance differs from the current 0.4 so that a getter returning the wrong one of
        // the two is noticed.
        state.m_missingCrewBase[&adrift] = 0.7f;
        state.m_shipDestroyed = true;
        state.m_missionComplete = false;
    }
    CrewMemberData dead, adrift, home;
    State state;
};

TEST(DebriefingState, TheCheatModeSparesCrewOrShipWhileTheCheatsOrNotQueriesStillReportTheLoss) {
    struct Case {
        Cheat mode;
        bool crewSpared, shipSpared;
    };
    for (const Case& c : {Case{Cheat::None, false, false}, Case{Cheat::ShipAndCrew, true, true},
                          Case{Cheat::ShipOnly, false, true}, Case{Cheat::CrewOnly, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // ApplyCheatMode changes the record in place, so each mode starts from a fresh loss.
        LostMission m;
        m.state.ApplyCheatMode(c.mode);
        const State& s = m.state;
        EXPECT_EQ(s.IsCrewMemberDead(&m.dead), !c.crewSpared);
        EXPECT_EQ(s.IsCrewMemberMissing(&m.adrift), !c.crewSpared);
        // Sparing the crew makes the current chance read 0, while the base chance below stays at
        // 0.7 in all four modes.
        EXPECT_FLOAT_EQ(s.GetSurvivalChance(&m.adrift), c.crewSpared ? 0.0f : 0.4f);
        EXPECT_FLOAT_EQ(s.GetSurvivalChanceBase(&m.adrift), 0.7f) << "the base chance is never changed";
        EXPECT_EQ(s.m_shipDestroyed, !c.shipSpared);
        EXPECT_FALSE(s.IsCrewMemberDead(&m.home));
        EXPECT_TRUE(s.IsShipDestroyedCheatsOrNot());
        // One dead and one adrift make 2 in every mode, including those that spare the crew.
        EXPECT_EQ(s.GetCrewDeadOrMissingCheatsOrNot(), 2);
        // The comparison is ordered: the dead come first, then the missing.
        EXPECT_EQ(s.m_preCheatDeadOrMissingCrew, (std::vector<CrewMemberData*>{&m.dead, &m.adrift}));
    }
}

TEST(DebriefingState, TheScreenCorrectsTheRecordByTheCampaignsCheatMode) {
    campaign_test::CampaignTestWorld w;
    engine::Runtime& runtime = w.world.runtime;
    auto* screen = runtime.CreateGameObject("Debrief")->AddComponent<DebriefingScreenController>();
    LostMission m;
    screen->SetDebriefingState(m.state);  // no campaign save in this world: nothing is spared
    ASSERT_NE(screen->GetDebriefingState(), nullptr);
    EXPECT_TRUE(screen->GetDebriefingState()->m_shipDestroyed);
    EXPECT_EQ(screen->GetDebriefingState()->m_deadCrew.size(), 1u);

    w.InstallCampaignSave().SetCheatMode(Cheat::ShipAndCrew);
    // The same record is handed over a second time and replaces the first result. Only the
    // campaign's cheat mode has changed in between, so any difference comes from it.
    screen->SetDebriefingState(m.state);
    const State& s = *screen->GetDebriefingState();
    EXPECT_FALSE(s.m_shipDestroyed) << "debriefed as a returned ship";
    EXPECT_TRUE(s.m_deadCrew.empty());
    EXPECT_TRUE(s.m_missingCrew.empty());
    EXPECT_TRUE(s.IsShipDestroyedCheatsOrNot());
    EXPECT_EQ(s.GetCrewDeadOrMissingCheatsOrNot(), 2);
}

TEST(DebriefingState, TheChampionIsResolvedByIdentifierAndAnUnknownOneIsNone) {
    engine::LogCapture log;
    campaign_test::CampaignTestWorld w;
    ReravidChampionData& vor = w.Champion("Champion_Vor", 0);
    State s;
    s.m_championIdentifier = "Champion_Vor";
    s.ResolveChampion(w.campaign);
    EXPECT_EQ(s.m_champion, &vor);
    // The record still points at the first champion here. A failed lookup has to clear that
    // pointer, or the debriefing would go on with a champion that no longer matches the
    // identifier.
    s.m_championIdentifier = "Champion_FromAnOlderBuild";
    s.ResolveChampion(w.campaign);
    EXPECT_EQ(s.m_champion, nullptr);
}

TEST(DebriefingState, TheSavedFormHoldsTheDeadCrewAndTheTwoFlagsOnly) {
    save_test::CampaignWorld world;
    std::unique_ptr<CrewMemberData> dead = save_test::Member("Ada", "CrewRole_Captain");
    State s;
    s.m_deadCrew.push_back(dead.get());
    s.m_missionComplete = true;
    s.m_shipDestroyed = true;
    // These four fields get values other than their defaults, so their absence from the text below
    // shows that they are left out on purpose and not merely skipped for being empty.
    s.m_xpGained = 900;
    s.m_seed = 77;
    s.m_championIdentifier = "Champion_Vor";
    s.m_timesMissionCompleted = 3;
    ::DebriefingState entry = s.ToHistoryEntry();
    ASSERT_EQ(entry.m_deadCrew.size(), 1u);
    EXPECT_NE(entry.m_deadCrew[0].get(), dead.get()) << "a copy: the crew record itself leaves the campaign";

    const std::string text = JsonSaveWriter::Write(entry);
    const nlohmann::json json = nlohmann::json::parse(text);
    std::vector<std::string> members;
    for (const auto& [key, value] : json.items()) members.push_back(key);
    // Sorting keeps the comparison independent of the order in which the members are listed.
    std::sort(members.begin(), members.end());
    EXPECT_EQ(members, (std::vector<std::string>{"m_deadCrew", "m_missionComplete", "m_shipDestroyed"}));

    ::DebriefingState back;
    JsonSaveReader reader(text);
    reader.ReadRecord(back);
    ASSERT_EQ(back.m_deadCrew.size(), 1u);
    EXPECT_EQ(*back.m_deadCrew[0]->GetFirstNameText(), "Ada");
    EXPECT_TRUE(back.m_missionComplete);
    EXPECT_TRUE(back.m_shipDestroyed);
    // Writing the reread record must give the same text again, which also covers crew details that
    // the checks above don't look at.
    EXPECT_EQ(JsonSaveWriter::Write(back), text);
}

TEST(DebriefingSequence, TheOutcomeScoreWeighsTheMissionTheShipAndTheCrew) {
    CrewMemberData a, b, c, d;
    struct Case {
        bool complete, shipLost;
        int dead, missing, score;
    };
    // A won mission scores 3 with everyone home. Losing the ship brings it to 1, and so do one
    // dead plus one missing, or three missing, so the penalty is not simply one point per lost
    // member. A failed mission starts from 0 and can go below it, down to -5 in the last case.
    for (const Case& k : {Case{true, false, 0, 0, 3}, Case{true, true, 0, 0, 1}, Case{false, false, 0, 0, 0},
                          Case{true, false, 1, 1, 1}, Case{true, false, 0, 3, 1}, Case{false, true, 2, 2, -5}}) {
        SCOPED_TRACE(k.score);
        State s;
        s.m_missionComplete = k.complete;
        s.m_shipDestroyed = k.shipLost;
        CrewMemberData* all[] = {&a, &b, &c, &d};
        // The index runs on from the dead to the missing, so nobody is in both lists. The largest
        // case, 2 dead and 2 missing, uses all four members.
        int next = 0;
        for (int i = 0; i < k.dead; ++i) s.m_deadCrew.push_back(all[next++]);
        for (int i = 0; i < k.missing; ++i) s.m_missingCrew[all[next++]] = 0.5f;
        EXPECT_EQ(DebriefingScreenController::OutcomeScore(s), k.score);
    }
}

// A debriefing screen in a test world with a campaign save, its news fields named.
class DebriefingScreen : public ::testing::Test {
protected:
    DebriefingScreen() {
        // The process id in the name keeps test processes that run side by side out of each
        // other's directory. The path is set before the campaign save is installed.
        dataDir = std::filesystem::temp_directory_path() / ("debrief-unit-" + std::to_string(::getpid()));
        engine::Application::SetPersistentDataPath(dataDir);
        save = &w.InstallCampaignSave();
        screen = w.world.runtime.CreateGameObject("Debrief")->AddComponent<DebriefingScreenController>();
        // Each news field gets its own name as its value, so News() returns field names that the
        // tests can compare. All() gives read-only pointers, hence the cast. This holds for one
        // screen only: a test that creates another and checks its news must name the fields again.
        for (auto& [name, value] : screen->m_news.All()) *const_cast<std::string*>(value) = name;
        // Six members, M0 to M5. M1 alone gets a 3 as the last argument, and the tests below rely
        // on it being the legendary one.
        for (int i = 0; i < 6; ++i)
            crew.push_back(save->AddCrewMember(save_test::Member("M" + std::to_string(i), "captain", i == 1 ? 3 : 0)));
    }
    ~DebriefingScreen() override {
        // With an error code remove_all reports a failure without throwing, which matters in a
        // destructor. The result is ignored, since a left-over directory doesn't affect the test.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    std::vector<std::string> News() const {
        std::vector<std::string> out;
        // The items keep the save's order, so an expected list checks the order of the stories as
        // well as their names.
        for (const SerialisedTVItem& item : save->GetTVItems()) out.push_back(item.m_catalogueItemIdentifier);
        return out;
    }
    // The record handed over, and the crew stage's verdict on each member.
    void Debrief(bool complete, bool shipLost, int dead) {
        State s;
        s.m_missionComplete = complete;
        s.m_shipDestroyed = shipLost;
        // The dead are taken from the front of the crew, so any count of two or more includes the
        // legendary M1.
        for (int i = 0; i < dead; ++i) s.m_deadCrew.push_back(crew[static_cast<size_t>(i)]);
        // The order matters: the record first, then a verdict for each dead member, then Finalise,
        // which works from both. The flags of SortMember are dead, adrift in a pod, and saved.
        screen->SetDebriefingState(s);
        for (int i = 0; i < dead; ++i) screen->SortMember(*crew[static_cast<size_t>(i)], true, false, false);
        screen->Finalise();
    }

    // The log and audio are declared before the world, so they exist while it is built and are
    // destroyed after it. The pointers below are not owned by the fixture; crew keeps its entries
    // even after a member has left the save, so a test must not use those any more.
    engine::LogCapture log;
    engine::AudioLayer audio;
    std::filesystem::path dataDir;
    campaign_test::CampaignTestWorld w;
    SaveData* save = nullptr;
    DebriefingScreenController* screen = nullptr;
    std::vector<CrewMemberData*> crew;
};

TEST_F(DebriefingScreen, FastForwardShortensAWaitTenfoldAndAContinuePromptTurnsItOff) {
    auto framesFor = [&](bool fast) {
        screen->SetFastForwarding(fast);
        const engine::RoutineId id = screen->StartRoutine(screen->YieldFastForward(2.5f));
        int frames = 0;
        // The cap of 1000 frames ends the loop if the routine never finishes, so that the test
        // fails and doesn't hang.
        while (w.world.runtime.GetRoutines().IsRunning(id) && frames < 1000) {
            w.world.runtime.Step(0.25);
            ++frames;
        }
        return frames;
    };
    // 2.5 s in steps of 0.25 s: ten steps, or one fast-forwarded (each count includes the frame
    // the routine first waits for).
    const int normal = framesFor(false), fast = framesFor(true);
    EXPECT_EQ(normal - fast, 9);
    // StartRoutine returns 0 for a routine that has already finished by the time it returns, so
    // there is nothing left to wait for.
    EXPECT_EQ(screen->StartRoutine(screen->YieldFastForward(0.0f)), 0u) << "no time ends at once";

    screen->SetFastForwarding(true);
    screen->StartRoutine(screen->WaitForContinue());
    EXPECT_FALSE(screen->IsFastForwarding());
    EXPECT_TRUE(screen->IsWaitingForContinue());
    // Half a second passes without Continue: time alone must not end the prompt.
    for (int i = 0; i < 5; ++i) w.world.runtime.Step(0.1);
    EXPECT_TRUE(screen->IsWaitingForContinue());
    screen->Continue();
    // The waiting routine needs a step after Continue to notice it and move on.
    w.world.runtime.Step(0.1);
    EXPECT_FALSE(screen->IsWaitingForContinue());
}

TEST_F(DebriefingScreen, TheFirstUnsavedPodMemberAlwaysJoinsTheRescuableListLaterOnesOneInNPlusOne) {
    // A fixed seed gives the same draws on each run, so the rates checked at the end don't vary
    // from one run to the next.
    engine::SharedRandom::InitState(3);
    int secondJoined = 0, thirdJoined = 0;
    const int runs = 600;
    for (int run = 0; run < runs; ++run) {
        // The count of listed members belongs to the screen, so each run needs a new one that
        // starts from zero.
        auto* fresh = w.world.runtime.CreateGameObject("Run")->AddComponent<DebriefingScreenController>();
        fresh->SortMember(*crew[0], false, true, false);
        ASSERT_EQ(fresh->GetNumAddedToRescuable(), 1);
        fresh->SortMember(*crew[1], false, true, false);
        const int afterSecond = fresh->GetNumAddedToRescuable();
        // The count is 1 or 2 here, so this adds 0 or 1.
        secondJoined += afterSecond - 1;
        fresh->SortMember(*crew[2], false, true, false);
        // The third member is counted only when the second joined. With two listed the chance is 1
        // in 3; with one listed it would still be 1 in 2 and would blur the rate.
        if (afterSecond == 2) thirdJoined += fresh->GetNumAddedToRescuable() - 2;
        fresh->SortMember(*crew[3], false, true, true);  // saved by the wheel: stays, never listed
        EXPECT_EQ(std::count(fresh->GetCrewToRemove().begin(), fresh->GetCrewToRemove().end(), crew[3]), 0);
        w.world.runtime.Destroy(&fresh->GetGameObject());
    }
    // The tolerances are about three standard deviations. For 600 draws at one half that is 3 x
    // 0.020 = 0.06; for the roughly 300 draws at one third it is 3 x 0.027 = 0.08.
    EXPECT_NEAR(secondJoined / static_cast<double>(runs), 0.5, 0.06);
    EXPECT_NEAR(thirdJoined / static_cast<double>(secondJoined), 1.0 / 3, 0.08);
}

TEST_F(DebriefingScreen, ALostShipGivesNoSingleDeathNewsYetRemovesAndCountsTheDead) {
    Debrief(false, true, 2);  // the second is legendary: with the ship back it would have its own story
    EXPECT_EQ(News(), (std::vector<std::string>{"m_shipLostNewsSurvivorsFailure"}));
    // Six members less the two dead. The ship's story replaces the stories of the deaths, but not
    // their removal from the crew or their count.
    EXPECT_EQ(save->GetAllCrew().size(), 4u);
    EXPECT_EQ(save->GetStats().GetCrewMembersDead().Get(), 2);
    EXPECT_EQ(save->GetStats().GetShipsLost().Get(), 1);
    EXPECT_EQ(save->GetShipUpgradeData().GetShipStatistics().GetMissionsFailed().Get(), 0)
        << "a lost ship counts neither";
}

TEST_F(DebriefingScreen, SixDeadAndALostShipGiveThePlainShipLostStoryEvenWithCrewLeft) {
    // The seventh member is not added to the fixture's list, so Debrief still picks the first six
    // and this one survives.
    save->AddCrewMember(save_test::Member("Spare", "captain"));
    Debrief(true, true, 6);
    // One member is left, yet the story is not the one with survivors. The mission was won, so the
    // name has no Failure ending either.
    EXPECT_EQ(News(), (std::vector<std::string>{"m_shipLostNews"}));
    EXPECT_EQ(save->GetAllCrew().size(), 1u);
}

TEST_F(DebriefingScreen, ASmallCrewLostToTheLastMemberWithItsShipTellsOfNoSurvivors) {
    // Only M0 to M2 stay, and all three die below. That is fewer than the six of the test above,
    // so here it is the empty crew that decides the story.
    for (size_t i = 3; i < crew.size(); ++i) save->RemoveCrewMember(crew[i]);
    Debrief(false, true, 3);
    EXPECT_EQ(News(), (std::vector<std::string>{"m_shipLostNewsFailure"}));
    EXPECT_TRUE(save->GetAllCrew().empty());
}

TEST_F(DebriefingScreen, AFailedMissionWithTheShipBackCountsFailedForShipAndSurvivorsAndFilesTheDeaths) {
    Debrief(false, false, 2);
    EXPECT_EQ(save->GetShipUpgradeData().GetShipStatistics().GetMissionsFailed().Get(), 1);
    EXPECT_EQ(save->GetStats().GetMissionsFailed().Get(), 1);
    // The front of the crew list is now a survivor, since M0 and M1 have been removed.
    EXPECT_EQ(save->GetAllCrew().front()->GetStats().GetMissionsFailed().Get(), 1);
    // M1 has its own story and it comes first, although M0 was sorted before it. M0 is filed under
    // the Multi name even as the only regular death.
    ASSERT_EQ(News(), (std::vector<std::string>{"m_legendaryCrewDeathNews", "m_regularCrewDeathNewsMulti"}));
    EXPECT_EQ(*save->GetTVItems().front().m_crewMemberDataSubstitute->GetFirstNameText(), "M1");
    EXPECT_EQ(*save->GetTVItems().back().m_crewMemberDataSubstitute->GetFirstNameText(), "M0");
    EXPECT_EQ(save->GetHistoryLength(), 1);
}

TEST_F(DebriefingScreen, HistoryNewsNeedsFiveEarlierDebriefings) {
    for (int i = 0; i < 4; ++i) {
        ::DebriefingState won;
        won.m_missionComplete = true;
        save->AddDebriefingHistory(std::move(won));
    }
    // This debriefing finds four earlier records and then files itself as the fifth, which is what
    // the next one needs.
    Debrief(true, false, 0);
    EXPECT_EQ(News(), std::vector<std::string>{}) << "four earlier records: nothing";
    screen = w.world.runtime.CreateGameObject("Next")->AddComponent<DebriefingScreenController>();
    for (auto& [name, value] : screen->m_news.All()) *const_cast<std::string*>(value) = name;
    Debrief(true, false, 0);
    EXPECT_EQ(News(), (std::vector<std::string>{"m_mostlyWinsNews"}));
}

TEST_F(DebriefingScreen, UnlockNewsIsFiledAfterTheStoriesAgeSoItShowsOnce) {
    save->AddTVItem("Older", nullptr, std::nullopt, 1, false);
    // The story is only queued here and filed during Finalise. If it were in the save before the
    // ageing, its single showing would be used up before anyone saw it.
    screen->QueueUnlockNews("m_newUnlocksShip");
    Debrief(true, false, 0);
    // The older story aged out; the unlock story survives the sweep with its one showing left.
    ASSERT_EQ(News(), (std::vector<std::string>{"m_newUnlocksShip"}));
    EXPECT_EQ(save->GetTVItems().front().m_expiry, 1);
}

TEST_F(DebriefingScreen, AFailedSaveKeepsTheRecordInMemoryAndIsReportedOnce) {
    // The test world has no file system to write to: every save fails.
    Debrief(true, false, 0);
    // More than one save may fail during a debriefing, so the failures are only bounded from
    // below, while the log line further down must appear exactly once.
    EXPECT_GE(screen->GetLastSaveFailures(), 1);
    EXPECT_EQ(save->GetStats().GetMissionsSuccessful().Get(), 1) << "kept in memory";
    int lines = 0;
    for (const engine::LogLine& line : log.GetLines())
        if (line.message.find("[DEBRIEF] Could not save the campaign") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

}  // namespace

namespace {

// A text that keeps what it was last given.
class KeptText : public TextSetter {
public:
    void SetText(ProcessedStringPtr text) override { shown = text ? engine::Utf16::ToUtf8(text->GetString()) : ""; }
    std::string shown = "<none>";
};

// An objective line played to its end: a zero reward is written as 0 and pays nothing; a failed
// objective shows no values and pays nothing, whatever its rewards.
TEST_F(DebriefingScreen, AZeroRewardShowsNoughtAndPaysNothingAndAFailedObjectiveShowsNoValues) {
    struct Case {
        bool success;
        // The rewards are listed as research, then credits, but the shown texts as credits, then
        // research. In the second case 1200 is research, so "0" belongs to the credits.
        int32_t research, credits;
        const char* creditsShown;
        const char* researchShown;
    };
    for (const Case& c :
         {Case{true, 0, 0, "0", "0"}, Case{true, 1200, 0, "0", "1,200"}, Case{false, 500, 700, "<none>", "<none>"}}) {
        engine::GameObject* line = w.world.runtime.CreateGameObject("Line");
        auto* display = line->AddComponent<DebriefingObjectiveDisplay>();
        auto* creditsText = line->AddComponent<KeptText>();
        auto* researchText = line->AddComponent<KeptText>();
        engine::GameObject* creditsShown = w.world.runtime.CreateGameObject("Credits");
        engine::GameObject* researchShown = w.world.runtime.CreateGameObject("Research");
        // Both groups start hidden, so finding one active later proves that the display switched
        // it on, and a failed objective must leave them as they are.
        creditsShown->SetActive(false);
        researchShown->SetActive(false);
        display->m_creditsValue = creditsText;
        display->m_researchValue = researchText;
        display->m_rewardsCreditsHierarchy = creditsShown;
        display->m_rewardsResearchHierarchy = researchShown;
        // All cases pay into the same save, so each compares against the balance just before it
        // and not against a fixed sum.
        const int32_t creditsBefore = save->GetCredits(), researchBefore = save->GetResearch();
        const engine::RoutineId id =
            display->StartRoutine(display->DoStatus(nullptr, c.success, c.research, c.credits, *screen));
        // At most 400 steps of 0.05 s, or 20 s of game time. The assertion after the loop catches
        // a routine that is still running by then.
        for (int frame = 0; frame < 400 && w.world.runtime.GetRoutines().IsRunning(id); ++frame)
            w.world.runtime.Step(0.05);
        ASSERT_FALSE(w.world.runtime.GetRoutines().IsRunning(id));
        EXPECT_EQ(creditsText->shown, c.creditsShown);
        EXPECT_EQ(researchText->shown, c.researchShown);
        EXPECT_EQ(creditsShown->GetActiveSelf(), c.success);
        EXPECT_EQ(researchShown->GetActiveSelf(), c.success);
        EXPECT_EQ(save->GetCredits() - creditsBefore, c.success ? c.credits : 0);
        EXPECT_EQ(save->GetResearch() - researchBefore, c.success ? c.research : 0);
        w.world.runtime.DestroyImmediate(line);
    }
}

}  // namespace

namespace {

// The last mission's first win keeps the crew that won it as the completion crew (the menu's
// statues); winning it again later keeps that crew.
TEST_F(DebriefingScreen, TheFinalMissionsFirstWinRecordsTheCompletionCrewAndAReplayDoesNot) {
    engine::GameObject* systemObject = w.world.runtime.CreateGameObject("SystemData");
    auto* systemContainer = systemObject->AddComponent<SystemDataContainer>();
    systemContainer->NewUnsaved();
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    ASSERT_NE(access, nullptr);
    // Both containers are set in one call, so the current campaign container is passed back in to
    // keep it.
    access->SetContainers(systemContainer, access->GetCampaignData());
    SystemData* system = systemContainer->GetData();
    ASSERT_NE(system, nullptr);
    CampaignMissionData& last = w.Mission({.reference = "C04_M01"});
    EXPECT_EQ(w.world.fields.Apply(last, {{"m_isFinalMission", true}}), "");
    ASSERT_TRUE(last.IsFinalMission());
    // Each win uses a new screen and gives no verdict on anyone, so no crew member is lost between
    // the two wins.
    auto winLast = [&] {
        auto* fresh = w.world.runtime.CreateGameObject("Debrief")->AddComponent<DebriefingScreenController>();
        State s;
        s.m_campaignData = &last;
        s.m_missionComplete = true;
        fresh->SetDebriefingState(s);
        fresh->Finalise();
    };
    winLast();
    ASSERT_TRUE(system->HasCompletedGame());
    EXPECT_EQ(system->GetStatueCrew().size(), crew.size());
    // The save now holds seven members while the fixture's list still has six. A replay that
    // recorded its crew again would give 7 below.
    save->AddCrewMember(save_test::Member("Later", "captain", 0));
    winLast();
    EXPECT_EQ(system->GetStatueCrew().size(), crew.size()) << "a replay keeps the first winners";
}

}  // namespace
