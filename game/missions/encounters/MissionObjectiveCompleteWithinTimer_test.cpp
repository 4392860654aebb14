/*
 * Feeds a timed objective fixed time steps while the test sets the state of a second, reference
 * objective by hand. Most cases call Check directly so the elapsed time is known to the step; the
 * last one lets the world's own steps do the driving. Between them they pin down the stop on
 * completion, the permanent failure and the zero limit.
 */
#include "game/missions/encounters/MissionObjectiveCompleteWithinTimer.h"

#include <gtest/gtest.h>

#include "game/missions/objectives/testing/ObjectiveTestWorld.h"

namespace {

class WithinTimer : public ::testing::Test {
protected:
    // The limit and the reference are filled in while the creation batch is still open, so the
    // component already has both when the batch ends.
    MissionObjectiveCompleteWithinTimer* Timer(float limit) {
        w.runtime.BeginCreationBatch();
        auto* timer = w.runtime.CreateGameObject("Timer")->AddComponent<MissionObjectiveCompleteWithinTimer>();
        timer->m_timer = limit;
        timer->m_referenceMission = reference;
        w.runtime.EndCreationBatch();
        return timer;
    }

    ObjectiveTestWorld w;
    // Must stay declared after w: members are initialised in declaration order and this
    // initialiser calls into the world.
    SettableObjective* reference = w.AddObjective();
};

TEST_F(WithinTimer, StopsWhenTheReferenceCompletesInTime) {
    auto* timer = Timer(10.0f);
    for (int i = 0; i < 40; ++i) timer->Check(0.1f);
    // 40 checks of 0.1 s use up 4 s of the 10, and the rounding to whole seconds hides the float
    // error of the repeated sum.
    EXPECT_EQ(timer->GetTimer(), 6);
    EXPECT_EQ(timer->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    reference->state = MissionObjectiveState::Complete;
    timer->Check(0.1f);
    EXPECT_EQ(timer->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    const float stopped = timer->m_currentTime;
    for (int i = 0; i < 100; ++i) timer->Check(0.1f);
    EXPECT_FLOAT_EQ(timer->m_currentTime, stopped) << "its time stops at the completion";
    EXPECT_EQ(timer->GetDisplayType(), MissionObjectiveInProgressDisplayType::TimerDisplay);
}

TEST_F(WithinTimer, OnceRunOutItFailsForGoodAndNoLongerLooks) {
    auto* timer = Timer(1.0f);
    // 0.25 has an exact float form, so four checks add up to 1.0 without error and prove that
    // reaching the limit already counts as run out.
    for (int i = 0; i < 4; ++i) timer->Check(0.25f);  // exactly the limit
    EXPECT_EQ(timer->GetCurrentObjectiveState(), MissionObjectiveState::Failed);
    EXPECT_EQ(timer->GetTimer(), 0);
    reference->state = MissionObjectiveState::Complete;
    timer->Check(0.25f);
    EXPECT_EQ(timer->GetCurrentObjectiveState(), MissionObjectiveState::Failed);
}

TEST_F(WithinTimer, ALimitOfZeroStaysInProgress) {
    auto* timer = Timer(0.0f);
    // The reference is complete before the first check, yet a zero limit must neither complete nor
    // advance the clock.
    reference->state = MissionObjectiveState::Complete;
    for (int i = 0; i < 10; ++i) timer->Check(1.0f);
    EXPECT_EQ(timer->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    EXPECT_FLOAT_EQ(timer->m_currentTime, 0.0f);
}

TEST_F(WithinTimer, TheManagersStepsDriveIt) {
    auto* timer = Timer(1.0f);
    w.Steps(20);  // 0.4 s
    EXPECT_EQ(timer->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    EXPECT_TRUE(w.Listed(timer->GetRecord().get()));
    reference->state = MissionObjectiveState::Complete;
    w.Steps(1);
    EXPECT_EQ(timer->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
}

}  // namespace
