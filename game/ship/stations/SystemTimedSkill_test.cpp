/*
 * Drives the skill timer with fixed steps and checks its states, its normalised timers and the
 * order of its events. The first fixture uses the timer alone; the second adds a small reactor
 * with two systems, to show power being borrowed, returned and lost. Power is lost by switching
 * single units off, after which an update lets the skill notice.
 */
#include "game/ship/stations/SystemTimedSkill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/reactor/ShipReactor.h"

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
    // Advances in steps of 0.1, so Run(0.5f) makes 5 updates. The small margin keeps rounding in
    // the summed time from adding a sixth.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) skill.Update(0.1f);
    }
    SystemTimedSkill skill;
    std::vector<std::string> events;
    const CrewSkillAbilityBool* rechargedFrom = nullptr;
    // Serves only as a distinct address to compare with; it points at no real ability and must
    // never be dereferenced.
    const CrewSkillAbilityBool* ability = reinterpret_cast<const CrewSkillAbilityBool*>(&events);
};

TEST_F(TimedSkillTest, RunsRechargesAndIsReadyAgainWithTheAbilityThatStartedIt) {
    skill.StartSkill(1.0f, 2.0f, ability);
    skill.StartSkill(5.0f, 5.0f, nullptr);  // ignored while running
    EXPECT_EQ(skill.GetRunTimerMax(), 1.0f);
    Run(0.5f);
    EXPECT_NEAR(skill.GetRunTimerNormalised(), 0.5f, 1e-4);
    // Makes 1.1 seconds in all for a run of 1.0, the spare step absorbing any rounding; the
    // recharge below gets 2.1 for 2.0 in the same way.
    Run(0.6f);
    EXPECT_EQ(skill.GetCurrentState(), State::Recharging);
    skill.StartSkill(5.0f, 5.0f, nullptr);  // ignored while recharging
    Run(2.1f);
    EXPECT_EQ(skill.GetCurrentState(), State::Ready);
    EXPECT_EQ(rechargedFrom, ability);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Finish", "Recharge"}));
}

// A negative run time is never counted down, so the normalised timer stays at 1 however long it
// runs. SkipRecharge raises the same event as a recharge that ran out.
TEST_F(TimedSkillTest, ANegativeRunTimeRunsUntilCancelledAndThenRechargesInFull) {
    skill.StartSkill(-1.0f, 3.0f, ability);
    Run(100.0f);
    EXPECT_EQ(skill.GetCurrentState(), State::Running);
    EXPECT_EQ(skill.GetRunTimerNormalised(), 1.0f);
    EXPECT_TRUE(skill.CanCancel());
    skill.CancelSkill();
    EXPECT_EQ(skill.GetCurrentState(), State::Recharging);
    EXPECT_FLOAT_EQ(skill.GetRechargeTimerNormalised(), 1.0f);
    skill.SkipRecharge();
    EXPECT_EQ(skill.GetCurrentState(), State::Ready);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Cancel", "Recharge"}));
}

// The first update takes 0.05 to -0.05 and ends the run, but does not start on the recharge. The
// normalised value is 0 because the maximum is 0, and the second update makes the skill ready.
TEST_F(TimedSkillTest, ZeroRechargeIsReadyOnTheUpdateAfterTheRunAndNeverDividesByZero) {
    skill.StartSkill(0.05f, 0.0f, ability);
    skill.Update(0.1f);
    EXPECT_EQ(skill.GetCurrentState(), State::Recharging);
    EXPECT_EQ(skill.GetRechargeTimerNormalised(), 0.0f);
    skill.Update(0.1f);
    EXPECT_EQ(skill.GetCurrentState(), State::Ready);
}

TEST_F(TimedSkillTest, AZeroRunTimeEndsOnTheFirstUpdate) {
    skill.StartSkill(0.0f, 1.0f, ability);
    skill.Update(0.1f);
    EXPECT_EQ(skill.GetCurrentState(), State::Recharging);
}

TEST_F(TimedSkillTest, TheOwnersStartConditionDecides) {
    EXPECT_TRUE(skill.CanStart());
    bool allowed = false;
    // Captured by reference, so changing the flag shows that the condition is asked again on each
    // call and not remembered.
    skill.SetStartCondition([&] { return allowed; });
    EXPECT_FALSE(skill.CanStart());
    allowed = true;
    EXPECT_TRUE(skill.CanStart());
}

// Two systems of three over four units (dealt 2 and 2); the skill holds the first one full,
// taking from the second.
class ReactorHeldSkillTest : public TimedSkillTest {
protected:
    ReactorHeldSkillTest() {
        reactor = runtime.CreateGameObject("Reactor")->AddComponent<ShipReactor>();
        for (const char* name : {"Shields", "Engines"}) {
            auto* system = runtime.CreateGameObject(name)->AddComponent<ReactorDrivenSystem>();
            system->m_maxPowerUnits = 3;
            systems.push_back(system);
            reactor->m_allSystems.emplace_back(system);
        }
        reactor->SetUpPowerUnits(4);
        // Lets the first system take units that the second one holds; all four are dealt out, so
        // there is no other source for its third.
        systems[0]->m_allocateCanSteal = true;
        skill.SetReactorDrivenSystem(systems[0], true);
    }
    // Functional units in the order Shields, Engines.
    std::vector<int> Functional() const {
        return {systems[0]->GetCurrentFunctionalPowerUnits(), systems[1]->GetCurrentFunctionalPowerUnits()};
    }

    engine::Runtime runtime;
    ShipInteriorTestServices services;
    ShipReactor* reactor = nullptr;
    std::vector<ReactorDrivenSystem*> systems;
};

// Filling the first system moves one unit over, from 2 and 2 to 3 and 1, and the end of the run
// moves it back.
TEST_F(ReactorHeldSkillTest, TheHeldSystemIsFullWhileRunningAndLendsBackWhenTheRunEnds) {
    ASSERT_EQ(Functional(), (std::vector<int>{2, 2}));
    ASSERT_TRUE(skill.CanStart());
    skill.StartSkill(1.0f, 1.0f, ability);
    EXPECT_EQ(Functional(), (std::vector<int>{3, 1}));
    Run(0.5f);
    EXPECT_TRUE(skill.IsReactorDrivenStateFull());
    Run(0.6f);
    EXPECT_EQ(skill.GetCurrentState(), State::Recharging);
    EXPECT_EQ(Functional(), (std::vector<int>{2, 2}));
}

// The run is endless, so only the power loss can end it. Both systems go dark, leaving no working
// unit to refill from, and the cancelling update returns before touching the recharge, which still
// reads 2 of 2.
TEST_F(ReactorHeldSkillTest, LosingPowerCancelsOnTheNextUpdateAndRechargesInFull) {
    skill.StartSkill(-1.0f, 2.0f, ability);
    for (ShipReactorPowerUnit* unit : systems[0]->GetCurrentUnits()) unit->SetActive(false);
    for (ShipReactorPowerUnit* unit : systems[1]->GetCurrentUnits()) unit->SetActive(false);
    skill.Update(0.1f);
    EXPECT_EQ(skill.GetCurrentState(), State::Recharging);
    EXPECT_FALSE(skill.IsReactorDrivenStateFull());
    EXPECT_FLOAT_EQ(skill.GetRechargeTimerNormalised(), 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Cancel"}));
}

TEST_F(ReactorHeldSkillTest, WithoutTheCancelFlagItRunsOnShortOfPower) {
    skill.SetReactorDrivenSystem(systems[0], false);
    skill.StartSkill(1.0f, 2.0f, ability);
    // Free units and those of the second system are switched off too, otherwise the update could
    // replace the unit lost below and the system would be full again.
    for (ShipReactorPowerUnit* unit : reactor->GetFreePowerUnits()) unit->SetActive(false);
    for (ShipReactorPowerUnit* unit : systems[1]->GetCurrentUnits()) unit->SetActive(false);
    systems[0]->GetCurrentUnits().front()->SetActive(false);
    skill.Update(0.1f);
    EXPECT_EQ(skill.GetCurrentState(), State::Running);
    EXPECT_FALSE(skill.IsReactorDrivenStateFull());
}

// The first system has 2 of its 3 units and the only two it could take from are off, so it cannot
// be filled.
TEST_F(ReactorHeldSkillTest, ASystemThatCannotBeFilledKeepsTheSkillFromStarting) {
    for (ShipReactorPowerUnit* unit : systems[1]->GetCurrentUnits()) unit->SetActive(false);
    EXPECT_FALSE(skill.CanStart());
}

}  // namespace
