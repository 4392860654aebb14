#include "game/campaign/CampaignMissionData.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/missions/MissionData.h"

namespace {

// Remembers the seed each mission was built from.
class SeededMission : public MissionData {
public:
    explicit SeededMission(int32_t s) : seed(s) {}
    int32_t seed;
};

class CountingTemplate : public MissionDataTemplateBase {
public:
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
    EXPECT_EQ(generator.seeds, (std::vector<int32_t>{41234, 7}));
}

}  // namespace
