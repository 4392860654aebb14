/*
 * Steps the defend timer by hand while the ship jumps in and out of area P, and checks the state
 * and the whole seconds shown at each stage.
 */
#include "game/missions/objectives/MissionObjectiveDefendAreaTimer.h"

#include <gtest/gtest.h>

#include "game/missions/objectives/testing/TaskObjectiveWorld.h"

namespace {

using State = MissionObjectiveState;

class DefendAreaWorld : public testing::Test, public TaskObjectiveWorld {
protected:
    MissionObjectiveDefendAreaTimer* Defend(float seconds) {
        auto* defend = Make<MissionObjectiveDefendAreaTimer>();
        defend->m_areaToDefend = Area("P");
        defend->m_counterDuration = seconds;
        return defend;
    }
    static void Seconds(MissionObjectiveDefendAreaTimer* defend, float seconds) {
        // Half-second steps are exact in binary, so the sums carry no rounding error: 3.5 s is 7
        // steps and leaves exactly 6.5 of 10.
        for (int i = 0; i < static_cast<int>(seconds / 0.5f + 0.5f); ++i) defend->Check(0.5f);
    }
};

TEST_F(DefendAreaWorld, TheCountDownRunsOnlyInTheAreaAndCompletesWhenItEnds) {
    auto* defend = Defend(10.0f);
    Seconds(defend, 30.0f);
    EXPECT_EQ(defend->GetCurrentObjectiveState(), State::InProgress) << "never entered: neither runs nor fails";
    EXPECT_EQ(defend->GetTimer(), 10);
    EXPECT_EQ(defend->GetDisplayType(), MissionObjectiveInProgressDisplayType::TimerDisplay);

    JumpTo("P");
    Seconds(defend, 3.5f);
    EXPECT_EQ(defend->GetTimer(), 6) << "6.5 s left shows as 6";
    EXPECT_EQ(defend->GetCurrentObjectiveState(), State::InProgress);
    // 3.5 + 6.5 brings the count-down to exactly 0, which already counts as complete.
    Seconds(defend, 6.5f);
    EXPECT_EQ(defend->GetCurrentObjectiveState(), State::Complete);
    JumpTo("Q");
    // These checks run outside the area with the timer started. They do not fail it because
    // failing needs a count-down above 0.
    Seconds(defend, 1.0f);
    EXPECT_EQ(defend->GetCurrentObjectiveState(), State::Complete) << "leaving once it has run out is safe";
}

TEST_F(DefendAreaWorld, LeavingAfterTheCountDownStartedFailsItForGood) {
    auto* defend = Defend(10.0f);
    JumpTo("P");
    Seconds(defend, 2.0f);
    JumpTo("Q");
    defend->Check(0.5f);
    EXPECT_EQ(defend->GetCurrentObjectiveState(), State::Failed);
    JumpTo("P");
    // 20 s back in P would be twice the duration, but a failed objective adds no more time: 10 - 2
    // stays at 8.
    Seconds(defend, 20.0f);
    EXPECT_EQ(defend->GetCurrentObjectiveState(), State::Failed) << "coming back does not restart it";
    EXPECT_EQ(defend->GetTimer(), 8) << "the count-down stopped when it failed";
}

}  // namespace
