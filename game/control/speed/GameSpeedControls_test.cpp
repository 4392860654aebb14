// The slow-time bar and the speeds' audio without a mission: slow time needs more than an eighth
// of a bar to start, then runs the bar down to empty; a stronger slow motion held by someone else
// freezes the bar; fast forward needs a ship in safe flight.
#include "game/control/speed/GameSpeedControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/core/Runtime.h"

namespace {

// Each test gets a fresh time manager and controls in one scene, with no ship and no mission.
// Tests drive Tick by hand with their own time steps, so bar amounts follow from the rates below
// alone.
class GameSpeedControlsTest : public ::testing::Test {
protected:
    GameSpeedControlsTest() {
        engine::Scene* scene = runtime.CreateScene("InGameMission");
        time = runtime.CreateGameObject("Time", scene)->AddComponent<GameSpeedTimeManager>();
        controls = runtime.CreateGameObject("Speed", scene)->AddComponent<GameSpeedControls>();
        // Round rates make the expected amounts easy to work out: one second of slow time costs
        // 0.1 of a bar, and one second without it gives back 0.05.
        controls->m_slowUseRate = 0.1f;
        controls->m_slowRechargeRate = 0.05f;
    }
    int Count(const std::string& name) const {
        const auto events = audio.GetPostedEventNames();
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }

    // Declared before the runtime, so it is built first and destroyed after the runtime and its
    // objects.
    engine::AudioLayer audio;
    engine::Runtime runtime;
    GameSpeedTimeManager* time = nullptr;
    GameSpeedControls* controls = nullptr;
};

TEST_F(GameSpeedControlsTest, APressWithTooLittleBarIsDroppedAtOnce) {
    controls->SetSlowdownBarAmount(0.1f);
    controls->SlowHeld();
    ASSERT_TRUE(controls->IsSlowdownHeld());
    // A step of zero length handles the press without changing the bar, so exactly 0.1 is weighed
    // against the threshold of 0.125.
    controls->Tick(0.0f);
    EXPECT_FALSE(controls->IsSlowed());
    EXPECT_FALSE(controls->IsSlowdownHeld()) << "the player must press again";
    EXPECT_EQ(Count(GameSpeedControls::c_slowDownEvent), 0);
}

TEST_F(GameSpeedControlsTest, SlowTimeStartsAboveAnEighthAndDrainsTheBarToEmpty) {
    // Just above 0.125, so the start succeeds with little to spare.
    controls->SetSlowdownBarAmount(0.13f);
    controls->SlowHeld();
    controls->Tick(0.0f);
    ASSERT_TRUE(controls->IsSlowed());
    EXPECT_EQ(Count(GameSpeedControls::c_slowDownEvent), 1);
    EXPECT_EQ(time->GetOtherInfluencer(nullptr)->m_timeScaleTarget, GameSpeedControls::c_slowScale);
    // 0.1 of a bar per real second: below the start threshold it keeps going.
    for (int i = 0; i < 10; ++i) controls->Tick(0.1f);
    // Ten steps of 0.1 s at 0.1 a second take 0.1 off: 0.13 becomes 0.03, well under the amount
    // needed to start.
    EXPECT_TRUE(controls->IsSlowed());
    EXPECT_NEAR(controls->GetSlowdownBarAmount(), 0.03f, 1e-5f);
    // About 0.01 goes per step, so a few steps empty the bar. The limit of ten turns a bar that
    // never empties into a failed assertion instead of an endless loop.
    for (int i = 0; i < 10 && controls->GetSlowdownBarAmount() > 0.0f; ++i) controls->Tick(0.1f);
    ASSERT_EQ(controls->GetSlowdownBarAmount(), 0.0f);
    EXPECT_TRUE(controls->IsSlowed()) << "down to exactly empty";
    EXPECT_EQ(Count(GameSpeedControls::c_slowDownEndEvent), 0);
    controls->Tick(0.1f);
    EXPECT_FALSE(controls->IsSlowed()) << "an empty bar ends slow time";
    EXPECT_EQ(Count(GameSpeedControls::c_slowDownEndEvent), 1);
    EXPECT_EQ(time->GetOtherInfluencer(nullptr), nullptr);
    controls->Tick(1.0f);
    // The step that ended slow time already recharged 0.1 s * 0.05 = 0.005, and this one adds 1 s
    // * 0.05, which makes 0.055.
    EXPECT_NEAR(controls->GetSlowdownBarAmount(), 0.055f, 1e-5f) << "and it recharges while not slowed";
}

TEST_F(GameSpeedControlsTest, PressingAgainEndsSlowTime) {
    controls->SetSlowdownBarAmount(1.0f);
    controls->SlowHeld();
    controls->Tick(0.1f);
    ASSERT_TRUE(controls->IsSlowed());
    controls->SlowHeld();
    controls->Tick(0.1f);
    EXPECT_FALSE(controls->IsSlowed());
    EXPECT_EQ(Count(GameSpeedControls::c_slowDownEndEvent), 1);
}

TEST_F(GameSpeedControlsTest, AStrongerSlowMotionElsewhereFreezesTheBar) {
    auto cutscene = std::make_shared<GameSpeedTimeManager::TimeModifier>(0.2f, false);
    time->AddTimeModifier(cutscene);
    controls->SetSlowdownBarAmount(0.5f);
    // A full second would otherwise lift the bar from 0.5 to 0.55.
    controls->Tick(1.0f);
    EXPECT_EQ(controls->GetSlowdownBarAmount(), 0.5f) << "no recharge";
    controls->SlowHeld();
    controls->Tick(1.0f);
    ASSERT_TRUE(controls->IsSlowed());
    EXPECT_EQ(controls->GetSlowdownBarAmount(), 0.5f) << "no drain";
    // Slow time was never pressed again, so the drain from 0.5 to 0.4 in the next second shows it
    // stayed on behind the cutscene's modifier.
    time->RemoveTimeModifier(cutscene);
    controls->Tick(1.0f);
    EXPECT_NEAR(controls->GetSlowdownBarAmount(), 0.4f, 1e-5f);
}

TEST_F(GameSpeedControlsTest, BlockedControlsNeitherSlowNorSpeedUp) {
    controls->SetSpeedControlsBlocked(true);
    // A full bar rules out the start threshold as the reason for the refusal.
    controls->SetSlowdownBarAmount(1.0f);
    controls->SlowHeld();
    controls->Tick(0.1f);
    EXPECT_FALSE(controls->IsSlowed());
    controls->FastForwardPressed();
    EXPECT_FALSE(controls->IsFastForwarding());
    EXPECT_EQ(Count(GameSpeedControls::c_speedUpEvent), 0);
}

TEST_F(GameSpeedControlsTest, WithoutAShipInSafeFlightThereIsNoFastForward) {
    EXPECT_FALSE(controls->CanFastForward());
    controls->FastForwardPressed();
    EXPECT_FALSE(controls->IsFastForwarding());
}

}  // namespace
