/*
 * Checks how a campaign mission gets its mission data and what it pays. A stand-alone mission is
 * asked for data by seed, with a generator that logs its calls, so caching shows up as a missing
 * call. The reward tests build a campaign world first, because the replay factors and the
 * champions are set up there and not on the mission itself.
 */
#include "game/campaign/CampaignMissionData.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/campaign/testing/CampaignTestWorld.h"
#include "game/missions/MissionData.h"
#include "game/missions/manager/MissionDataTemplate.h"

namespace {

// Remembers the seed each mission was built from.
class SeededMission : public MissionData {
public:
    explicit SeededMission(int32_t s) : seed(s) {}
    int32_t seed;
};

class CountingTemplate : public MissionDataTemplateBase {
public:
    // Logs the seed on every call, so a request answered from the mission's own store leaves no
    // entry in the list.
    std::unique_ptr<MissionDataBase> Generate(int32_t seed) override {
        seeds.push_back(seed);
        return std::make_unique<SeededMission>(seed);
    }
    std::vector<int32_t> seeds;
};

TEST(CampaignMissionDataTest, ADynamicMissionIsGeneratedFromTheSeedAndKeptPerSeed) {
    CampaignMissionData mission;
    CountingTemplate generator;
    EXPECT_FALSE(mission.IsDynamic());
    // With neither a template nor fixed data the answer is null, not an empty mission.
    EXPECT_EQ(mission.GetMissionData(5), nullptr);
    mission.SetMissionDataTemplate(&generator);
    EXPECT_TRUE(mission.IsDynamic());

    auto* first = dynamic_cast<SeededMission*>(mission.GetMissionData(41234));
    auto* second = dynamic_cast<SeededMission*>(mission.GetMissionData(7));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->seed, 41234);
    EXPECT_EQ(second->seed, 7);
    EXPECT_EQ(mission.GetMissionData(41234), first) << "the same seed answers the same mission";
    // Three requests were made for two seeds; the repeated 41234 never reached the generator.
    EXPECT_EQ(generator.seeds, (std::vector<int32_t>{41234, 7}));
}

// Research for a replay: the first play's reward times the mode's factor for the plays before,
// rounded half to even; plays beyond the table take its last factor.
TEST(CampaignMissionDataRewards, AReplayPaysTheFactorForItsPlaysBeforeRoundedHalfToEven) {
    struct Case {
        int32_t reward, playsBefore, research;
    };
    // The factors 0.5 and 0.25 are exact in binary, so 2.5 and 3.5 are true ties. Rounding half up
    // would turn 2.5 into 3, so the row with reward 5 tells the two rules apart; 3.5 gives 4 under
    // both.
    const Case cases[] = {
        {100, 0, 100},                              // the first play pays the reward whatever the table
        {5, 1, 2},                                  // 2.5 -> 2
        {7, 1, 4},                                  // 3.5 -> 4
        {100, 1, 50},                               // the second play uses entry 1
        {100, 2, 25},  {100, 3, 10}, {100, 9, 10},  // beyond the table: the last entry
        {3, 3, 0},                                  // 0.3
        {15, 2, 4},                                 // 3.75
    };
    campaign_test::CampaignTestWorld w;
    // Apply answers with an error text, and an empty one means that the fields were set.
    ASSERT_EQ(w.world.fields.Apply(*w.world.mode, {{"m_researchRewardMultiplier", {1.0, 0.5, 0.25, 0.1}}}), "");
    for (const Case& c : cases) {
        CampaignMissionData mission;
        mission.Configure({.reference = "M", .rewardFunds = 300, .rewardResearch = c.reward});
        EXPECT_EQ(mission.GetRewardsResearch(0, c.playsBefore), c.research) << c.reward << " x" << c.playsBefore;
        // Only research shrinks on a replay: the credits call takes no play count.
        EXPECT_EQ(mission.GetRewardsCredits(0), 300);
    }
}

// A generator that sends a champion in every mission it makes.
class ChampionTemplate : public MissionDataTemplate {
public:
    std::unique_ptr<MissionDataBase> Generate(int32_t seed) override { return std::make_unique<SeededMission>(seed); }
    std::string GetChampionIdentifier(MissionDataBase*) override { return champion; }
    std::string champion;
};

TEST(CampaignMissionDataRewards, AChampionMissionPaysWhatItsChampionPays) {
    campaign_test::CampaignTestWorld w;
    ReravidChampionData& vor = w.Champion("Champion_Vor", 0);
    // These amounts differ from the mission's own 10 and 20, so the results show which source was
    // paid.
    ASSERT_EQ(w.world.fields.Apply(vor, {{"m_rewardCredits", 1500}, {"m_rewardResearch", 1200}}), "");
    ChampionTemplate generator;
    generator.champion = "Champion_Vor";
    CampaignMissionData& hunt = w.Mission({.reference = "Hunt", .rewardFunds = 10, .rewardResearch = 20});
    hunt.SetMissionDataTemplate(&generator);
    hunt.SetChampionObjectiveOnly(true);
    EXPECT_EQ(hunt.GetRewardsCredits(4), 1500);
    EXPECT_EQ(hunt.GetRewardsResearch(4, 0), 1200);
    EXPECT_EQ(hunt.GetRewardsResearch(4, 3), 1200) << "the champion pays the same on a replay";
    generator.champion = "Champion_Gone";
    // Drops what the mission kept for seed 4, so the next call works with the new name. The
    // mission's own 10 is not used as a fallback.
    hunt.ClearCache();
    EXPECT_EQ(hunt.GetRewardsCredits(4), 0) << "a champion the campaign does not know pays nothing";
}

}  // namespace
