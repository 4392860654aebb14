#include "game/campaign/difficulty/GameDifficultySettings.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Difficulty = SaveData::Difficulty;

TEST(GameDifficultySettings, EachOptionHasItsOwnMultipliersAndUnknownOnesAnswerAsClassic) {
    GameDifficultySettings s;
    s.m_classicDamageMultiplier = 1.0f;
    s.m_casualDamageMultiplier = 0.5f;
    s.m_panicStationsDamageMultiplier = 1.1f;
    s.m_classicEnemyHealthMultiplier = 0.95f;
    s.m_casualEnemyHealthMultiplier = 0.75f;
    s.m_panicStationsEnemyHealthMultiplier = 1.15f;
    s.m_casualBoarderMultiplier = 0.4f;
    struct Case {
        Difficulty option;
        float damage, health, docker, boarder;
    };
    const Case cases[] = {
        {Difficulty::Classic, 1.0f, 0.95f, 1.1f, 1.05f},
        {Difficulty::Casual, 0.5f, 0.75f, 0.9f, 0.4f},
        {Difficulty::PanicStation, 1.1f, 1.15f, 1.2f, 1.1f},
        {static_cast<Difficulty>(7), 1.0f, 0.95f, 1.1f, 1.05f},  // a save from a newer build
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.option));
        EXPECT_FLOAT_EQ(s.GetOverallDamageMultiplier(c.option), c.damage);
        EXPECT_FLOAT_EQ(s.GetOverallEnemyHealthMultiplier(c.option), c.health);
        EXPECT_FLOAT_EQ(GameDifficultySettings::GetOverallEnemyHealthMultiplierDocker(c.option), c.docker);
        EXPECT_FLOAT_EQ(s.GetBoarderDamageMultiplier(c.option), c.boarder);
    }
    // Without a campaign save the game answers as a Classic campaign.
    EXPECT_FLOAT_EQ(s.GetOverallEnemyHealthMultiplier(), 0.95f);
}

TEST(GameDifficultySettings, TheTierIsTheLastReachedByResearchMovedByTheOffsetWithinTheTable) {
    GameDifficultySettings s;
    for (int32_t minimum : {500, 2000, 8000, 20000}) {
        GameDifficultySettings::DifficultySetting tier;
        tier.m_minResearchPoints = minimum;
        s.m_difficultySettings.push_back(tier);
    }
    struct Case {
        int32_t research, offset, index;
    };
    const Case cases[] = {
        {0, 0, 0},
        {499, 0, 0},
        {500, 0, 0},
        {1999, 0, 0},
        {2000, 0, 1},
        {7999, 1, 2},
        {8000, -2, 0},
        {25000, 0, 3},
        {25000, 1, 3},
        {0, -2, 0},
        {9000, -1, 1},
        {0, std::numeric_limits<int32_t>::max(), 3},
        {25000, std::numeric_limits<int32_t>::min(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.GetDifficultySettingIndex(c.research, c.offset), c.index) << c.research << " " << c.offset;

    GameDifficultySettings empty;
    EXPECT_EQ(empty.GetDifficultySettingIndex(5000, 1), 0);
    EXPECT_FLOAT_EQ(empty.GetCurrentDifficultySetting(1).m_enemyHealthMultiplier, 1.0f) << "a default tier";
}

TEST(GameDifficultySettings, AVariableMovesFromHardestToEasiestAsTheAdjustRises) {
    const GameDifficultySettings::DynamicDifficultyVariable accuracy{0.2f, 0.8f};
    struct Case {
        float adjust, kick;
    };
    for (const Case& c : {Case{0.0f, 0.8f}, Case{1.0f, 0.2f}, Case{0.5f, 0.5f}, Case{-3.0f, 0.8f}, Case{4.0f, 0.2f}})
        EXPECT_FLOAT_EQ(accuracy.GetKickResult(c.adjust), c.kick) << c.adjust;
    EXPECT_FLOAT_EQ(accuracy.GetResult(0.25f), 0.35f);
    EXPECT_FLOAT_EQ(accuracy.GetResult(2.0f), 0.8f);
}

}  // namespace
