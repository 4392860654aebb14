/*
 * Checks the difficulty rules against tables of inputs and expected answers: option multipliers,
 * the tier chosen from research and offset, the interpolated ranges, and the hacking code kinds.
 * Each test fills its own settings object, and most calls pass the option, research or hack count
 * directly, so they need no campaign save; the few calls without these arguments count on no save
 * being current. Code draws read the shared random source, which is global state, so the tests
 * seed it before they draw.
 */
#include "game/campaign/difficulty/GameDifficultySettings.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/math/SharedRandom.h"

namespace {

using Difficulty = SaveData::Difficulty;

// Classic health is set to 0.95 and the Casual boarder multiplier to 0.4, both away from their
// defaults, so an answer taken from a default or from the neighbouring Casual damage field (0.5)
// would show up. The docker overload is static and cannot read the fields set here, so its
// expected values do not move with them.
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
    // The first minimum is above 0 on purpose: research 0 to 499 reaches no tier at all and must
    // still give index 0.
    for (int32_t minimum : {500, 2000, 8000, 20000}) {
        GameDifficultySettings::DifficultySetting tier;
        tier.m_minResearchPoints = minimum;
        s.m_difficultySettings.push_back(tier);
    }
    struct Case {
        int32_t research, offset, index;
    };
    // A minimum is inclusive: 1999 stays in tier 0 and 2000 enters tier 1. The offset is applied
    // to the reached tier and the sum is then clamped, so 7999 with offset 1 goes from tier 1 to
    // 2, and 8000 with offset -2 from tier 2 to 0. The extreme int32 offsets must end on the last
    // and first tier.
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

    // With an empty table the index is still 0, which is not a valid subscript, so code that
    // indexes the table itself has to check its size first. The reference getter covers this case
    // with a default tier.
    GameDifficultySettings empty;
    EXPECT_EQ(empty.GetDifficultySettingIndex(5000, 1), 0);
    EXPECT_FLOAT_EQ(empty.GetCurrentDifficultySetting(1).m_enemyHealthMultiplier, 1.0f) << "a default tier";
}

TEST(GameDifficultySettings, AVariableMovesFromHardestToEasiestAsTheAdjustRises) {
    const GameDifficultySettings::DynamicDifficultyVariable accuracy{0.2f, 0.8f};
    struct Case {
        float adjust, kick;
    };
    // The adjust runs from hardest to easiest: halfway between 0.8 and 0.2 is 0.5. Values outside
    // 0 to 1 are clamped, so -3 gives the hardest value and 4 the easiest, with no extrapolation.
    for (const Case& c : {Case{0.0f, 0.8f}, Case{1.0f, 0.2f}, Case{0.5f, 0.5f}, Case{-3.0f, 0.8f}, Case{4.0f, 0.2f}})
        EXPECT_FLOAT_EQ(accuracy.GetKickResult(c.adjust), c.kick) << c.adjust;
    // GetResult runs the other way, from easiest at 0 to hardest at 1: 0.2 + 0.25 * (0.8 - 0.2) =
    // 0.35. It clamps as well, so 2 gives 0.8.
    EXPECT_FLOAT_EQ(accuracy.GetResult(0.25f), 0.35f);
    EXPECT_FLOAT_EQ(accuracy.GetResult(2.0f), 0.8f);
}

TEST(GameDifficultySettings, AtResearchJustBelowTheSecondTierTheOffsetMovesWithinTheTable) {
    GameDifficultySettings s;
    for (int32_t minimum : {0, 5000, 20000}) {
        GameDifficultySettings::DifficultySetting tier;
        tier.m_minResearchPoints = minimum;
        s.m_difficultySettings.push_back(tier);
    }
    struct Case {
        int32_t offset, index;
    };
    // Research 4999 is one point short of the second tier, so the base index is 0 and the result
    // is the offset clamped to 0 to 2; offset 5 gives 2.
    for (const Case& c : {Case{0, 0}, Case{-1, 0}, Case{1, 1}, Case{5, 2}, Case{2, 2}, Case{-2, 0}})
        EXPECT_EQ(s.GetDifficultySettingIndex(4999, c.offset), c.index) << c.offset;

    // A first tier above the research still answers the first tier.
    s.m_difficultySettings[0].m_minResearchPoints = 100;
    EXPECT_EQ(s.GetDifficultySettingIndex(50, 0), 0);
}

using Code = GameDifficultySettings::CodeDifficulty;

TEST(GameDifficultySettings, AutomaticCodeKindsFollowTheHackCountAndResearch) {
    struct Case {
        Code kind;
        int32_t hacked, research;
        Code resolved;
    };
    // The first two hacks ignore research: Auto gives Starter and then Medium even at 90000. From
    // the second completed hack on, research decides, with an inclusive threshold of 25000 for
    // Auto and 12000 for AutoEasy and AutoHard. The result need not rise with the hack count:
    // AutoEasy gives Medium after one hack but Easy after two while research is below 12000.
    const Case cases[] = {
        {Code::Auto, 0, 90000, Code::Starter},    {Code::Auto, 1, 90000, Code::Medium},
        {Code::Auto, 2, 24999, Code::Medium},     {Code::Auto, 5, 25000, Code::Hard},
        {Code::AutoEasy, 0, 0, Code::Starter},    {Code::AutoEasy, 1, 0, Code::Medium},
        {Code::AutoEasy, 2, 11999, Code::Easy},   {Code::AutoEasy, 2, 12000, Code::Medium},
        {Code::AutoHard, 0, 0, Code::Easy},       {Code::AutoHard, 1, 50000, Code::Easy},
        {Code::AutoHard, 2, 11999, Code::Medium}, {Code::AutoHard, 3, 12000, Code::Hard},
        {Code::Hard, 0, 0, Code::Hard},           {Code::Starter, 9, 90000, Code::Starter},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameDifficultySettings::ResolveCodeDifficulty(c.kind, c.hacked, c.research), c.resolved)
            << static_cast<int>(c.kind) << " hacked " << c.hacked << " research " << c.research;
}

TEST(GameDifficultySettings, EachCodeKindDrawsItsCountsAndLengthsFromItsOwnChoices) {
    using Result = std::pair<int32_t, int32_t>;  // codes, length
    struct Case {
        Code kind;
        bool scanned;
        std::set<Result> possible;
    };
    // The length choices depend on the number of codes drawn first: unscanned Easy pairs one code
    // with 3 or 4 digits but two codes with 2 or 3, and three Hard codes have 3 digits each.
    // Custom keeps its length of 7 whether scanned or not.
    const Case cases[] = {
        {Code::Starter, false, {{1, 2}}},        {Code::Easy, false, {{1, 3}, {1, 4}, {2, 2}, {2, 3}}},
        {Code::Medium, false, {{2, 3}, {2, 4}}}, {Code::Hard, false, {{2, 3}, {2, 4}, {3, 3}}},
        {Code::Starter, true, {{1, 2}}},         {Code::Easy, true, {{1, 2}, {1, 3}}},
        {Code::Medium, true, {{1, 3}, {1, 4}}},  {Code::Hard, true, {{1, 4}}},
        {Code::Custom, false, {{1, 7}}},         {Code::Custom, true, {{1, 7}}},
    };
    for (const Case& c : cases) {
        std::set<Result> seen;
        // The sets are compared for equality, so every listed pair must turn up as well as no
        // other. No kind has more than four outcomes, and 80 seeds give each of them ample chance
        // to appear while keeping the run repeatable.
        for (int32_t seed = 0; seed < 80; ++seed) {
            engine::SharedRandom::InitState(seed);
            const auto r = GameDifficultySettings::GetCodeSettings(c.kind, c.scanned, 7, 0, 0);
            seen.insert({r.m_numCodes, r.m_length});
        }
        EXPECT_EQ(seen, c.possible) << static_cast<int>(c.kind) << (c.scanned ? " scanned" : "");
    }
    // After one hack the easy automatic kind gives Medium codes, the hard one Easy codes.
    for (int32_t seed = 0; seed < 40; ++seed) {
        engine::SharedRandom::InitState(seed);
        EXPECT_EQ(GameDifficultySettings::GetCodeSettings(Code::AutoEasy, false, 0, 1, 0).m_numCodes, 2);
        // This draw continues from the state the AutoEasy call left behind, as the source is not
        // seeded again in between. The check therefore accepts any Easy pair: one code of at least
        // 3 digits, or two of at most 3.
        const auto easy = GameDifficultySettings::GetCodeSettings(Code::AutoHard, false, 0, 1, 0);
        EXPECT_TRUE(easy.m_numCodes == 1 ? easy.m_length >= 3 : easy.m_length <= 3) << seed;
    }
}

}  // namespace
