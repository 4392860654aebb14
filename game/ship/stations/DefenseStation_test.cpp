/*
 * Runs the whole station with real timers and shields against a fake flight, crew and radiation
 * source. Tests start skills through the fixture's Start and move time with DoUpdate, so run
 * lengths are counted in exact steps. The effects are then read from the flight, the shields, the
 * recharger and the crew's records, and not just from the timers.
 */
#include "game/ship/stations/DefenseStation.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/ship/rooms/IShipRadiationSource.h"
#include "game/ship/stations/IShipTurretWeapon.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/testing/StationTestWorld.h"

namespace {

using State = SystemTimedSkill::SkillState;

// Records the damage switch alone; strength and radius play no part in these tests.
class FakeRadiation : public engine::Component, public IShipRadiationSource {
public:
    void SetDamageEnabled(bool enabled) override { m_enabled = enabled; }
    void SetStrength(float) override {}
    void SetRadius(float) override {}
    bool m_enabled = false;
};

class DefenseStationTest : public ::testing::Test {
protected:
    void SetUp() override {
        station = world.Make<DefenseStation>("Security");
        // The station holds this as a plain component and casts it to the flight interface when it
        // needs it.
        station->m_shipMotionControl = world.flight;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* object = world.runtime.CreateGameObject("Shield", world.scene);
            object->AddComponent<engine::BoxCollider>();
            auto* policy = object->AddComponent<ShipShieldRechargeManualSet>();
            shields[i] = object->AddComponent<ShipShieldDamageable>();
            shields[i]->m_rechargeInfo = policy;
            // Keeps a 400 hit at 400, whatever the difficulty.
            shields[i]->m_useDifficultyScaling = false;
            station->m_shields.push_back(shields[i]);
        }
        generator = world.Make<ShipSystemHealth>("ShieldGenerator");
        generator->m_currentHealth = 100.0f;
        station->m_shieldGeneratorHealth = generator;
        recharger = world.Make<ShipShieldRechargeReactorPower>("Recharger");
        station->m_shieldRecharger = recharger;
        radiation = world.Make<FakeRadiation>("Radiation");
        station->m_radiationSource = radiation;
        world.runtime.GetTime().deltaTime = 0.1f;
        world.runtime.Step(0.1f);
        // An officer has to be seated, because DoUpdate cancels every running skill when the seat
        // is empty.
        officer = world.Seat(station, "Officer");
    }
    // Starts a skill as the panel's button does: only from Ready, and only when it may start.
    static bool Start(SystemTimedSkill& skill, float run, float recharge, const CrewSkillAbilityBool* from = nullptr) {
        // StartSkill is reached only after both checks, so a false result means the skill was
        // refused and no effect was switched on.
        if (skill.GetCurrentState() != State::Ready || !skill.CanStart()) return false;
        skill.StartSkill(run, recharge, from);
        return true;
    }

    station_test::World world;
    ShipInteriorTestServices services;
    DefenseStation* station = nullptr;
    ShipShieldDamageable* shields[2] = {};
    ShipSystemHealth* generator = nullptr;
    ShipShieldRechargeReactorPower* recharger = nullptr;
    FakeRadiation* radiation = nullptr;
    ship_test::TestUser* officer = nullptr;
};

TEST_F(DefenseStationTest, StealthStartsOnlyInNormalFlightAndEndsWhenTheFlightLeavesStealth) {
    // The skill is Ready throughout this loop, so each refusal comes from the flight state.
    for (CurrentShipState s : {CurrentShipState::Landed, CurrentShipState::TakingOff, CurrentShipState::EvasiveMan,
                               CurrentShipState::Landing}) {
        world.flight->m_state = s;
        EXPECT_FALSE(Start(station->GetStealthSkillTimer(), 10.0f, 30.0f)) << static_cast<int>(s);
    }
    world.flight->m_state = CurrentShipState::NormalFlight;
    ASSERT_TRUE(Start(station->GetStealthSkillTimer(), 10.0f, 30.0f));
    // The start event switches the flight at once, with no update in between; the update below
    // would otherwise cancel the skill.
    EXPECT_EQ(world.flight->m_state, CurrentShipState::Stealth);
    EXPECT_EQ(world.crew->m_alerts.count(&station->GetStealthModeAlert()), 1u);
    EXPECT_EQ(station->GetStealthModeAlert().m_priority, 100);

    // 2 s of the 10 s run pass, leaving 8 s and a progress of 8 / 10 = 0.8, so the progress counts
    // down.
    station->DoUpdate(2.0f);
    EXPECT_FLOAT_EQ(station->GetStealthModeAlert().m_timeRemaining, 8.0f);
    EXPECT_FLOAT_EQ(station->GetStealthModeAlert().m_progress, 0.8f);
    EXPECT_GT(world.crew->m_sittingActive, 0);

    // The flight controller ends stealth on its own: the skill is cancelled and recharges.
    world.flight->m_state = CurrentShipState::NormalFlight;
    // The timer still had about 8 s to run, so the change to Recharging comes from the cancel and
    // not from a finished run.
    station->DoUpdate(0.1f);
    EXPECT_EQ(station->GetStealthSkillTimer().GetCurrentState(), State::Recharging);
    EXPECT_TRUE(world.crew->m_alerts.empty());
}

TEST_F(DefenseStationTest, ReplenishIsRefusedWhenFullAndRefillsOnlyWhenItsRunEnds) {
    // Both sections are full, so there is nothing to refill.
    EXPECT_FALSE(Start(station->GetReplenishSkillTimer(), 3.0f, 30.0f));
    shields[0]->OnDamageTaken(DamageInformation{}, 400.0f, {}, {}, true);
    ASSERT_TRUE(Start(station->GetReplenishSkillTimer(), 3.0f, 30.0f));
    // 1 s of the 3 s run is left, and the section must still be damaged.
    station->DoUpdate(2.0f);
    EXPECT_LT(shields[0]->GetNormalisedHealth(), 1.0f);
    // 2 + 1.5 = 3.5 s passes the end of the run, and the finish refills the section within this
    // update.
    station->DoUpdate(1.5f);
    EXPECT_FLOAT_EQ(shields[0]->GetNormalisedHealth(), 1.0f);

    // A generator destroyed during the run makes the finish do nothing.
    station->GetReplenishSkillTimer().SkipRecharge();
    // The other section is hit this time; without damage the start would be refused.
    shields[1]->OnDamageTaken(DamageInformation{}, 400.0f, {}, {}, true);
    ASSERT_TRUE(Start(station->GetReplenishSkillTimer(), 3.0f, 30.0f));
    // Destroyed after the start, so the start condition has already passed and the check at the
    // finish is what holds the refill back.
    generator->m_currentHealth = 0.0f;
    station->DoUpdate(3.5f);
    EXPECT_LT(shields[1]->GetNormalisedHealth(), 1.0f);
}

// Both skills have far more than 0.2 s left, so the end seen here can come only from the cancel.
// Each effect is checked on and then off, because a timer that stopped without its cancel event
// would leave the sections in overdrive and the radiation on.
TEST_F(DefenseStationTest, OfficerGettingUpCancelsOverdriveAndBackupPowerAndUndoesThemAtOnce) {
    ASSERT_TRUE(Start(station->GetOverdriveSkillTimer(), 10.0f, 30.0f));
    ASSERT_TRUE(Start(station->GetBackupPowerSkillTimer(), 10.0f, 30.0f));
    EXPECT_TRUE(shields[0]->IsOverdriveActive());
    EXPECT_TRUE(radiation->m_enabled);
    EXPECT_TRUE(recharger->IsBackupPowerOn());
    // An update with the officer seated must leave the skills running.
    station->DoUpdate(0.1f);
    EXPECT_TRUE(shields[1]->IsOverdriveActive());

    station->StartLeavingStation(officer);
    // One update after the officer starts to leave is enough; the effects do not wait for the run
    // to end.
    station->DoUpdate(0.1f);
    EXPECT_EQ(station->GetOverdriveSkillTimer().GetCurrentState(), State::Recharging);
    EXPECT_EQ(station->GetBackupPowerSkillTimer().GetCurrentState(), State::Recharging);
    EXPECT_FALSE(shields[0]->IsOverdriveActive());
    EXPECT_FALSE(shields[1]->IsOverdriveActive());
    EXPECT_FALSE(radiation->m_enabled);
    EXPECT_FALSE(recharger->IsBackupPowerOn());
}

TEST_F(DefenseStationTest, HackCancelsRunningSkillsWhileTheOfficerStays) {
    // Allows the hack to disable this station before it is applied below.
    station->m_canBeDisabledByHack = true;
    ASSERT_TRUE(Start(station->GetStealthSkillTimer(), 10.0f, 30.0f));
    station->SetDisabledByHack();
    station->DoUpdate(0.1f);
    EXPECT_EQ(station->GetStealthSkillTimer().GetCurrentState(), State::Recharging);
    // Cancelling stealth also takes the flight out of it, back to normal flight.
    EXPECT_EQ(world.flight->m_state, CurrentShipState::NormalFlight);
}

// Recharges two skills one after the other, where the officer holds the ability for stealth but
// not for overdrive, so the spoken line must depend on the ability that started the skill.
TEST_F(DefenseStationTest, RechargeSkillFinishesARechargingSkillAndTheOfficerWithTheAbilitySaysSo) {
    ComparableAsset stealth, overdrive;
    world.crew->Give(officer, stealth);
    EXPECT_FALSE(station->CanRechargeSkill());
    ASSERT_TRUE(Start(station->GetStealthSkillTimer(), 0.5f, 30.0f, station_test::AbilityKey(stealth)));
    ASSERT_TRUE(Start(station->GetOverdriveSkillTimer(), 0.5f, 30.0f, station_test::AbilityKey(overdrive)));
    // 1 s outlasts both 0.5 s runs and is far short of the 30 s recharge, so both skills are now
    // recharging.
    station->DoUpdate(1.0f);
    ASSERT_TRUE(station->CanRechargeSkill());

    // Recharging in pick order: stealth, replenish, backup power, overdrive; pick the last.
    station->m_randomIndex = [](int count) { return count - 1; };
    // Two skills are recharging, so the pick is index 1, which is overdrive; replenish and backup
    // power are Ready and take no place in the list.
    station->RechargeSkill();
    EXPECT_EQ(station->GetOverdriveSkillTimer().GetCurrentState(), State::Ready);
    EXPECT_EQ(station->GetStealthSkillTimer().GetCurrentState(), State::Recharging);
    EXPECT_EQ(world.crew->Count(StationSpeechLine::SkillReady), 0) << "the officer lacks overdrive";

    // Stealth alone is left, so the count is 1 and the same picker returns index 0.
    station->RechargeSkill();
    EXPECT_FALSE(station->CanRechargeSkill());
    // One line in total: stealth's recharge was announced and overdrive's stayed silent.
    ASSERT_EQ(world.crew->Count(StationSpeechLine::SkillReady), 1);
    EXPECT_EQ(world.crew->m_lines[0].speaker, officer);
    EXPECT_EQ(world.crew->m_lines[0].texts, std::vector<std::string>{"Title"});
}

}  // namespace
