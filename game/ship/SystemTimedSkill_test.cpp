/*
 * Drives a timed skill by hand through Ready, Running, Recharging and back to Ready, without a
 * ship or runtime. The fixture logs the skill's events in order, so a test can compare the whole
 * sequence as well as the state and timers.
 */
#include "game/ship/SystemTimedSkill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using State = SystemTimedSkill::SkillState;

class TimedSkillTest : public ::testing::Test {
protected:
    TimedSkillTest() {
        skill.OnStart.Subscribe([this] { events.push_back("Start"); });
        skill.OnCancel.Subscribe([this] { events.push_back("Cancel"); });
        skill.OnFinish.Subscribe([this] { events.push_back("Finish"); });
        skill.OnRecharge.Subscribe([this](const CrewSkillAbilityBool* from) {
            events.push_back("Recharge");
            rechargedFrom = from;
        });
    }
    void Run(float seconds) {
        // The small margin keeps rounding in `t` from adding a step: 0.5 s gives five updates of
        // 0.1 s.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) skill.Update(0.1f);
    }
    SystemTimedSkill skill;
    std::vector<std::string> events;
    const CrewSkillAbilityBool* rechargedFrom = nullptr;
    // Only a distinct non-null address to compare with. It does not point at an ability, so it
    // must never be dereferenced.
    const CrewSkillAbilityBool* ability = reinterpret_cast<const CrewSkillAbilityBool*>(&events);
};

TEST_F(TimedSkillTest, RunsRechargesAndIsReadyAgainWithTheAbilityThatStartedIt) {
    skill.StartSkill(1.0f, 2.0f, ability);
    skill.StartSkill(5.0f, 5.0f, nullptr);  // ignored while running
    EXPECT_EQ(skill.GetRunTimerMax(), 1.0f);
    Run(0.5f);
    EXPECT_NEAR(skill.GetRunTimerNormalised(), 0.5f, 1e-4);
    // Together with the first half second this makes 1.1 s, one step past the run time.
    Run(0.6f);
    EXPECT_EQ(skill.GetCurrentState(), State::Recharging);
    skill.StartSkill(5.0f, 5.0f, nullptr);  // ignored while recharging
    Run(2.1f);
    EXPECT_EQ(skill.GetCurrentState(), State::Ready);
    EXPECT_EQ(rechargedFrom, ability);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Finish", "Recharge"}));
}

TEST_F(TimedSkillTest, ANegativeRunTimeRunsUntilCancelledAndThenRechargesInFull) {
    skill.StartSkill(-1.0f, 3.0f, ability);
    Run(100.0f);
    EXPECT_EQ(skill.GetCurrentState(), State::Running);
    EXPECT_EQ(skill.GetRunTimerNormalised(), 1.0f);
    EXPECT_TRUE(skill.CanCancel());
    // A cancelled run raises Cancel in place of Finish, and Recharge still follows.
    skill.CancelSkill();
    EXPECT_EQ(skill.GetCurrentState(), State::Recharging);
    EXPECT_FLOAT_EQ(skill.GetRechargeTimerNormalised(), 1.0f);
    skill.SkipRecharge();
    EXPECT_EQ(skill.GetCurrentState(), State::Ready);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Cancel", "Recharge"}));
}

TEST_F(TimedSkillTest, ZeroRechargeIsReadyOnTheUpdateAfterTheRunAndNeverDividesByZero) {
    // One update overshoots the run, but the spare 0.05 s is not carried over: even an empty
    // recharge takes a second update.
    skill.StartSkill(0.05f, 0.0f, ability);
    skill.Update(0.1f);
    EXPECT_EQ(skill.GetCurrentState(), State::Recharging);
    EXPECT_EQ(skill.GetRechargeTimerNormalised(), 0.0f);
    skill.Update(0.1f);
    EXPECT_EQ(skill.GetCurrentState(), State::Ready);
}

TEST_F(TimedSkillTest, AZeroRunTimeEndsOnTheFirstUpdate) {
    // Zero ends at once, unlike a negative run time, which has no end.
    skill.StartSkill(0.0f, 1.0f, ability);
    skill.Update(0.1f);
    EXPECT_EQ(skill.GetCurrentState(), State::Recharging);
}

TEST_F(TimedSkillTest, TheOwnersStartConditionDecides) {
    EXPECT_TRUE(skill.CanStart());
    bool allowed = false;
    // The condition is asked again on each CanStart call, so changing `allowed` is enough.
    skill.SetStartCondition([&] { return allowed; });
    EXPECT_FALSE(skill.CanStart());
    allowed = true;
    EXPECT_TRUE(skill.CanStart());
}

}  // namespace
