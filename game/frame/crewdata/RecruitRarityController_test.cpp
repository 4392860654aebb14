/*
 * Checks the rarity draws against the default tables and against tables set by each test. A
 * controller grants only one special recruit, so tests that need many independent draws create a
 * new controller for each. Outcomes with a chance of 0 or 1 are compared exactly; the others are
 * measured over many draws from a fixed seed and compared within a tolerance.
 */
#include "game/frame/crewdata/RecruitRarityController.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/testing/TestFields.h"

namespace {

using Rarity = CrewMemberData::Rarity;

class RecruitRarityTest : public ::testing::Test {
protected:
    // Without an argument the controller keeps its built-in tables. Apply is expected to return an
    // empty text, so a misfit in a test's tables shows up here and not as a puzzling rarity later.
    RecruitRarityController* Controller(const nlohmann::json& tables = nlohmann::json::object()) {
        auto* controller = runtime.CreateGameObject("Rarity")->AddComponent<RecruitRarityController>();
        EXPECT_EQ(fields.Apply(*controller, tables), "");
        return controller;
    }

    engine::Runtime runtime;
    TestFields fields;
};

TEST_F(RecruitRarityTest, TheFirstSpecialRecruitOfACampaignIsAlwaysLegendary) {
    engine::SharedRandom::InitState(11);
    // Repeated because one Legendary could be luck; the table's first entry is 1.0, so no random
    // value may change the result.
    for (int i = 0; i < 200; ++i) {
        int32_t counter = 0;
        ASSERT_EQ(Controller()->GetRarity(counter), Rarity::Legendary);
        ASSERT_EQ(counter, 1);
    }
}

TEST_F(RecruitRarityTest, DefaultTablesByRecruitCounter) {
    engine::SharedRandom::InitState(12);
    std::map<int32_t, std::map<Rarity, int>> seen;
    const int draws = 5000;
    // Counter 1 is the last entry of the ultra-rare table but not of the legendary one; 2 is the
    // last legendary entry, and 40 lies past the end of both.
    for (int32_t start : {1, 2, 40}) {
        for (int i = 0; i < draws; ++i) {
            int32_t counter = start;
            ++seen[start][Controller()->GetRarity(counter)];
            ASSERT_EQ(counter, start + 1);
        }
    }
    EXPECT_EQ(seen[1][Rarity::Legendary], 0) << "the second can only be ultra-rare";
    // Over 5000 draws the standard deviation of this share is about 0.006, so the tolerance leaves
    // roughly five of them.
    EXPECT_NEAR(seen[1][Rarity::UltraRare] / double(draws), 0.2, 0.03);
    EXPECT_NEAR(seen[2][Rarity::Legendary] / double(draws), 0.1, 0.02);
    EXPECT_NEAR(seen[2][Rarity::UltraRare] / double(draws), 0.9 * 0.2, 0.03);
    EXPECT_NEAR(seen[40][Rarity::Legendary] / double(draws), 0.1, 0.02) << "past the table: its last entry";
    for (auto& [start, counts] : seen) EXPECT_EQ(counts[Rarity::Rare], 0);
}

TEST_F(RecruitRarityTest, CertainTablesGiveEveryCase) {
    struct Case {
        int32_t counter;
        Rarity rarity;
    };
    // The tables hold only 0 and 1, so no seed is needed. Counter 0 fails legendary and passes
    // ultra-rare, 1 fails both, 2 passes legendary. Counter 7 uses the last entries, and -3 is
    // treated as 0.
    for (const Case& c : {Case{0, Rarity::UltraRare}, Case{1, Rarity::Normal}, Case{2, Rarity::Legendary},
                          Case{7, Rarity::Legendary}, Case{-3, Rarity::UltraRare}}) {
        int32_t counter = c.counter;
        EXPECT_EQ(
            Controller({{"m_legendaryChance", {0.0, 0.0, 1.0}}, {"m_ultraRareChance", {1.0, 0.0}}})->GetRarity(counter),
            c.rarity)
            << c.counter;
    }
    int32_t counter = 0;
    EXPECT_EQ(
        Controller({{"m_legendaryChance", nlohmann::json::array()}, {"m_ultraRareChance", nlohmann::json::array()}})
            ->GetRarity(counter),
        Rarity::Normal)
        << "empty tables grant nothing";
}

TEST_F(RecruitRarityTest, OneSpecialRecruitPerController) {
    RecruitRarityController* controller = Controller();
    int32_t counter = 0;
    EXPECT_EQ(controller->GetRarity(counter), Rarity::Legendary);
    // The grant above has used up this controller, so the call returns before it reads a table or
    // raises the counter.
    EXPECT_EQ(controller->GetRarity(counter), Rarity::Normal);
    EXPECT_EQ(controller->GetRarity(counter), Rarity::Normal);
    EXPECT_EQ(counter, 1) << "refused draws leave the counter alone";
    EXPECT_EQ(controller->GetNumGotThisMission(), 1);

    // A new controller continues with the same counter, as the next mission of a campaign would:
    // two Normal draws take it from 1 to 3.
    RecruitRarityController* unlucky = Controller({{"m_legendaryChance", {0.0}}, {"m_ultraRareChance", {0.0}}});
    EXPECT_EQ(unlucky->GetRarity(counter), Rarity::Normal);
    EXPECT_EQ(unlucky->GetRarity(counter), Rarity::Normal);
    EXPECT_EQ(counter, 3) << "a Normal draw still counts";
}

}  // namespace
