/*
 * Runs the achievement system in a test world that writes a system file, loads it and starts the
 * system, then checks values, stored counts, the dirty flag and the number of announcements. The
 * order of StartUp and LoadSystemData matters: the tests cover data that arrives after start-up as
 * well as data already there. Counting listeners are subscribed just before the step under test,
 * so set-up announcements are not counted. Two tests do without the fixture: one has no
 * achievement system, the other compares the scene file with the expected identifiers.
 */
#include "game/frame/achievements/AchievementSystem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "game/frame/testing/AchievementTestWorld.h"

namespace {

using achievement_test::AchievementTestWorld;

class AchievementSystemTest : public ::testing::Test {
protected:
    AchievementTestWorld w;
};

TEST_F(AchievementSystemTest, StatisticsReadZeroUntilTheSystemDataLoadsAndFollowEveryReload) {
    w.WriteSystemFileWithStats("{\"FightersDestroyed\":24,\"MostMissionsSurvived\":12}");
    w.StartUp();
    // The file already holds 24 and 12, but writing it does not load it.
    EXPECT_EQ(w.Stat("FightersDestroyed").GetValue(), 0);
    EXPECT_EQ(w.Stat("MostMissionsSurvived").GetValue(), 0);

    int systemUpdates = 0;
    w.achievements->OnStatUpdate.Subscribe([&] { ++systemUpdates; });
    w.LoadSystemData();
    EXPECT_EQ(w.Stat("FightersDestroyed").GetValue(), 24);
    EXPECT_EQ(w.Stat("MostMissionsSurvived").GetValue(), 12);
    EXPECT_EQ(w.Stat("BoardersKilled").GetValue(), 0) << "absent from the file";
    EXPECT_FALSE(w.Stat("FightersDestroyed").HasUpdatedSinceLoad());
    // Reading a statistic from storage raises nothing, so the one update is the Invoke that closes
    // UpdateStats.
    EXPECT_EQ(systemUpdates, 1);

    w.WriteSystemFileWithStats("{\"FightersDestroyed\":3}");
    w.LoadSystemData();
    EXPECT_EQ(w.Stat("FightersDestroyed").GetValue(), 3);
    EXPECT_EQ(w.Stat("MostMissionsSurvived").GetValue(), 0) << "a reload forgets what the new file lacks";
}

// The data may well be loaded before the achievements' start-up step runs; reading it only at the
// next reload would let the first change store its count over the saved one.
TEST_F(AchievementSystemTest, DataLoadedBeforeTheStartUpStepIsReadAtOnce) {
    w.WriteSystemFileWithStats("{\"NumberOfRepairs\":40}");
    w.LoadSystemData();
    w.StartUp();
    EXPECT_EQ(w.Stat("NumberOfRepairs").GetValue(), 40);
    // Had the saved 40 not been read, this would store 0 + 1 = 1 over it instead of 41.
    w.Stat("NumberOfRepairs").ModifyValue(1);
    EXPECT_EQ(w.systemData->GetData()->GetStatFor("NumberOfRepairs"), 41);
}

TEST_F(AchievementSystemTest, EveryChangeIsStoredMarkedDirtyAndAnnouncedOnce) {
    w.WriteSystemFileWithStats("{\"BoardersKilled\":5}");
    w.StartUp();
    w.LoadSystemData();
    w.LoadSystemData();  // every reload reads again; it must not add another announcement
    SystemData& data = *w.systemData->GetData();
    AchievementSystem::UserStat& boarders = w.Stat("BoardersKilled");
    int statUpdates = 0, systemUpdates = 0;
    boarders.OnStatUpdate.Subscribe([&] { ++statUpdates; });
    w.achievements->OnStatUpdate.Subscribe([&] { ++systemUpdates; });

    struct Change {
        const char* what;
        void (*apply)(AchievementSystem::UserStat&);
        int32_t expected;
    };
    // The changes build on one another from the loaded 5: 5 + 2 = 7, 7 - 1 = 6, then 9 because it
    // is above 6, then 4 because a plain SetValue may lower the count.
    const Change changes[] = {
        {"ModifyValue(+2)", [](AchievementSystem::UserStat& s) { s.ModifyValue(2); }, 7},
        {"ModifyValue(-1)", [](AchievementSystem::UserStat& s) { s.ModifyValue(-1); }, 6},
        {"SetValueHighest(9)", [](AchievementSystem::UserStat& s) { s.SetValueHighest(9); }, 9},
        {"SetValue(4, not from storage)", [](AchievementSystem::UserStat& s) { s.SetValue(4, false); }, 4},
    };
    int announced = 0;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Cleared before each change, so the flag checked below comes from this change and not
        // from an earlier one.
        data.ClearDirtyFlag();
        change.apply(boarders);
        ++announced;
        EXPECT_EQ(boarders.GetValue(), change.expected);
        EXPECT_EQ(data.GetStatFor("BoardersKilled"), change.expected);
        EXPECT_TRUE(data.IsDirty());
        // Both counters are running totals, so after the third change they must read 3. A
        // duplicate forwarding subscription from the second load would put systemUpdates at 6.
        EXPECT_EQ(statUpdates, announced);
        EXPECT_EQ(systemUpdates, announced);
    }
    // The final 4 differs from the loaded 5.
    EXPECT_TRUE(boarders.HasUpdatedSinceLoad());
}

TEST_F(AchievementSystemTest, SetValueHighestNeverLowersAndStaysQuietUnlessItRaises) {
    w.WriteSystemFileWithStats("{\"MostMissionsSurvived\":12}");
    w.StartUp();
    w.LoadSystemData();
    SystemData& data = *w.systemData->GetData();
    data.ClearDirtyFlag();
    AchievementSystem::UserStat& survived = w.Stat("MostMissionsSurvived");
    int updates = 0;
    w.achievements->OnStatUpdate.Subscribe([&] { ++updates; });

    // 10 is below the current 12 and 12 is equal to it. The early return takes both, so neither
    // call reaches StoreAndAnnounce.
    survived.SetValueHighest(10);
    survived.SetValueHighest(12);
    EXPECT_EQ(survived.GetValue(), 12);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(data.IsDirty()) << "nothing was written";

    survived.SetValueHighest(13);
    EXPECT_EQ(survived.GetValue(), 13);
    EXPECT_EQ(data.GetStatFor("MostMissionsSurvived"), 13);
    EXPECT_EQ(updates, 1);
}

TEST_F(AchievementSystemTest, AValueFromStorageIsNeitherStoredNorAnnounced) {
    w.StartUp();
    ASSERT_EQ(w.systemData->New(), SystemDataContainer::SaveError::NoError);
    SystemData& data = *w.systemData->GetData();
    data.ClearDirtyFlag();
    int updates = 0;
    w.achievements->OnStatUpdate.Subscribe([&] { ++updates; });
    AchievementSystem::UserStat& fires = w.Stat("FiresExtinguished");
    fires.SetValue(8, true);
    EXPECT_EQ(fires.GetValue(), 8);
    EXPECT_FALSE(fires.HasUpdatedSinceLoad());
    // Still 0, because the 8 stayed in the statistic and was not passed to SetStatFor.
    EXPECT_EQ(data.GetStatFor("FiresExtinguished"), 0);
    EXPECT_FALSE(data.IsDirty());
    EXPECT_EQ(updates, 0);
}

TEST_F(AchievementSystemTest, UnknownIdentifiersAreLoggedAndNeverCrashTheCaller) {
    w.StartUp();
    ASSERT_EQ(w.systemData->New(), SystemDataContainer::SaveError::NoError);
    SystemData& data = *w.systemData->GetData();
    data.ClearDirtyFlag();
    w.log.Clear();

    AchievementSystem::GetUserStat("FightersDestroyedd")->ModifyValue(1);
    AchievementSystem::GetUserStat("FightersDestroyedd")->SetValueHighest(50);
    // Each lookup resets the shared detached statistic, and the setters return early on it, so
    // neither the 1 nor the 50 shows up here.
    EXPECT_EQ(AchievementSystem::GetUserStat("FightersDestroyedd")->GetValue(), 0) << "the stand-in counts nothing";
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Error, "Could not find user stat for: FightersDestroyedd"));
    EXPECT_FALSE(data.IsDirty());
    EXPECT_EQ(data.GetStatFor("FightersDestroyedd"), 0);

    EXPECT_EQ(AchievementSystem::GetAchievement("Brastovan"), nullptr);
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Error, "Could not find achievement for: Brastovan"));
    // The lookup answers null and AwardAchievement drops it before the platform hook, so no award
    // is recorded.
    AchievementSystem::AwardAchievement(AchievementSystem::GetAchievement("Brastovan"));
    EXPECT_TRUE(w.achievements->awards.empty());

    AchievementSystem::AwardAchievement(AchievementSystem::GetAchievement("Brastovane"));
    EXPECT_EQ(w.achievements->awards, std::vector<std::string>{"Brastovane"});
}

TEST(AchievementSystemAbsent, CallsWithoutAnAchievementSystemAreSafe) {
    // Declared first, the capture is in place before the runtime exists and is destroyed after it.
    engine::LogCapture log;
    engine::Runtime runtime;
    AchievementSystem::GetUserStat("FightersDestroyed")->ModifyValue(1);
    AchievementSystem::AwardAchievement(AchievementSystem::GetAchievement("ACloseEncounter"));
    AchievementSystem::SetAchievementProgress(nullptr, 50);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not find user stat for: FightersDestroyed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not find achievement for: ACloseEncounter"));
}

TEST_F(AchievementSystemTest, InvalidateClearsTheUnlockBookkeeping) {
    w.StartUp();
    AchievementSystem::Achievement* mastery = AchievementSystem::GetAchievement("Mastery");
    ASSERT_NE(mastery, nullptr);
    // All four fields are moved away from their defaults, so the matching check below fails if
    // Invalidate skips one.
    mastery->m_unlocked = true;
    mastery->m_isSettingUnlockXbox = true;
    mastery->m_lastSetProgress = 40;
    mastery->m_isSettingProgressXbox = true;
    w.achievements->Invalidate();
    EXPECT_FALSE(mastery->m_unlocked);
    EXPECT_FALSE(mastery->m_isSettingUnlockXbox);
    EXPECT_EQ(mastery->m_lastSetProgress, 0u);
    EXPECT_FALSE(mastery->m_isSettingProgressXbox);
}

// The subsystems that raise a statistic or award an achievement expect every lookup to succeed.
TEST(AchievementSceneData, TheStartUpSceneListsEveryIdentifier) {
    std::ifstream file(std::string(VELTRANIX_CONTENT_DIR) + "/scenes/InitialLoad.json");
    nlohmann::json scene = nlohmann::json::parse(file);
    const nlohmann::json* fields = nullptr;
    // Only the children of the first root object are searched. The result points into scene, which
    // must stay alive and unchanged while fields is used.
    for (const nlohmann::json& child : scene.at("objects").at(0).at("children")) {
        // at() throws on a missing key, so children without components have to be skipped first.
        if (!child.contains("components")) continue;
        for (const nlohmann::json& component : child.at("components"))
            if (component.at("type") == "AchievementSystem") fields = &component.at("fields");
    }
    ASSERT_NE(fields, nullptr);
    auto ids = [](const nlohmann::json& list) {
        // A multiset ignores order but keeps repeats: an identifier listed twice differs from one
        // listed once, which a plain set would hide. The lookups stop at the first match, so they
        // would not reach the second entry.
        std::multiset<std::string> out;
        for (const nlohmann::json& entry : list) out.insert(entry.at("m_internalRef").get<std::string>());
        return out;
    };
    std::vector<std::string> stats = achievement_test::SceneStatIds();
    std::vector<std::string> achievements = achievement_test::SceneAchievementIds();
    EXPECT_EQ(ids(fields->at("m_userStats")), std::multiset<std::string>(stats.begin(), stats.end()));
    EXPECT_EQ(ids(fields->at("m_achievements")), std::multiset<std::string>(achievements.begin(), achievements.end()));
}

}  // namespace
