/*
 * Runs the reactor's timed skills (boost, overdrive and EMP) through the stations that control
 * them. The fixture builds a ship, its stations and a reactor by hand; a test seats a crew member,
 * calls StartSkill, then ticks the reactor and watches the unit count, the skill state and what
 * the stations show. The effect begins inside StartSkill, while expiry and cancellation show up in
 * a later Tick, so seating must be settled before either. The last test repeats the boost on the
 * ship loaded from the content library.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"

#include <vector>

#include "game/frame/content/ComparableAsset.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/stations/DefenseStation.h"
#include "game/ship/stations/EngineerStation.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ReactorEMPDevice.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/testing/StationTestWorld.h"

namespace {

using State = SystemTimedSkill::SkillState;

// Counts the reactor's calls on its EMP device and lets a test say, through fired, whether the
// countdown can still be called off.
class CountdownDevice : public engine::Component, public ReactorEMPDevice {
public:
    void ActivateEMP() override { ++activated; }
    void CancelEMP() override { ++cancelled; }
    bool CanCancelEMP() const override { return !fired; }
    int activated = 0, cancelled = 0;
    bool fired = false;
};

// A ship with its engineer and defence stations and a crew member for each, and its reactor over
// three systems of three with six units and an EMP device.
class ReactorSkills : public ::testing::Test {
protected:
    ReactorSkills() {
        engine::GameObject* ship = world.runtime.CreateGameObject("Ship", world.scene);
        auto* systems = ship->AddComponent<ShipSystems>();
        auto* stations = world.Make<ShipStations>("Stations", ship);
        systems->m_stations = stations;
        engineer = world.Make<EngineerStation>("Engineering", ship);
        engineer->m_boost2 = &boost2;
        engineer->m_boost3 = &boost3;
        security = world.Make<DefenseStation>("Security", ship);
        stations->m_engineerStation = engineer;
        stations->m_defenceStation = security;
        // The crew are made but not seated, so a test begins with both stations empty and chooses
        // who sits down.
        engineerCrew = world.MakeCharacter("EngineerCrew");
        securityCrew = world.MakeCharacter("SecurityCrew");

        reactor = world.Make<ShipReactor>("Reactor", ship);
        emp = reactor->GetGameObject().AddComponent<CountdownDevice>();
        reactor->m_emp = emp;
        for (int i = 0; i < 3; ++i) {
            auto* system = world.Make<ReactorDrivenSystem>("System", ship);
            system->m_maxPowerUnits = 3;
            reactor->m_allSystems.emplace_back(system);
        }
        reactor->m_powerUnitsWithoutUpgrade = 6;
        // Start deals the units and wires the skills, so the stations, the device, the systems and
        // the unit count are set before it. Six units in nine places leave none free.
        reactor->Start();
        // Half a second is exact in binary, so ticks add up without rounding: three make 1.5 s.
        world.runtime.GetTime().deltaTime = 0.5;
    }
    size_t Units() const { return reactor->GetAllPowerUnits().size(); }

    station_test::World world;
    ShipInteriorTestServices services;
    ComparableAsset boost2, boost3, overdriveAbility;
    EngineerStation* engineer = nullptr;
    DefenseStation* security = nullptr;
    ship_test::TestUser* engineerCrew = nullptr;
    ship_test::TestUser* securityCrew = nullptr;
    ShipReactor* reactor = nullptr;
    CountdownDevice* emp = nullptr;
};

TEST_F(ReactorSkills, BoostAddsTheEngineersLevelAndEndsWhenTheEngineerGetsUp) {
    world.crew->Give(engineerCrew, boost2);
    engineer->SetImmediateInStation(engineerCrew);
    // The units are added within this call, at the level of whoever is seated, so the ability and
    // the seat come first: 6 units plus level 3 make 9.
    reactor->GetBoostSkill().StartSkill(10.0f, 5.0f, nullptr);
    EXPECT_EQ(Units(), 9u) << "the second boost ability gives level 3";
    reactor->Tick();
    EXPECT_EQ(reactor->GetBoostSkill().GetCurrentState(), State::Running);
    EXPECT_TRUE(engineer->m_isSkillActive) << "the station shows its skill running";

    engineer->FinishLeavingStation(engineerCrew);
    // The tick after the engineer leaves ends the boost long before its 10 s are over. The skill
    // goes to Recharging, not Ready, so a boost cut short must still be waited out.
    reactor->Tick();
    EXPECT_EQ(reactor->GetBoostSkill().GetCurrentState(), State::Recharging);
    EXPECT_EQ(Units(), 6u);
}

TEST_F(ReactorSkills, AnEngineerWithoutBoostAbilitiesBoostsAtTheBaseLevel) {
    engineer->SetImmediateInStation(engineerCrew);
    // This engineer holds no boost ability, so c_baseBoostLevel applies: 6 + 2 = 8.
    reactor->GetBoostSkill().StartSkill(10.0f, 5.0f, nullptr);
    EXPECT_EQ(Units(), 6u + ShipReactor::c_baseBoostLevel);
}

TEST_F(ReactorSkills, OverdriveRunsItsTimeThenRechargesAndTheEngineerSaysSo) {
    world.crew->Give(engineerCrew, overdriveAbility);
    engineer->SetImmediateInStation(engineerCrew);
    // Overdrive adds 2 units to the 6. Its 1.2 s outlast two ticks (1.0 s) and end in the third
    // (1.5 s).
    reactor->GetOverdriveSkill().StartSkill(1.2f, 1.0f, station_test::AbilityKey(overdriveAbility));
    EXPECT_EQ(Units(), 8u);
    reactor->Tick();
    reactor->Tick();
    EXPECT_EQ(Units(), 8u) << "still running after 1 s of its 1.2";
    reactor->Tick();
    EXPECT_EQ(reactor->GetOverdriveSkill().GetCurrentState(), State::Recharging);
    EXPECT_EQ(Units(), 6u);
    EXPECT_EQ(world.crew->Count(StationSpeechLine::SkillReady), 0);
    // Three ticks cover 1.5 s, more than the 1.0 s recharge; the station's highlight needs the
    // extra frame because it lags behind the skill.
    for (int i = 0; i < 3; ++i) reactor->Tick();
    EXPECT_FALSE(engineer->m_isSkillActive) << "the highlight follows on the next frame";
    EXPECT_EQ(reactor->GetOverdriveSkill().GetCurrentState(), State::Ready);
    EXPECT_EQ(world.crew->Count(StationSpeechLine::SkillReady), 1);
}

struct EMPCase {
    const char* name;
    bool officerSeated;
    bool countdownFired;
    State expected;
};
class ReactorEMP : public ReactorSkills, public ::testing::WithParamInterface<EMPCase> {};

TEST_P(ReactorEMP, AnEMPIsCalledOffWhenTheDefenceOfficerLeavesUnlessItHasFired) {
    security->SetImmediateInStation(securityCrew);
    // An assertion that stops the test, because the next statement calls the callback and it must
    // be set.
    ASSERT_TRUE(security->m_isReactorEmpSkillRunning);
    EXPECT_FALSE(security->m_isReactorEmpSkillRunning());
    reactor->GetEMPSkill().StartSkill(5.0f, 5.0f, nullptr);
    EXPECT_EQ(emp->activated, 1);
    EXPECT_TRUE(security->m_isReactorEmpSkillRunning()) << "the defence station lights up for it";
    // Set after the skill has started and before the tick that decides whether to cancel it.
    emp->fired = GetParam().countdownFired;
    if (!GetParam().officerSeated) security->FinishLeavingStation(securityCrew);
    reactor->Tick();
    EXPECT_EQ(reactor->GetEMPSkill().GetCurrentState(), GetParam().expected);
    EXPECT_EQ(emp->cancelled, GetParam().expected == State::Recharging ? 1 : 0);
}

// In the third case the seat is empty but CanCancelEMP answers false, so the tick leaves the skill
// Running and cancelled stays 0.
INSTANTIATE_TEST_SUITE_P(Cases, ReactorEMP,
                         ::testing::Values(EMPCase{"OfficerStays", true, false, State::Running},
                                           EMPCase{"OfficerLeaves", false, false, State::Recharging},
                                           EMPCase{"OfficerLeavesAfterItFired", false, true, State::Running}),
                         [](const auto& info) { return std::string(info.param.name); });

// The shipped ship: its engineer station tells the reactor the boost level of the engineer seated
// there and calls the boost off when the engineer gets up; its defence station sees the EMP skill.
TEST(ReactorSkillsAboard, TheShippedStationsWorkTheReactorsSkills) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    ShipInteriorTestServices services;
    runtime.CreateGameObject("UpdateList")->AddComponent<UpdateList>();
    auto* crew = runtime.CreateGameObject("Crew")->AddComponent<station_test::FakeCrew>();
    engine::GameObject* copy = content.Instantiate(*content.Load<engine::Template>("templates/ship/PlayerShip01.json"));
    copy->SetActive(true);
    constexpr double dt = 1.0 / 30;
    // The reactor wires its skills when it starts, so one step runs before the wiring is checked.
    runtime.Step(dt);
    ShipSystems* ship = copy->GetComponent<ShipSystems>();
    ShipReactor* reactor = ship->m_reactor.Get();
    auto* engineering = dynamic_cast<EngineerStation*>(ship->GetShipStations()->GetEngineerStation());
    auto* defence = dynamic_cast<DefenseStation*>(ship->GetShipStations()->GetSecurityStation());
    ASSERT_TRUE(reactor && engineering && defence && engineering->m_boost3);
    ASSERT_TRUE(defence->m_isReactorEmpSkillRunning) << "wired when the reactor starts";

    auto* engineer = runtime.CreateGameObject("Engineer")->AddComponent<ship_test::TestUser>();
    crew->Give(engineer, *engineering->m_boost3);
    engineering->SetImmediateInStation(engineer);
    // The shipped ship's unit count comes from its data, so it is read here and the checks below
    // compare against it.
    const size_t units = reactor->GetAllPowerUnits().size();
    // With 30 s to run and steps of a thirtieth of a second, the boost cannot expire by itself;
    // only the engineer's leaving can end it.
    reactor->GetBoostSkill().StartSkill(30.0f, 10.0f, nullptr);
    EXPECT_EQ(reactor->GetAllPowerUnits().size(), units + 4) << "the third boost ability gives level 4";
    runtime.Step(dt);
    EXPECT_EQ(reactor->GetBoostSkill().GetCurrentState(), State::Running);

    engineering->FinishLeavingStation(engineer);
    runtime.Step(dt);
    EXPECT_EQ(reactor->GetBoostSkill().GetCurrentState(), State::Recharging);
    EXPECT_EQ(reactor->GetAllPowerUnits().size(), units);
}

}  // namespace
