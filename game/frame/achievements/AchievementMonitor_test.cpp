/*
 * Exercises the monitor from start-up through statistic changes to debriefings, inside a test
 * world that records awards and progress. Threshold tests change statistics and read those
 * records, while debriefing tests install a fake state and fire the start or end event by hand.
 * Records are usually cleared just before the step under test, so that earlier awards cannot
 * satisfy an expectation. A LastProgress of -1 stands for no report.
 */
#include "game/frame/achievements/AchievementMonitor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/frame/testing/AchievementTestWorld.h"
#include "game/frame/testing/SaveDataTestWorld.h"

namespace {

using achievement_test::AchievementTestWorld;
using achievement_test::FakeDebriefing;
using CheckType = AchievementMonitor::CheckType;

// GoogleTest builds a new fixture for each test, so no test sees another's world. Starting the
// world is left to the tests, because some write a save file first.
class AchievementMonitorTest : public ::testing::Test {
protected:
    AchievementTestWorld w;
};

TEST(AchievementMonitorProgress, PercentRoundsHalfToEven) {
    struct Case {
        int32_t value, threshold;
        uint32_t expected;
    };
    // 1/8 and 3/8 are exact halves, 12.5 and 37.5, and go to the even neighbours 12 and 38. The
    // last three rows hit the guard: zero, a negative value and a zero threshold.
    const Case cases[] = {{24, 25, 96}, {1, 8, 12}, {3, 8, 38},  {49, 50, 98},
                          {1, 3, 33},   {0, 25, 0}, {-3, 25, 0}, {5, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(AchievementMonitor::GetProgressPercent(c.value, c.threshold), c.expected)
            << c.value << "/" << c.threshold;
}

TEST_F(AchievementMonitorTest, TheTwentyFifthFighterAwardsFighters25AndTheTwentyFourthOnlyReportsProgress) {
    // Two short of the threshold, so the first step lands just below it and the second exactly on
    // it.
    w.WriteSystemFileWithStats("{\"FightersDestroyed\":23}");
    w.StartUp();
    w.LoadSystemData();

    // Loading already ran the checks on the stored 23, so those reports are dropped first.
    w.achievements->ClearRecords();
    AchievementSystem::GetUserStat("FightersDestroyed")->ModifyValue(1);
    EXPECT_TRUE(w.achievements->awards.empty());
    // 24 of 25 is 96%, and the same change gives 24 of 50, 48%.
    EXPECT_EQ(w.achievements->LastProgress("Fighters25"), 96);
    EXPECT_EQ(w.achievements->LastProgress("Fighters50"), 48);

    w.achievements->ClearRecords();
    AchievementSystem::GetUserStat("FightersDestroyed")->ModifyValue(1);
    // The new count must also reach the system save data and mark it as changed.
    EXPECT_EQ(w.systemData->GetData()->GetStatFor("FightersDestroyed"), 25);
    EXPECT_TRUE(w.systemData->GetData()->IsDirty());
    EXPECT_EQ(w.achievements->awards, std::vector<std::string>{"Fighters25"});
    EXPECT_EQ(w.achievements->LastProgress("Fighters25"), -1) << "awarded, not reported";
    // 25 of 50 is 50% and 25 of 250 is 10%: the higher checks go on reporting after the lowest one
    // awards.
    EXPECT_EQ(w.achievements->LastProgress("Fighters50"), 50);
    EXPECT_EQ(w.achievements->LastProgress("Fighters250"), 10);
}

// Walks each statistic over its threshold one step at a time, so a limit off by one in either
// direction fails. Fighters25 has its own test above.
TEST_F(AchievementMonitorTest, EachThresholdAwardsAtItsCount) {
    struct Case {
        const char* stat;
        int32_t count;
        const char* achievement;
    };
    const Case cases[] = {
        {"FightersDestroyed", 50, "Fighters50"},   {"FightersDestroyed", 100, "Fighters100"},
        {"FightersDestroyed", 250, "Fighters250"}, {"BoardersKilled", 10, "Boarders10"},
        {"BoardersKilled", 50, "Boarders50"},      {"FiresExtinguished", 25, "Fires25"},
        {"FiresExtinguished", 50, "Fires50"},      {"FiresExtinguishedViaDecompression", 50, "FiresDecompression100"},
        {"NumberOfRepairs", 100, "Repairs100"},    {"MostMissionsSurvived", 30, "BattleHardened"}};
    w.StartUp();
    ASSERT_EQ(w.systemData->New(), SystemDataContainer::SaveError::NoError);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.achievement);
        AchievementSystem::UserStat& stat = w.Stat(c.stat);
        // For a count of 50 the value goes 48, 49, 50. Lower achievements on the same statistic
        // may be awarded on the way, so only the named one is checked.
        stat.SetValue(c.count - 2, false);
        // Comes after SetValue, so whatever that call triggered is not counted.
        w.achievements->ClearRecords();
        stat.ModifyValue(1);
        EXPECT_FALSE(w.achievements->WasAwarded(c.achievement));
        stat.ModifyValue(1);
        EXPECT_TRUE(w.achievements->WasAwarded(c.achievement));
    }
}

// A stored 31 is past the 30 needed, so loading alone must award it, with no further change to the
// statistic.
TEST_F(AchievementMonitorTest, StoredCountsAreCheckedWhenTheDataLoads) {
    w.WriteSystemFileWithStats("{\"MostMissionsSurvived\":31,\"BoardersKilled\":5}");
    w.StartUp();
    // Start-up has run the checks once by now, but the stored counts are not loaded yet.
    EXPECT_FALSE(w.achievements->WasAwarded("BattleHardened"));
    w.LoadSystemData();
    EXPECT_TRUE(w.achievements->WasAwarded("BattleHardened"));
    // 5 of 10 boarders.
    EXPECT_EQ(w.achievements->LastProgress("Boarders10"), 50);
}

TEST_F(AchievementMonitorTest, AnAchievementMarkedUnlockedIsNeitherAwardedNorReported) {
    w.StartUp();
    ASSERT_EQ(w.systemData->New(), SystemDataContainer::SaveError::NoError);
    // Set before the count moves, so the check has to stop at the flag although 30 is past 25.
    AchievementSystem::GetAchievement("Fighters25")->m_unlocked = true;
    w.achievements->ClearRecords();
    w.Stat("FightersDestroyed").SetValue(30, false);
    EXPECT_FALSE(w.achievements->WasAwarded("Fighters25"));
    EXPECT_EQ(w.achievements->LastProgress("Fighters25"), -1);
    // The flag silences only its own achievement: 30 of 50 still reports 60%.
    EXPECT_EQ(w.achievements->LastProgress("Fighters50"), 60);
}

// Removes one statistic and one achievement from the world, then checks that the rest still work.
// Identifiers are resolved only while the list is built, so later runs add no errors.
TEST(AchievementMonitorLookups, UnknownIdentifiersAreLoggedOnceWhenTheChecksAreBuiltAndStaySilent) {
    std::vector<std::string> stats = achievement_test::SceneStatIds();
    stats.erase(std::find(stats.begin(), stats.end(), "BoardersKilled"));
    std::vector<std::string> achievements = achievement_test::SceneAchievementIds();
    achievements.erase(std::find(achievements.begin(), achievements.end(), "Fighters50"));
    // Needs its own identifier lists, which is why this test does not use the fixture's default
    // world.
    AchievementTestWorld w(stats, achievements);
    w.StartUp();
    ASSERT_EQ(w.systemData->New(), SystemDataContainer::SaveError::NoError);
    // 60 is past both 25 and 50, so Fighters50 would be awarded here if its achievement had been
    // found.
    w.Stat("FightersDestroyed").SetValue(60, false);
    w.Stat("FightersDestroyed").ModifyValue(1);
    w.monitor->CheckAchievementsOnEvent(CheckType::OnStatUpdate);

    // Matches part of a message, so any text the log puts around the line does not matter.
    auto count = [&](const std::string& line) {
        std::vector<std::string> messages = w.log.Messages();
        return std::count_if(messages.begin(), messages.end(),
                             [&](const std::string& m) { return m.find(line) != std::string::npos; });
    };
    EXPECT_EQ(count("Could not find achievement for: Fighters50"), 1);
    EXPECT_EQ(count("Could not find user stat for: BoardersKilled"), 2) << "one per check that names it";
    // One error for the missing achievement plus two for the statistic, which Boarders10 and
    // Boarders50 both use. Further errors from repeated runs would raise this total.
    EXPECT_EQ(w.log.Count(engine::LogLevel::Error), 3u);
    EXPECT_FALSE(w.achievements->WasAwarded("Fighters50"));
    EXPECT_EQ(w.achievements->LastProgress("Fighters50"), -1);
    EXPECT_TRUE(w.achievements->WasAwarded("Fighters25"));
    EXPECT_FALSE(w.achievements->WasAwarded("Boarders10"));
    EXPECT_EQ(w.achievements->LastProgress("Boarders10"), -1) << "a check without its statistic never holds";
}

// Reads the order from the loader's log, as the declared dependency alone would not prove that it
// was followed.
TEST(AchievementMonitorStartUp, RunsAfterTheAchievementSystemAndAnswersItsNames) {
    AchievementTestWorld w;
    EXPECT_EQ(w.monitor->GetName(), "AchievementMonitoring");
    EXPECT_EQ(w.achievements->GetName(), "Achievements");
    EXPECT_EQ(w.monitor->GetDependencies(), std::vector<LoadableSystem*>{w.achievements});
    w.StartUp();
    std::vector<std::string> finished;
    // The prefix is 33 characters long, so the name starts at index 33 and runs up to the \" -- \"
    // after it.
    for (const std::string& m : w.log.Messages())
        if (m.rfind("[SYSTEM LOADER] Finished loading ", 0) == 0) finished.push_back(m.substr(33, m.find(" -- ") - 33));
    EXPECT_EQ(finished, (std::vector<std::string>{"Achievements", "AchievementMonitoring"}));
}

// --- Debriefing checks ----------------------------------------------------------------------------

class AchievementDebriefingTest : public AchievementMonitorTest {
protected:
    // Creates system data but no campaign; tests whose rules read the campaign add one themselves.
    void SetUp() override {
        w.StartUp();
        ASSERT_EQ(w.systemData->New(), SystemDataContainer::SaveError::NoError);
    }
    // What one debriefing awards at its start and end.
    std::vector<std::string> Debrief(const FakeDebriefing& state, CheckType when) {
        w.Debrief(state);
        // Cleared after the state is installed and before the event, so the returned list holds
        // only what this event awarded.
        w.achievements->ClearRecords();
        w.monitor->CheckAchievementsOnEvent(when);
        return w.achievements->awards;
    }
    static bool Has(const std::vector<std::string>& awards, const std::string& id) {
        return std::find(awards.begin(), awards.end(), id) != awards.end();
    }
};

TEST_F(AchievementDebriefingTest, LowCrewNeedsFourLostOrFiveWithTheIncreasedCrew) {
    struct Case {
        const char* what;
        SaveData::CrewSize size;
        int32_t deadBeforeCheats, dead, missing;
        bool shipDestroyed, missionComplete, expected;
    };
    using Size = SaveData::CrewSize;
    // The loss is the larger of the count before cheats and dead plus missing. Row five has 4
    // against 1 + 0, so 4 counts and the classic limit is met. Row two also loses 4, but the
    // increased crew needs 5.
    const Case cases[] = {
        {"classic, 3 dead + 1 missing", Size::Classic, 0, 3, 1, false, true, true},
        {"increased, 3 dead + 1 missing", Size::Increased, 0, 3, 1, false, true, false},
        {"increased, 4 dead + 1 missing", Size::Increased, 0, 4, 1, false, true, true},
        {"classic, 3 lost", Size::Classic, 0, 2, 1, false, true, false},
        {"classic, 4 dead before cheats", Size::Classic, 4, 1, 0, false, true, true},
        {"classic, ship destroyed", Size::Classic, 0, 4, 0, true, true, false},
        {"classic, mission failed", Size::Classic, 0, 4, 0, false, false, false},
    };
    SaveData& campaign = w.NewCampaign();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one campaign, and the rule reads the crew size from it, so it is set
        // again each time.
        campaign.SetCrewSize(c.size);
        FakeDebriefing state;
        state.deadBeforeCheats = c.deadBeforeCheats;
        state.dead = c.dead;
        state.missing = c.missing;
        state.shipDestroyed = c.shipDestroyed;
        state.missionComplete = c.missionComplete;
        EXPECT_EQ(Has(Debrief(state, CheckType::OnDebriefStart), "ReturnedWithLowCrew"), c.expected);
        // The same state at the end event must award nothing, even in rows where the start event
        // does.
        EXPECT_FALSE(Has(Debrief(state, CheckType::OnDebriefEnd), "ReturnedWithLowCrew")) << "a start check";
    }
}

// Checks that the two roles are judged separately: a top-level secondary role must not earn
// Mastery, nor a primary one DoubleMastery.
TEST_F(AchievementDebriefingTest, MasteryNeedsAPrimaryAndDoubleMasteryASecondaryRoleAtTheTopLevel) {
    struct Case {
        const char* what;
        int32_t primaryXp;
        int32_t secondaryXp;  // -1: no secondary role
        bool mastery, doubleMastery;
    };
    // 1000 points reach the top level and 999 do not, so the first row sits right at the boundary.
    const Case cases[] = {
        {"one level short", 999, 999, false, false},
        {"primary at the top", 1000, -1, true, false},
        {"secondary at the top", 300, 1000, false, true},
        {"both at the top", 1000, 1000, true, true},
    };
    SaveData& campaign = w.NewCampaign();
    FakeDebriefing state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilt for each row, because one qualifying member left from an earlier row would be
        // enough to earn the award.
        campaign.GetAllCrew().clear();
        // Ada stays below the top level in every row, so the search has to go past her to reach
        // Bea.
        campaign.GetAllCrew().push_back(save_test::Member("Ada", "CrewRole_Captain", 0, 100));
        auto member = save_test::Member("Bea", "CrewRole_Engineer", 0, c.primaryXp);
        // Without this block Bea has no secondary role, which the rule must skip without awarding.
        if (c.secondaryXp >= 0) {
            auto secondary = std::make_unique<CrewMemberRoleData>();
            secondary->SetXP(c.secondaryXp);
            member->SetRoleSecondary(std::move(secondary));
        }
        campaign.GetAllCrew().push_back(std::move(member));
        std::vector<std::string> awards = Debrief(state, CheckType::OnDebriefEnd);
        EXPECT_EQ(Has(awards, "Mastery"), c.mastery);
        EXPECT_EQ(Has(awards, "DoubleMastery"), c.doubleMastery);
    }
}

TEST_F(AchievementDebriefingTest, ScavengerAndEscapePodsFollowTheState) {
    FakeDebriefing state;
    EXPECT_FALSE(Has(Debrief(state, CheckType::OnDebriefEnd), "Scavenger")) << "no optional objectives";
    state.scavengerFlags = {false};
    EXPECT_FALSE(Has(Debrief(state, CheckType::OnDebriefEnd), "Scavenger"));
    // The flagged completion comes second, so the rule must not stop at the first one.
    state.scavengerFlags = {false, true};
    EXPECT_TRUE(Has(Debrief(state, CheckType::OnDebriefEnd), "Scavenger"));
    EXPECT_FALSE(Has(Debrief(state, CheckType::OnDebriefStart), "Scavenger")) << "an end check";

    EXPECT_FALSE(Has(Debrief(state, CheckType::OnDebriefStart), "UsedEscapePod"));
    // One missing crew member is enough, and the mission's outcome plays no part in this rule.
    state.missing = 1;
    EXPECT_TRUE(Has(Debrief(state, CheckType::OnDebriefStart), "UsedEscapePod"));
}

TEST_F(AchievementDebriefingTest, CompletingTheKeyCampaignMissionsAwardsThePhases) {
    struct Case {
        const char* reference;
        bool complete;
        const char* expected;  // nullptr: none of the three
    };
    // The fourth row names a key mission that failed. The fifth completes a mission tied to no
    // phase, and the last has no reference at all; none of the three may award.
    const Case cases[] = {{"C01_M08", true, "CompletePhase1"}, {"C02_M08", true, "CompletePhase2"},
                          {"C04_M01", true, "CompleteGame"},   {"C01_M08", false, nullptr},
                          {"C03_M08", true, nullptr},          {"", true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reference) + (c.complete ? " complete" : " failed"));
        FakeDebriefing state;
        state.missionReference = c.reference;
        state.missionComplete = c.complete;
        std::vector<std::string> awards = Debrief(state, CheckType::OnDebriefStart);
        // Tests all three achievements on each row, so awarding the wrong phase fails as surely as
        // missing the right one.
        for (const char* phase : {"CompletePhase1", "CompletePhase2", "CompleteGame"})
            EXPECT_EQ(Has(awards, phase), c.expected && std::string(c.expected) == phase) << phase;
    }
}

// Takes the two sources away in turn: first neither exists, then there is a state but no campaign
// save.
TEST_F(AchievementDebriefingTest, WithoutADebriefingStateOrCampaignNothingIsAwarded) {
    w.achievements->ClearRecords();
    w.monitor->CheckAchievementsOnEvent(CheckType::OnDebriefStart);
    w.monitor->CheckAchievementsOnEvent(CheckType::OnDebriefEnd);
    EXPECT_TRUE(w.achievements->awards.empty()) << "no state, no campaign";

    FakeDebriefing state;
    // Five lost meets the limit for either crew size, so the count is not what holds the award
    // back.
    state.dead = 5;
    EXPECT_FALSE(Has(Debrief(state, CheckType::OnDebriefStart), "ReturnedWithLowCrew")) << "no campaign save";
}

}  // namespace
