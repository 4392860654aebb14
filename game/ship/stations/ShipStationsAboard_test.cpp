// The shipped player ship's crew stations run headless: each standalone station of the registry
// has its own component, wired to the ship's reactor, shields and flight parts.
#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/comms/CommsStation.h"
#include "game/ship/stations/DefenseStation.h"
#include "game/ship/reactor/EMPController.h"
#include "game/ship/stations/EngineerStation.h"
#include "game/ship/stations/IShipTurretWeapon.h"
#include "game/ship/stations/PilotStation.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/testing/StationTestWorld.h"
#include "game/ship/stations/WeaponStation.h"

namespace {

using State = SystemTimedSkill::SkillState;

// Builds the real ship from its content template and steps the whole runtime, so these tests cover
// the wiring in the content as well as the code. The crew services are still a fake, which is how
// spoken lines can be counted.
class ShipStationsAboard : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.SetContent(&content);
        // The update list and the fake crew are created before the ship, so they already exist
        // when its components wake and start.
        runtime.CreateGameObject("UpdateList")->AddComponent<UpdateList>();
        crew = runtime.CreateGameObject("Crew")->AddComponent<station_test::FakeCrew>();
        auto* shipTemplate = content.Load<engine::Template>("templates/ship/PlayerShip01.json");
        ASSERT_NE(shipTemplate, nullptr);
        engine::GameObject* copy = content.Instantiate(*shipTemplate);
        copy->SetActive(true);
        ship = copy->GetComponent<ShipSystems>();
        // The registry builds its lists in Start, so one frame has to pass before a test can use
        // them.
        runtime.Step(dt);
        stations = ship->GetShipStations();
        ASSERT_NE(stations, nullptr);
    }
    ship_test::TestUser* Seat(Station* station) {
        auto* user = runtime.CreateGameObject("Crewman")->AddComponent<ship_test::TestUser>();
        // Skips the contract and the sit-down: the user counts as fully seated when this returns,
        // so no frames are needed before a skill can rely on the occupant.
        station->SetImmediateInStation(user);
        return user;
    }
    void Run(double seconds) {
        // Runs whole frames while the elapsed time is below the limit. Run(dt) is therefore
        // exactly one frame, and Run(1.5) is about 45.
        for (double t = 0.0; t < seconds; t += dt) runtime.Step(dt);
    }

    static constexpr double dt = 1.0 / 30;
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    ShipInteriorTestServices services;
    station_test::FakeCrew* crew = nullptr;
    ShipSystems* ship = nullptr;
    ShipStations* stations = nullptr;
};

TEST_F(ShipStationsAboard, EachStandaloneCrewStationHasItsOwnComponent) {
    // The getters return the base Station, so the casts are what prove that the content uses the
    // specialised component. A plain Station in the same place would give null.
    EXPECT_NE(dynamic_cast<PilotStation*>(stations->GetPilotStation()), nullptr);
    EXPECT_NE(dynamic_cast<DefenseStation*>(stations->GetSecurityStation()), nullptr);
    EXPECT_NE(dynamic_cast<EngineerStation*>(stations->GetEngineerStation()), nullptr);
    auto* comms = dynamic_cast<CommsStation*>(stations->GetCommsStation());
    ASSERT_NE(comms, nullptr);
    EXPECT_NE(comms->m_hackSpeedSkill, nullptr);
    EXPECT_TRUE(comms->m_canBeDisabledByHack);
    for (Station* s : {stations->GetFrontWeaponStation(), stations->GetRearWeaponStation(),
                       stations->GetLeftWeaponStation(), stations->GetRightWeaponStation()}) {
        auto* weapon = dynamic_cast<WeaponStation*>(s);
        ASSERT_NE(weapon, nullptr);
        // The turret handle being set is not enough; the object behind it must also implement the
        // weapon interface the station drives.
        EXPECT_NE(dynamic_cast<IShipTurretWeapon*>(weapon->m_shipTurret.Get()), nullptr);
        EXPECT_TRUE(weapon->m_canBeDisabledByHack);
    }
}

TEST_F(ShipStationsAboard, TheDefenceStationDrivesTheShipsOwnShields) {
    auto* defence = dynamic_cast<DefenseStation*>(stations->GetSecurityStation());
    ASSERT_NE(defence, nullptr);
    ship_test::TestUser* officer = Seat(defence);
    ShipShieldDamageable* front = ship->GetShieldSection(0);
    EXPECT_FALSE(defence->GetReplenishSkillTimer().CanStart()) << "every section is full";
    // Damaging the front section alone turns the same CanStart call from false to true, so one
    // section below full health is enough to allow the skill.
    front->OnDamageTaken(DamageInformation{}, 500.0f, {}, {}, true);
    ASSERT_TRUE(defence->GetReplenishSkillTimer().CanStart());
    // The run times are chosen around the 1.5 seconds stepped below: the replenish skill, at 1
    // second, has finished by then and the front section is full again, while the overdrive, at 10
    // seconds, is still active on all four sections.
    defence->GetReplenishSkillTimer().StartSkill(1.0f, 30.0f, nullptr);
    defence->GetOverdriveSkillTimer().StartSkill(10.0f, 30.0f, nullptr);
    Run(1.5);
    EXPECT_FLOAT_EQ(front->GetNormalisedHealth(), 1.0f);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(ship->GetShieldSection(i)->IsOverdriveActive());

    defence->StartLeavingStation(officer);
    // One frame after the officer starts to leave, the overdrive has used only about 1.5 of its 10
    // seconds, so its end comes from the empty seat and not from the timer.
    Run(dt);
    EXPECT_EQ(defence->GetOverdriveSkillTimer().GetCurrentState(), State::Recharging);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(ship->GetShieldSection(i)->IsOverdriveActive());
}

TEST_F(ShipStationsAboard, TheEngineerStationStartsTheShipsReactorSelfDestruct) {
    auto* engineer = dynamic_cast<EngineerStation*>(stations->GetEngineerStation());
    ASSERT_NE(engineer, nullptr);
    Seat(engineer);
    // Nothing has changed the boost before this point, so 2 is the level the ship starts with.
    EXPECT_EQ(engineer->GetCurrentBoostLevel(), 2);
    engineer->InitiateSelfDestructSequence();
    // No frame is stepped after the call: both the critical state and the spoken line have to come
    // from InitiateSelfDestructSequence itself.
    EXPECT_EQ(ship->GetShipReactor()->GetHealthStatus()->GetCurrentState(),
              ShipSystemHealthReactor::CurrentState::Critical);
    EXPECT_EQ(crew->Count(StationSpeechLine::SelfDestructInitiated), 1);
}

TEST_F(ShipStationsAboard, TheReactorsEMPSkillRunsTheShipsEMPDeviceAndItsCancelCallsItOff) {
    Seat(stations->GetSecurityStation());
    auto* emp = ship->GetGameObject().GetComponentInChildren<EMPController>();
    ASSERT_NE(emp, nullptr);
    SystemTimedSkill& skill = ship->GetShipReactor()->GetEMPSkill();
    skill.StartSkill(10.0f, 5.0f, nullptr);
    // The device is checked a frame after the skill changes, both here and after the cancel. With
    // 10 seconds to run, a single frame leaves the countdown far from its end, so it can still be
    // called off.
    runtime.Step(dt);
    EXPECT_TRUE(emp->IsRunning());
    EXPECT_TRUE(emp->CanCancelEMP()) << "still counting down";
    skill.CancelSkill();
    runtime.Step(dt);
    EXPECT_FALSE(emp->IsRunning());
}

TEST_F(ShipStationsAboard, APilotsInspirationRechargesASkillOfAnotherStationAboard) {
    auto* pilot = dynamic_cast<PilotStation*>(stations->GetPilotStation());
    auto* defence = dynamic_cast<DefenseStation*>(stations->GetSecurityStation());
    ASSERT_NE(pilot, nullptr);
    ASSERT_NE(defence, nullptr);
    defence->GetOverdriveSkillTimer().StartSkill(1.0f, 60.0f, nullptr);
    // Cancelling at once leaves the overdrive with a 60 second recharge, and no frame is stepped
    // afterwards, so only the pilot's call can make it Ready.
    defence->GetOverdriveSkillTimer().CancelSkill();
    // The draw is truly random here, but the overdrive is the one skill recharging, so the outcome
    // is fixed. The second call returns false because that candidate has been used up.
    EXPECT_TRUE(pilot->RechargeRandomSkill());
    EXPECT_EQ(defence->GetOverdriveSkillTimer().GetCurrentState(), State::Ready);
    EXPECT_FALSE(pilot->RechargeRandomSkill());
}

TEST_F(ShipStationsAboard, ASeatedGunnerWithNothingToAimAtKeepsTheTurretAtRest) {
    auto* gun = dynamic_cast<WeaponStation*>(stations->GetFrontWeaponStation());
    ASSERT_NE(gun, nullptr);
    Seat(gun);
    // Two seconds, about 60 frames, give the aim time to drift if the station were to move it
    // without a target. The angles must still be zero, and a gun at rest must not hold the gunner
    // in the seat.
    Run(2.0);
    EXPECT_FLOAT_EQ(gun->GetGunnery().m_aim.m_angleX, 0.0f);
    EXPECT_FLOAT_EQ(gun->GetGunnery().m_aim.m_angleY, 0.0f);
    EXPECT_FALSE(gun->GetGunnery().IsFiring());
    EXPECT_TRUE(gun->IsStationReadyForExit());
}

}  // namespace
