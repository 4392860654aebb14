/*
 * Checks the counter's arithmetic directly through StepFor, then its timing, sounds and flashes by
 * stepping a test world at 30 frames a second and reading the shown number, the posted audio
 * events and a probe on the flash object. A last test runs the flash's fade by itself. Each
 * fixture test starts from 1000 credits with the counter at rest.
 */
#include "game/campaign/gear/CurrencyCounterDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/sprites/Sprite.h"
#include "game/campaign/gear/CurrencyCounterFlash.h"
#include "game/campaign/testing/CampaignTestWorld.h"

namespace {

constexpr double kFrame = 1.0 / 30;

// Counts the flash object's restarts.
class FlashProbe : public engine::Component {
public:
    void OnEnable() override { ++shown; }
    int shown = 0;
};

class CurrencyCounter : public ::testing::Test {
protected:
    // ModifyCredits takes a difference, so the first call brings whatever the save held to 1000.
    // The Step lets the counter take over that amount before a test changes it, and the probe is
    // cleared afterwards so that only the test's own flashes count.
    CurrencyCounter() {
        save = &w.InstallCampaignSave();
        save->ModifyCredits(1000 - save->GetCredits());
        engine::GameObject* object = w.world.runtime.CreateGameObject("Counter");
        flash = w.world.runtime.CreateGameObject("Flash");
        probe = flash->AddComponent<FlashProbe>();
        counter = object->AddComponent<CurrencyCounterDisplay>();
        counter->m_playAudio = true;
        counter->m_counterUpStart = "UP_START";
        counter->m_counterUpEnd = "UP_END";
        counter->m_counterDownStart = "DOWN_START";
        counter->m_counterDownEnd = "DOWN_END";
        counter->m_updateFlash = flash;
        Step();
        probe->shown = 0;
    }
    void Step(double frame = kFrame) { w.world.runtime.Step(frame); }
    // Frames until the counter shows the amount.
    int StepsUntilArrived(double frame = kFrame) {
        // The cap turns a counter that never arrives into a failed expectation instead of a hang.
        int steps = 0;
        while (counter->GetCurrentValue() != save->GetCredits() && steps < 10000) {
            Step(frame);
            ++steps;
        }
        return steps;
    }
    int Posted(const std::string& event) const {
        const auto names = audio.GetPostedEventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }

    engine::AudioLayer audio;
    campaign_test::CampaignTestWorld w;
    SaveData* save = nullptr;
    CurrencyCounterDisplay* counter = nullptr;
    engine::GameObject* flash = nullptr;
    FlashProbe* probe = nullptr;
};

TEST(CurrencyCounterSteps, TheSpeedGrowsWithTheDistanceAndAStepIsAtLeastOneUnitNeverPastTheTarget) {
    struct Case {
        int32_t difference;
        double frame;
        int32_t step;
    };
    // At a thirtieth of a second 250000 moves 2000000 / 30 = 66667, while exactly 100000 still
    // belongs to the slower band and moves 6667. 3 is capped by the distance, a frame of 0 gives
    // the least step of 1, and 5 seconds count as 1.
    for (const Case& k : {Case{50, kFrame, 7}, Case{-250000, kFrame, -66667}, Case{-100000, kFrame, -6667},
                          Case{5000, kFrame, 667}, Case{500, kFrame, 67}, Case{3, kFrame, 3}, Case{1, kFrame, 1},
                          Case{40, 0.0, 1}, Case{-40, 0.0, -1}, Case{40, 5.0, 40}}) {
        SCOPED_TRACE(testing::Message() << k.difference << " over " << k.frame);
        EXPECT_EQ(CurrencyCounterDisplay::StepFor(k.difference, k.frame), k.step);
    }
}

TEST_F(CurrencyCounter, ARiseWaitsHalfASecondThenClimbsSevenAFrameArrivesWithinEightFramesAndFlashesOnce) {
    EXPECT_EQ(counter->GetCurrentValue(), 1000);
    save->ModifyCredits(50);
    int waited = 0;
    while (counter->GetCurrentValue() == 1000 && waited < 60) {
        Step();
        ++waited;
    }
    // The wait ends on a whole frame and includes the frame of the first step, hence the slack of
    // one and a half frames.
    EXPECT_NEAR(waited * kFrame, 0.5, 1.5 * kFrame);
    EXPECT_EQ(counter->GetCurrentValue(), 1007);
    Step();
    EXPECT_EQ(counter->GetCurrentValue(), 1014);
    // Seven steps of 7 make 49 and the eighth is the last 1; two of them were taken above.
    EXPECT_LE(StepsUntilArrived() + 2, 8);
    // One more frame finds the number at rest, which is when the end sound is posted.
    Step();
    EXPECT_EQ(counter->GetCurrentValue(), 1050);
    EXPECT_EQ(probe->shown, 1);
    EXPECT_EQ(Posted("UP_START"), 1);
    EXPECT_EQ(Posted("UP_END"), 1);
    EXPECT_EQ(Posted("DOWN_START") + Posted("DOWN_END"), 0);
}

TEST_F(CurrencyCounter, ADropSlowsAtEachThresholdNeverPassesZeroAndARiseToAFlashedAmountDoesNotFlash) {
    save->ModifyCredits(250000 - 1000);
    StepsUntilArrived();
    ASSERT_EQ(probe->shown, 1);
    Step();  // the rise's sound ends
    save->ModifyCredits(-250000);
    std::vector<int32_t> steps;
    int32_t last = counter->GetCurrentValue();
    for (int frame = 0; counter->GetCurrentValue() != 0 && frame < 1000; ++frame) {
        Step();
        ASSERT_GE(counter->GetCurrentValue(), 0);
        // Frames of the half second wait leave the number standing and are left out, so the first
        // entry is a real step.
        if (last != counter->GetCurrentValue()) steps.push_back(last - counter->GetCurrentValue());
        last = counter->GetCurrentValue();
    }
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), 66667) << "2,000,000 a second";
    // Read from the back the steps must not shrink, which means that from the front they never
    // grow.
    EXPECT_TRUE(std::is_sorted(steps.rbegin(), steps.rend())) << "never faster as it nears 0";
    EXPECT_EQ(Posted("DOWN_START"), 1);
    EXPECT_EQ(Posted("DOWN_END"), 0) << "still counting on the last step";
    Step();
    EXPECT_EQ(Posted("DOWN_END"), 1);
    save->ModifyCredits(250000);
    StepsUntilArrived();
    EXPECT_EQ(probe->shown, 1) << "250,000 has flashed before";
}

TEST_F(CurrencyCounter, APausedCountMovesOneUnitAFrameAndAChangeOfOneTakesOneStep) {
    save->ModifyCredits(1);
    // Fifteen frames use up the half second without a step, so the change of 1 arrives on the
    // next.
    for (int i = 0; i < 15; ++i) Step();
    EXPECT_EQ(StepsUntilArrived(), 1);
    Step();
    EXPECT_EQ(Posted("UP_START"), 1);
    EXPECT_EQ(Posted("UP_END"), 1);

    save->ModifyCredits(40);
    for (int i = 0; i < 16; ++i) Step();
    const int32_t under = counter->GetCurrentValue();
    ASSERT_GT(under, 1001);
    ASSERT_LT(under, 1041);
    // A frame of 0 seconds leaves the delay where it was, already below 0, so the count goes on by
    // the least step.
    Step(0.0);
    EXPECT_EQ(counter->GetCurrentValue(), under + 1);
    Step(0.0);
    EXPECT_EQ(counter->GetCurrentValue(), under + 2);
}

}  // namespace

// The glow a rise shows fades out and goes off by itself, and a later rise lights it again.
TEST(CurrencyCounterFlashFade, AShownFlashFadesToNothingAndSwitchesOffThenShowsAgainAtFullGlow) {
    campaign_test::CampaignTestWorld w;
    engine::GameObject* glow = w.world.runtime.CreateGameObject("Glow");
    auto* sprite = glow->AddComponent<engine::Sprite>();
    sprite->SetColor({1.0f, 0.9f, 0.5f, 0.8f});
    auto* flash = glow->AddComponent<CurrencyCounterFlash>();
    flash->m_sprite = sprite;
    flash->m_seconds = 0.5f;
    // Switching off and on runs OnEnable with the sprite set, so the fade starts from the sprite's
    // own 0.8.
    glow->SetActive(false);
    glow->SetActive(true);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.8f);
    // Half of the 0.5 seconds leaves about 0.8 * 0.5 = 0.4 alpha; the 20 frames further down, some
    // 0.67 seconds, run well past the end.
    w.world.runtime.Step(0.25);
    EXPECT_TRUE(glow->GetActiveSelf());
    EXPECT_LT(sprite->GetColor().a, 0.8f);
    EXPECT_GT(sprite->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(sprite->GetColor().r, 1.0f) << "only the alpha fades";
    for (int frame = 0; frame < 20; ++frame) w.world.runtime.Step(kFrame);
    EXPECT_FALSE(glow->GetActiveSelf()) << "off once faded";
    glow->SetActive(true);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.8f);
}
