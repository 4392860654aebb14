/*
 * Exercises the rescue lists, the seed pools, the legendary offer and the imported names through
 * SaveData's public methods. Values without a getter in use here, such as the research stamp and
 * the seed words, are read from the written JSON or planted by reading JSON in. The legendary test
 * sets up its stamp indirectly, by adding and removing a member at a chosen research, so the order
 * of those calls matters.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/SharedRandom.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/testing/SaveDataTestWorld.h"

namespace {

using save_test::Member;
using Rarity = CrewMemberData::Rarity;

// Expects a list without empty entries, since each member is dereferenced.
std::vector<std::string> FirstNames(CrewList& crew) {
    std::vector<std::string> names;
    for (auto& m : crew) names.push_back(*m->GetFirstNameText());
    return names;
}

TEST(SaveDataRescueTest, ThirteenthRescuedEvictsTheCommonestOther) {
    struct Case {
        const char* name;
        std::vector<int> rarities;  // of the twelve waiting
        int newcomer;
        std::string evicted;
    };
    // Members are named R0 to R11 by position, so the evicted name tells which index went. In the
    // first case indexes 2, 3 and 11 are Normal and R2 is the earliest. In the last two the
    // newcomer is itself the commonest, yet R0 goes.
    const std::vector<Case> cases{
        {"first Normal, the third", {1, 2, 0, 0, 3, 1, 1, 1, 1, 1, 1, 0}, 3, "R2"},
        {"no Normal: the first Rare", {2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 3, "R2"},
        {"only Legendary: the first", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 0, "R0"},
        {"the newcomer is never evicted", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 0, "R0"},
    };
    for (const Case& c : cases) {
        SaveData save;
        for (size_t i = 0; i < c.rarities.size(); ++i)
            save.AddToRescuedList(Member("R" + std::to_string(i), "CrewRole_Captain", c.rarities[i]));
        // The first twelve additions raised the flag already; clearing it shows that the
        // thirteenth raises it again.
        save.ClearRescueViewedFlag();
        save.ModifyResearch(777);
        CrewMemberData* added = save.AddToRescuedList(Member("New", "CrewRole_Captain", c.newcomer));
        std::vector<std::string> names = FirstNames(save.GetRescuedList());
        EXPECT_EQ(names.size(), 12u) << c.name;
        EXPECT_EQ(std::count(names.begin(), names.end(), c.evicted), 0) << c.name;
        // The newcomer was appended and an earlier entry erased, so it must still be last and at
        // the same address.
        EXPECT_EQ(save.GetRescuedList().back().get(), added) << c.name;
        EXPECT_TRUE(save.GetNewRescuesToView()) << c.name;
    }
}

TEST(SaveDataRescueTest, SixthRescuableDropsTheFirstAndStampsResearch) {
    SaveData save;
    save.ModifyResearch(1234);
    for (int i = 0; i < 6; ++i) save.AddToRescuableList(Member("M" + std::to_string(i), "CrewRole_Captain"));
    EXPECT_EQ(FirstNames(save.GetRescuableList()), (std::vector<std::string>{"M1", "M2", "M3", "M4", "M5"}));
    nlohmann::json json = nlohmann::json::parse(save_test::Write(save));
    EXPECT_EQ(json["m_lastRescuedOrRescuableResearch"], 1234);
    // With M0 dropped, index 2 holds M3. The second removal passes the same address after the
    // member has left the list, and only compares it.
    CrewMemberData* m3 = save.GetRescuableList()[2].get();
    EXPECT_EQ(save.RemoveFromRescuableList(m3).get(), m3);
    EXPECT_EQ(save.RemoveFromRescuableList(m3), nullptr);
}

TEST(SaveDataRescueTest, SeedsNeverRepeatAndRunOut) {
    // A fixed state makes the draws repeatable; the expectations hold for any order of draws.
    engine::SharedRandom::InitState(99);
    SaveData save;
    std::set<int32_t> seen;
    // 1152 is 18 words of 64 seeds, from 1024 / 64 + 2.
    for (int i = 0; i < 1152; ++i) {
        int32_t seed = save.GetAndUseRandomSeed(1024, 0);
        ASSERT_GE(seed, 0);
        ASSERT_LT(seed, 1152);
        ASSERT_TRUE(seen.insert(seed).second) << "repeated " << seed;
    }
    EXPECT_TRUE(seen.count(1100));
    EXPECT_EQ(save.GetAndUseRandomSeed(1024, 0), -1);
    // Another batch has its own pool.
    EXPECT_GE(save.GetAndUseRandomSeed(1024, 1), 0);
}

TEST(SaveDataRescueTest, WordsBeyondTheRangeAreKeptButNotDrawn) {
    SaveData save;
    std::string words = "[";
    // The first 17 words have all 64 bits set, so their seeds count as used; the last three are
    // zero and hence free.
    for (int i = 0; i < 20; ++i) words += std::string(i ? "," : "") + (i < 17 ? "18446744073709551615" : "0");
    words += "]";
    save_test::Read(save, "{\"m_seedLookup\":{\"0\":" + words + "}}");
    // Only word 17 (seeds 1088 to 1151) is open among the first 18.
    for (int i = 0; i < 64; ++i) {
        int32_t seed = save.GetAndUseRandomSeed(1024, 0);
        ASSERT_GE(seed, 1088);
        ASSERT_LT(seed, 1152);
    }
    EXPECT_EQ(save.GetAndUseRandomSeed(1024, 0), -1);
    nlohmann::json json = nlohmann::json::parse(save_test::Write(save));
    // Drawing neither trims the two words past the scanned 18 nor sets a bit in the last one.
    EXPECT_EQ(json["m_seedLookup"]["0"].size(), 20u);
    EXPECT_EQ(json["m_seedLookup"]["0"][19], 0);
}

// The stamp is the research at the last addition to a rescue list; research is the value when the
// check runs.
struct LegendaryCase {
    const char* name;
    const char* mode;
    int32_t research;
    int32_t stamp;
    bool waitingRescued;
    bool added;
};

TEST(SaveDataRescueTest, LegendaryRescuableThresholds) {
    // For 30000 in the main campaign the stamp must be below 22500, so 20000 passes and 23000 does
    // not. For 8000 the limit is 3000, which 3001 and 2999 straddle. In the first DLC 30000 gives
    // a limit of 20000, and a stamp equal to it is refused.
    const std::vector<LegendaryCase> cases{
        {"main: grown past a quarter", "GameMode_MainCampaign", 30000, 20000, false, true},
        {"main: not grown enough", "GameMode_MainCampaign", 30000, 23000, false, false},
        {"main: the minimum threshold of 5000", "GameMode_MainCampaign", 8000, 3001, false, false},
        {"main: past the minimum", "GameMode_MainCampaign", 8000, 2999, false, true},
        {"main: no research", "GameMode_MainCampaign", 0, -10000, false, false},
        {"main: someone waits to be rescued", "GameMode_MainCampaign", 30000, 0, true, false},
        {"first DLC: below the floor", "GameMode_DLC1", 19000, -100000, false, false},
        {"first DLC: a third", "GameMode_DLC1", 30000, 19999, false, true},
        {"first DLC: not grown by a third", "GameMode_DLC1", 30000, 20000, false, false},
    };
    for (const LegendaryCase& c : cases) {
        save_test::CampaignWorld world(c.mode);
        SaveData save;
        // The lowest total XP decides the legendary's role and the highest primary XP its level,
        // so the two members pull the results apart.
        save.AddCrewMember(Member("Low", "CrewRole_Engineer", 0, 50));
        save.AddCrewMember(Member("High", "CrewRole_Captain", 0, 430));
        if (c.waitingRescued) save.AddToRescuedList(Member("Waiting", "CrewRole_Captain"));
        save.ModifyResearch(c.stamp);
        // Adding a member copies the current research into the stamp. The member is then taken
        // out, because a waiting one would block the check, and research moves on to its final
        // value.
        if (c.stamp != 0) save.AddToRescuableList(Member("Stamp", "CrewRole_Captain"));
        save.RemoveFromRescuableList(save.GetRescuableList().empty() ? nullptr : save.GetRescuableList()[0].get());
        save.ModifyResearch(c.research - c.stamp);
        save.CheckForAddLegendaryRescuable();
        ASSERT_EQ(save.GetRescuableList().size(), c.added ? 1u : 0u) << c.name;
        if (!c.added) continue;
        CrewMemberData& legendary = *save.GetRescuableList()[0];
        EXPECT_EQ(legendary.GetRarity(), Rarity::Legendary) << c.name;
        EXPECT_EQ(legendary.GetRolePrimary()->GetRoleType(), "CrewRole_Engineer") << c.name;
        // Highest XP 430 is level 4 at 100 a level: the total XP of level 5.
        EXPECT_EQ(legendary.GetRolePrimary()->GetXP(), 500) << c.name;
    }
}

TEST(SaveDataRescueTest, ImportedNamesKeepTheLatestHundred) {
    SaveData save;
    // The loop adds 101 names, N0 to N100, one more than are kept, so only N0 falls out.
    for (int i = 0; i <= 100; ++i) save.SetCrewMemberImported(*Member("N" + std::to_string(i), "Role"));
    ASSERT_EQ(save.GetPreviouslyImportedCrew().size(), 100u);
    EXPECT_EQ(save.GetPreviouslyImportedCrew().front(), "N1TesterRole");
    EXPECT_EQ(save.GetPreviouslyImportedCrew().back(), "N100TesterRole");
}

}  // namespace
