/*
 * Checks the numbers and state changes of two difficulty modifiers that feed a
 * BalanceReactionInfluencer. The formulas are called directly, with tables of inputs and expected
 * sums. The other tests make the components by hand, mostly on a bare GameObject with an
 * influencer attached, and read back the value they set. No campaign is set up, so the modifiers
 * work from their fallbacks.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/campaign/difficulty/MissionShapingDifficultyModifier.h"
#include "game/campaign/difficulty/RecentDeathsDifficultyModifier.h"
#include "game/combat/balance/BalanceReactionInfluencer.h"

namespace {

using Difficulty = SaveData::Difficulty;

// With risk 6, Classic and no offsets the result is 0, so the other rows read as plain sums.
// Casual adds 0.5 and PanicStation takes 0.5 away: the second row is 0.1 + 0.2 + 0.5 = 0.8. The
// first row has more than 8000 research, so its risk of 0 adds another 0.4 and gives 1.2.
TEST(MissionShapingDifficultyModifier, TheValueAddsRiskAboveTheResearchThresholdTheOptionAndTheAreaOffset) {
    struct Case {
        float tier;
        int32_t research, risk;
        Difficulty option;
        float area;
        bool target;
        float value;
    };
    const Case cases[] = {
        {0.1f, 9000, 0, Difficulty::Casual, 0.2f, false, 1.2f},  // 0.9 + offset + base: clamped to 1 later
        {0.1f, 8000, 0, Difficulty::Casual, 0.2f, false, 0.8f},  // at 8000 the risk does not count
        {0.0f, 9000, 1, Difficulty::Classic, 0.0f, false, 0.3f},
        {0.0f, 9000, 2, Difficulty::Classic, 0.0f, false, 0.0f},
        {0.0f, 9000, 3, Difficulty::Classic, 0.0f, false, -0.1f},
        {0.0f, 9000, 4, Difficulty::Classic, 0.0f, false, -0.1f},
        {0.0f, 9000, 5, Difficulty::Classic, 0.0f, false, -0.15f},
        {0.0f, 9000, 6, Difficulty::Classic, 0.0f, false, 0.0f},
        {0.3f, 0, 0, Difficulty::PanicStation, 0.1f, false, -0.1f},
        {0.3f, 0, 0, Difficulty::Classic, 0.4f, true, 0.3f},  // the target area adds no offset
    };
    for (const Case& c : cases)
        EXPECT_NEAR(
            MissionShapingDifficultyModifier::ShapingValue(c.tier, c.research, c.risk, c.option, c.area, c.target),
            c.value, 1e-5f)
            << c.research << " risk " << c.risk << " option " << static_cast<int>(c.option);
}

// A call for an area other than the start reads first and then steps m_index. Four such calls
// leave the index at 4, past the three entries, while the read stays on the last one. An empty
// table gives 0.
TEST(MissionShapingDifficultyModifier, TheStartAreaReadsTheFirstOffsetWithoutMovingOn) {
    MissionShapingDifficultyModifier shaping;
    shaping.m_offsetsDiminish = {0.3f, 0.2f, 0.1f};
    EXPECT_FLOAT_EQ(shaping.TakeAreaOffset(true), 0.3f);
    EXPECT_EQ(shaping.m_index, 0);
    EXPECT_FLOAT_EQ(shaping.TakeAreaOffset(false), 0.3f) << "read before moving on";
    EXPECT_FLOAT_EQ(shaping.TakeAreaOffset(false), 0.2f);
    EXPECT_FLOAT_EQ(shaping.TakeAreaOffset(false), 0.1f);
    EXPECT_FLOAT_EQ(shaping.TakeAreaOffset(false), 0.1f) << "kept within the table";
    EXPECT_EQ(shaping.m_index, 4);
    MissionShapingDifficultyModifier none;
    EXPECT_FLOAT_EQ(none.TakeAreaOffset(false), 0.0f);
}

// Offsets of 1.5 and -0.5 push the sum past both ends. One entry per table is enough, as a read
// past the end falls back to the last entry.
TEST(MissionShapingDifficultyModifier, EnteringAnAreaSetsTheInfluencerClampedToZeroToOne) {
    engine::Runtime runtime;
    engine::GameObject* object = runtime.CreateGameObject("Balance");
    auto* influencer = object->AddComponent<BalanceReactionInfluencer>();
    auto* shaping = object->AddComponent<MissionShapingDifficultyModifier>();
    shaping->m_influencer = influencer;
    shaping->m_offsetsDiminish = {1.5f};
    shaping->UpdateValues(nullptr);  // no campaign: a Classic campaign without research
    EXPECT_FLOAT_EQ(influencer->GetDifficultyValue(), 1.0f);
    shaping->m_offsetsDiminish = {-0.5f};
    shaping->UpdateValues(nullptr);
    EXPECT_FLOAT_EQ(influencer->GetDifficultyValue(), 0.0f);
}

// Crew and ship losses are rated apart and added. A clean run is -0.5 for the crew and -0.25 for
// the ship; one recent crew loss lifts the crew's part to 0 and leaves -0.25.
TEST(RecentDeathsDifficultyModifier, RecentLossesRateFromEasingToHardening) {
    struct Case {
        int32_t c5, c2, s5, s2;
        float value;
    };
    const Case cases[] = {
        {0, 0, 0, 0, -0.75f},   // a clean run
        {2, 0, 0, 0, -0.5f},    // losses only earlier on
        {3, 1, 0, 0, -0.25f},   // one loss lately
        {3, 2, 0, 0, 0.25f},    // 0.5 - 0.25
        {6, 5, 0, 0, 0.5f},     // 0.75 - 0.25
        {0, 0, 1, 0, -0.625f},  // an earlier ship loss
        {1, 1, 1, 1, 0.125f},   // a ship lost lately
        {4, 2, 3, 1, 1.225f},   // 0.5 + 0.125 + 0.35 + 0.25, clamped to 1 when set
        {0, 0, 3, 0, -0.375f},  // -0.5 - 0.125 + 0.25
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RecentDeathsDifficultyModifier::RecentLossesValue(c.c5, c.c2, c.s5, c.s2), c.value, 1e-5f)
            << c.c5 << "," << c.c2 << "," << c.s5 << "," << c.s2;
}

// One death or two of three down ends the easing, but the whole crew down at once does not.
TEST(RecentDeathsDifficultyModifier, TheFirstDeathOrTwoDownAtOnceEndTheEasingForGood) {
    using S = RecentDeathsDifficultyModifier::CharacterState;
    struct Case {
        std::vector<S> crew;
        bool ends;
    };
    const Case cases[] = {
        {{S::Normal, S::Normal, S::Normal}, false},
        {{S::Normal, S::Incapacitated, S::Normal}, false},
        {{S::Incapacitated, S::Incapacitated, S::Normal}, true},
        {{S::Incapacitated, S::Incapacitated, S::Incapacitated}, false},
        {{S::Normal, S::Dead}, true},
        {{}, false},
    };
    for (const Case& c : cases) {
        // Each case gets its own runtime, since an ended modifier would carry its state into the
        // next.
        engine::Runtime runtime;
        engine::GameObject* object = runtime.CreateGameObject("Balance");
        auto* influencer = object->AddComponent<BalanceReactionInfluencer>();
        auto* deaths = object->AddComponent<RecentDeathsDifficultyModifier>();
        deaths->m_influencer = influencer;
        deaths->Evaluate();  // no campaign save: no losses at all
        ASSERT_TRUE(deaths->IsActive());
        EXPECT_FLOAT_EQ(influencer->GetDifficultyValue(), -0.75f);
        deaths->Watch(c.crew);
        EXPECT_EQ(deaths->IsActive(), !c.ends);
        EXPECT_FLOAT_EQ(influencer->GetDifficultyValue(), c.ends ? 0.0f : -0.75f);
        // For a case that has not ended yet, this death ends the easing; for the others it shows
        // that a second trigger changes nothing.
        deaths->Watch({S::Dead});
        EXPECT_FLOAT_EQ(influencer->GetDifficultyValue(), 0.0f) << "once ended it stays";
    }
}

}  // namespace
