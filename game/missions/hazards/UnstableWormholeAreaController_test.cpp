/*
 * Runs the countdown for eight fixed seeds and checks its length, its alert on the strip, the bar
 * at the halfway point and the moment the return jump starts. The timers are ticked by hand, and
 * each is destroyed before the next seed, since all of them share one runtime and one strip.
 */
#include "game/missions/hazards/UnstableWormholeAreaController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/SharedRandom.h"

namespace {

TEST(UnstableWormholeAreaControllerTest, TheForcedJumpComesSixtyToNinetySecondsIn) {
    engine::Runtime runtime;
    runtime.CreateScene("InGameMission");
    auto* strip = runtime.CreateGameObject("Strip")->AddComponent<EventAlertController>();
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        engine::SharedRandom::InitState(seed);
        auto* timer = runtime.CreateGameObject("Timer")->AddComponent<UnstableWormholeAreaController>();
        const float start = timer->GetStartTimer();
        EXPECT_GE(start, 60.0f);
        EXPECT_LE(start, 90.0f);
        const auto& alerts = strip->GetActiveAlerts();
        EXPECT_NE(std::find(alerts.begin(), alerts.end(), timer->m_timeToStabiliseAlert.get()), alerts.end());

        // Halfway the bar shows half; the jump starts in the frame the timer drops below 0.
        const float step = 1.0f / 30.0f;
        float elapsed = 0.0f;
        // Stops just short of half, so that the single tick after the loop lands there. That tick
        // is not added to elapsed, which uses up one of the two steps of tolerance in the final
        // comparison.
        while (elapsed + step < start / 2) {
            timer->Tick(step);
            elapsed += step;
        }
        timer->Tick(step);
        EXPECT_NEAR(timer->m_timeToStabiliseAlert->m_progress, 0.5f, 0.01f);
        // The cap of 100 seconds ends the loop if the jump never starts.
        while (!timer->HasStartedReturnJump() && elapsed < 100.0f) {
            timer->Tick(step);
            elapsed += step;
        }
        EXPECT_TRUE(timer->HasStartedReturnJump());
        EXPECT_NEAR(elapsed, start, 2 * step) << "seed " << seed;
        EXPECT_FALSE(timer->m_timeToStabiliseAlert->IsRegistered());
        runtime.DestroyImmediate(&timer->GetGameObject());
    }
}

}  // namespace
