/*
 * Feeds drops and rises to a health bar built from two ScalingProgressBars and reads the result
 * from the nodes' scales. The fixture starts both bars at full, and each test then alternates
 * SetValue with a number of fixed frames. The delayed bar changes only during those frames, so a
 * test must run some before it reads that bar.
 */
#include "game/interface/widgets/ScalingProgressBarHealthDamage.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/frame/core/UpdateList.h"
#include "game/interface/widgets/ScalingProgressBar.h"

namespace {

// Frames of 10 ms, the health bar fed between them as game code does.
class HealthDamageBarTest : public ::testing::Test {
protected:
    // The first value, 1 from a start of 0, counts as a rise, so the delayed bar fills without a
    // wait. The frames that follow let a Tick write it to the node.
    HealthDamageBarTest() {
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        engine::GameObject* o = runtime.CreateGameObject("Health");
        primary = runtime.CreateGameObject("Primary", nullptr, o)->AddComponent<ScalingProgressBar>();
        delayed = runtime.CreateGameObject("Delayed", nullptr, o)->AddComponent<ScalingProgressBar>();
        bar = o->AddComponent<ScalingProgressBarHealthDamage>();
        bar->SetBars(primary, delayed);
        bar->SetValue(1.0f);
        Run(0.05f);
    }
    // Adding 0.5 rounds to the nearest frame count; 0.09 / 0.01 could otherwise fall just under 9
    // and lose a frame.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.01f + 0.5f); ++i) runtime.Step(0.01);
    }
    // The bars keep their defaults, x axis and maximum scale 1, so the x scale is the shown value
    // itself.
    float Primary() const { return primary->GetTransform().GetLocalScale().x; }
    float Delayed() const { return delayed->GetTransform().GetLocalScale().x; }

    engine::Runtime runtime;
    ScalingProgressBar* primary = nullptr;
    ScalingProgressBar* delayed = nullptr;
    ScalingProgressBarHealthDamage* bar = nullptr;
};

TEST_F(HealthDamageBarTest, ADropMovesThePrimaryBarAtOnceAndTheDelayedOneAfterTheWaitWithAcceleration) {
    EXPECT_FLOAT_EQ(Primary(), 1.0f);
    EXPECT_FLOAT_EQ(Delayed(), 1.0f);

    bar->SetValue(0.6f);
    EXPECT_FLOAT_EQ(Primary(), 0.6f);
    EXPECT_FLOAT_EQ(bar->GetCurrentDelay(), 0.1f);
    // Nine frames use up 0.09 s of the 0.1 s wait, so nothing has moved yet.
    Run(0.09f);
    EXPECT_EQ(Delayed(), 1.0f);
    EXPECT_EQ(bar->GetCurrentSpeed(), 0.0f);

    // From the end of the wait the speed grows by 0.5 per second each second: after one second
    // it is about 0.5 and the bar has come down about 0.25.
    Run(0.02f);
    Run(1.0f);
    EXPECT_NEAR(bar->GetCurrentSpeed(), 0.5f, 0.02f);
    EXPECT_NEAR(Delayed(), 0.75f, 0.015f);
    // It stops exactly on the target.
    Run(1.0f);
    // From rest the distance covered is about 0.25 t², so the drop of 0.4 takes roughly 1.26 s and
    // ended within this second.
    EXPECT_EQ(Delayed(), 0.6f);
    EXPECT_EQ(bar->GetCurrentSpeed(), 0.0f);
}

TEST_F(HealthDamageBarTest, FurtherDropsExtendARunningWaitOnlyToHalfThePreDelay) {
    bar->SetValue(0.8f);
    Run(0.04f);  // 0.06 s left: more than half, so unchanged
    bar->SetValue(0.7f);
    EXPECT_NEAR(bar->GetCurrentDelay(), 0.06f, 1e-4f);
    Run(0.03f);  // 0.03 s left: set to half the pre-delay
    bar->SetValue(0.6f);
    EXPECT_NEAR(bar->GetCurrentDelay(), 0.05f, 1e-6f);
    EXPECT_EQ(Delayed(), 1.0f);
    Run(0.1f);  // the wait has run out
    EXPECT_LE(bar->GetCurrentDelay(), 0.0f);
    EXPECT_LT(Delayed(), 1.0f);
    // With no wait running, a drop starts the full pre-delay again instead of half of it.
    bar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(bar->GetCurrentDelay(), 0.1f);
}

TEST_F(HealthDamageBarTest, ADropToZeroMovesTheDelayedBarWithoutWaitAtFullSpeed) {
    bar->SetValue(0.0f);
    EXPECT_EQ(bar->GetCurrentDelay(), 0.0f);
    EXPECT_EQ(bar->GetCurrentSpeed(), 2.0f);
    runtime.Step(0.01);
    // One frame at speed 2 covers 2 * 0.01 = 0.02.
    EXPECT_NEAR(Delayed(), 0.98f, 1e-5f);
    // With these 24 frames, 25 have passed: 25 * 0.02 = 0.5. The remaining half needs 25 more, and
    // the next run gives 30.
    Run(0.24f);
    EXPECT_NEAR(Delayed(), 0.5f, 1e-4f);
    Run(0.3f);
    EXPECT_EQ(Delayed(), 0.0f);
}

TEST_F(HealthDamageBarTest, RepeatedDropsHoldTheDelayedBarBackForThreeSecondsAtMost) {
    float health = 1.0f;
    float lastHeldValue = 1.0f;
    for (int step = 0; step < 70; ++step) {  // a drop every 0.05 s for 3.5 s
        health -= 0.01f;
        bar->SetValue(health);
        Run(0.05f);
        // Each drop leaves at least about 0.05 s of wait, enough to last until the next drop. The
        // check covers 58 runs, or 2.9 s, and stops a little short of the 3 s limit so that
        // rounding in the summed frame times cannot matter.
        if (step < 58) {
            EXPECT_EQ(Delayed(), 1.0f) << "still held back at " << (step + 1) * 0.05 << " s";
        }
        lastHeldValue = Delayed();
    }
    EXPECT_LT(lastHeldValue, 1.0f);
    EXPECT_FLOAT_EQ(Primary(), health);
}

TEST_F(HealthDamageBarTest, ARiseMovesBothBarsAtOnce) {
    bar->SetValue(0.5f);
    Run(0.05f);
    EXPECT_EQ(Delayed(), 1.0f);  // still waiting
    bar->SetValue(0.9f);
    // SetValue moves the primary bar directly, but the delayed bar receives the rise in the next
    // Tick, hence the single frame.
    runtime.Step(0.01);
    EXPECT_FLOAT_EQ(Primary(), 0.9f);
    EXPECT_FLOAT_EQ(Delayed(), 0.9f);
    EXPECT_EQ(bar->GetCurrentDelay(), 0.0f);
}

TEST_F(HealthDamageBarTest, ItTicksOnlyWhileEnabled) {
    bar->SetValue(0.0f);
    // The drop to zero has already released the target and set full speed, so only the missing
    // ticks can keep the delayed bar at 1.
    bar->SetEnabled(false);
    Run(0.2f);
    EXPECT_EQ(Delayed(), 1.0f);
    bar->SetEnabled(true);
    Run(0.2f);
    EXPECT_LT(Delayed(), 1.0f);
}

}  // namespace
