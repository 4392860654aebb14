#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "game/ship/ReactorDrivenSystem.h"
#include "game/ship/ReactorSkillPartners.h"
#include "game/ship/ShipInteractionTestHub.h"
#include "game/ship/ShipInteriorTestServices.h"
#include "game/ship/ShipReactor.h"
#include "game/ship/ShipStations.h"
#include "game/ship/ShipSystems.h"
#include "game/ship/Station.h"

namespace {

using State = SystemTimedSkill::SkillState;

// Reports a boost level the test can choose and records each recharge speech asked of it, so the
// tests can count them.
class BoostingEngineerStation : public Station, public ReactorEngineerStation {
public:
    int GetCurrentBoostLevel() const override { return level; }
    void DoRechargeSpeech(const CrewSkillAbilityBool* ability) override { spoken.push_back(ability); }
    int level = 3;
    std::vector<const CrewSkillAbilityBool*> spoken;
};

// Counts the calls made on it. It agrees to a cancel until the test sets `fired`, which plays the
// part of a count-down that has run out.
class CountdownDevice : public engine::Component, public ReactorEMPDevice {
public:
    void ActivateEMP() override { ++activated; }
    void CancelEMP() override { ++cancelled; }
    bool CanCancelEMP() const override { return !fired; }
    int activated = 0, cancelled = 0;
    bool fired = false;
};

// A ship with an engineer and a security station, each with its own crew member to seat, and
// its reactor over three systems of three with six units.
class ReactorSkills : public ::testing::Test {
protected:
    ReactorSkills() {
        engine::GameObject* ship = runtime.CreateGameObject("Ship");
        auto* systems = ship->AddComponent<ShipSystems>();
        auto* stations = runtime.CreateGameObject("Stations", nullptr, ship)->AddComponent<ShipStations>();
        // The fixture does not set the reactor's own station field. These links are in place
        // before Start so that the reactor can reach its stations through the ship.
        systems->m_stations = stations;
        engineer = runtime.CreateGameObject("Engineering", nullptr, ship)->AddComponent<BoostingEngineerStation>();
        security = runtime.CreateGameObject("Security", nullptr, ship)->AddComponent<Station>();
        stations->m_engineerStation = engineer;
        stations->m_defenceStation = security;
        engineerCrew = runtime.CreateGameObject("EngineerCrew")->AddComponent<ship_test::TestUser>();
        securityCrew = runtime.CreateGameObject("SecurityCrew")->AddComponent<ship_test::TestUser>();

        reactor = runtime.CreateGameObject("Reactor", nullptr, ship)->AddComponent<ShipReactor>();
        emp = reactor->GetGameObject().AddComponent<CountdownDevice>();
        reactor->m_emp = emp;
        for (int i = 0; i < 3; ++i) {
            auto* system = runtime.CreateGameObject("System", nullptr, ship)->AddComponent<ReactorDrivenSystem>();
            system->m_maxPowerUnits = 3;
            reactor->m_allSystems.emplace_back(system);
        }
        // Three systems of three units can hold nine, so six leaves room for the three that the
        // boost adds.
        reactor->m_powerUnitsWithoutUpgrade = 6;
        reactor->Start();
        // Set by hand because the tests call Tick themselves: two ticks make one second.
        runtime.GetTime().deltaTime = 0.5;
    }
    size_t Units() const { return reactor->GetAllPowerUnits().size(); }

    engine::Runtime runtime;
    ShipInteriorTestServices services;
    BoostingEngineerStation* engineer = nullptr;
    Station* security = nullptr;
    ship_test::TestUser* engineerCrew = nullptr;
    ship_test::TestUser* securityCrew = nullptr;
    ShipReactor* reactor = nullptr;
    CountdownDevice* emp = nullptr;
};

TEST_F(ReactorSkills, BoostAddsTheEngineersLevelAndEndsWhenTheEngineerGetsUp) {
    engineer->SetImmediateInStation(engineerCrew);
    reactor->GetBoostSkill().StartSkill(10.0f, 5.0f, nullptr);
    EXPECT_EQ(Units(), 9u) << "the engineer's boost level 3";
    reactor->Tick();
    EXPECT_EQ(reactor->GetBoostSkill().GetCurrentState(), State::Running);
    EXPECT_TRUE(engineer->m_isSkillActive) << "the station shows its skill running";

    // Getting up does not end the boost by itself; the next Tick notices the empty seat. Only 0.5
    // s of the 10 s have run by then, so the change to Recharging cannot come from the timer.
    engineer->FinishLeavingStation(engineerCrew);
    reactor->Tick();
    EXPECT_EQ(reactor->GetBoostSkill().GetCurrentState(), State::Recharging);
    EXPECT_EQ(Units(), 6u);
}

TEST_F(ReactorSkills, OverdriveRunsItsTimeThenRechargesAndTheEngineerSaysSo) {
    engineer->SetImmediateInStation(engineerCrew);
    // Overdrive adds two units to the six. After two ticks 0.2 s of the 1.2 s are left, and the
    // third tick goes past the end.
    reactor->GetOverdriveSkill().StartSkill(1.2f, 1.0f, nullptr);
    EXPECT_EQ(Units(), 8u);
    reactor->Tick();
    reactor->Tick();
    EXPECT_EQ(Units(), 8u) << "still running after 1 s of its 1.2";
    reactor->Tick();
    EXPECT_EQ(reactor->GetOverdriveSkill().GetCurrentState(), State::Recharging);
    EXPECT_EQ(Units(), 6u);
    // Three ticks give 1.5 s against a recharge of 1 s, so the result does not hang on the timer
    // meeting zero exactly.
    for (int i = 0; i < 3; ++i) reactor->Tick();
    EXPECT_FALSE(engineer->m_isSkillActive) << "the highlight follows on the next frame";
    EXPECT_EQ(reactor->GetOverdriveSkill().GetCurrentState(), State::Ready);
    // The skill was started with a null ability, and the speech is still asked for once.
    EXPECT_EQ(engineer->spoken.size(), 1u);
}

TEST_F(ReactorSkills, WithoutAnEngineerStationLinkTheBoostRunsAtTheBaseLevel) {
    // A plain Station does not implement ReactorEngineerStation, so it has no boost level to give
    // and the reactor falls back to the base level.
    auto* plain = runtime.CreateGameObject("PlainEngineering")->AddComponent<Station>();
    reactor->m_engineerStation = plain;
    plain->SetImmediateInStation(engineerCrew);
    reactor->GetBoostSkill().StartSkill(10.0f, 5.0f, nullptr);
    EXPECT_EQ(Units(), 6u + ReactorEngineerStation::c_baseBoostLevel);
}

// One row of the EMP test. The expected state also settles whether the device must have been
// cancelled.
struct EMPCase {
    const char* name;
    bool officerSeated;
    bool countdownFired;
    State expected;
};
class ReactorEMP : public ReactorSkills, public ::testing::WithParamInterface<EMPCase> {};

TEST_P(ReactorEMP, AnEMPIsCalledOffWhenTheDefenceOfficerLeavesUnlessItHasFired) {
    security->SetImmediateInStation(securityCrew);
    reactor->GetEMPSkill().StartSkill(5.0f, 5.0f, nullptr);
    EXPECT_EQ(emp->activated, 1);
    // Set after the skill starts and before the Tick that looks at the seat, so the device already
    // refuses a cancel when the officer is found missing.
    emp->fired = GetParam().countdownFired;
    if (!GetParam().officerSeated) security->FinishLeavingStation(securityCrew);
    reactor->Tick();
    EXPECT_EQ(reactor->GetEMPSkill().GetCurrentState(), GetParam().expected);
    // A run that goes on must leave the device alone; one that is called off must cancel it once,
    // not on every check.
    EXPECT_EQ(emp->cancelled, GetParam().expected == State::Recharging ? 1 : 0);
}

// The row's name becomes part of the test's name, so it must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ReactorEMP,
                         ::testing::Values(EMPCase{"OfficerStays", true, false, State::Running},
                                           EMPCase{"OfficerLeaves", false, false, State::Recharging},
                                           EMPCase{"OfficerLeavesAfterItFired", false, true, State::Running}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
