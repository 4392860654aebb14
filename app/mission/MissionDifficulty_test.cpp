// The dynamic difficulty's two campaign influences in the shipped mission: the mission-shaping one
// set on the start area, the recent-deaths one easing a campaign without losses until a death.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/HeadlessMissionFixture.h"
#include "game/campaign/difficulty/GameDifficultySettings.h"
#include "game/campaign/difficulty/MissionShapingDifficultyModifier.h"
#include "game/campaign/difficulty/RecentDeathsDifficultyModifier.h"
#include "game/combat/balance/BalanceReactionInfluencer.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"

namespace {

class MissionDifficulty : public HeadlessMissionFixture {
protected:
    MissionDifficulty() : HeadlessMissionFixture("veltranix-mission-difficulty") {}
};

TEST_F(MissionDifficulty, TheStartAreaShapesTheMissionAndANewCampaignIsEasedUntilTheFirstDeath) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* shaping = runtime.FindObjectOfType<MissionShapingDifficultyModifier>();
    auto* deaths = runtime.FindObjectOfType<RecentDeathsDifficultyModifier>();
    ASSERT_NE(shaping, nullptr);
    ASSERT_NE(deaths, nullptr);

    // The mission's tier and the start area's offset, on a Classic campaign without research.
    const SaveData* save = SaveTypeAccess::Instance()->GetCampaignData()->GetData();
    const auto* settings = dynamic_cast<GameDifficultySettings*>(
        CurrentGameState::Instance()->GetCurrentGameMode()->GetDifficultySettings());
    ASSERT_NE(settings, nullptr) << "the main mode ships its difficulty tiers";
    ASSERT_EQ(save->GetResearch(), 0);
    const float tier =
        settings->GetCurrentDifficultySetting(save->GetHistoryOffset()).m_shapingDifficultyModifierOffset;
    EXPECT_EQ(shaping->m_index, 0) << "the start area does not move on";
    EXPECT_FLOAT_EQ(shaping->m_influencer.Get()->GetDifficultyValue(), std::clamp(tier + 0.3f, 0.0f, 1.0f));

    ASSERT_TRUE(deaths->IsActive()) << "no losses in the history";
    EXPECT_FLOAT_EQ(deaths->m_influencer.Get()->GetDifficultyValue(), -0.75f);
    Seconds(1.0f);
    EXPECT_TRUE(deaths->IsActive()) << "a healthy crew keeps the easing";
    free->GetHealthState()->InstantIncapacitate(true);
    Seconds(1.0f);
    EXPECT_FALSE(deaths->IsActive());
    EXPECT_FLOAT_EQ(deaths->m_influencer.Get()->GetDifficultyValue(), 0.0f);
}

}  // namespace
