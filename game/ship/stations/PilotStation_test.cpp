/*
 * Exercises the pilot station's timed skills in a small hand-built world. SetUp wires the station
 * to fake flight, navigation and crew parts, adds a defence station as a neighbour and seats a
 * pilot. A test then sets the state of those fakes, starts a skill or calls the inspirational act
 * directly, and steps time with DoUpdate. The results are read back from the skill states and from
 * what the fakes recorded. Time moves for the station just by the amounts passed to DoUpdate, so
 * the tests can count seconds exactly.
 */
#include "game/ship/stations/PilotStation.h"

#include <gtest/gtest.h>

#include "game/ship/stations/DefenseStation.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/testing/StationTestWorld.h"

namespace {

using State = SystemTimedSkill::SkillState;

class PilotStationTest : public ::testing::Test {
protected:
    void SetUp() override {
        pilotStation = world.Make<PilotStation>("Pilot");
        pilotStation->m_motionController = world.flight;
        pilotStation->m_navigationSystem = world.navigation;
        pilotStation->m_aggressiveCombat = &aggressive;
        pilotStation->m_defensiveCombat = &defensive;
        // Replaces the random draw with pick, so a test decides the outcome. A pick at or beyond
        // count becomes 0: with pick = 1, a draw between two choices gives index 1 and a draw from
        // a single candidate gives index 0.
        pilotStation->m_randomIndex = [this](int count) { return pick < count ? pick : 0; };
        defence = world.Make<DefenseStation>("Security");
        stations = world.Make<ShipStations>("Stations");
        stations->m_pilotStation = pilotStation;
        stations->m_defenceStation = defence;
        // Start copies the station handles into the registry's lists, so both stations have to be
        // assigned before this call; one assigned later would be missing from the lists.
        stations->Start();
        pilotStation->m_shipStations = stations;
        pilot = world.Seat(pilotStation, "Pilot");
    }
    // Makes the checks that StartSkill is not relied on to make. False can mean that the skill is
    // still running or recharging, or that its own condition refuses; the tests for refusal
    // therefore begin with a skill that is Ready.
    static bool Start(SystemTimedSkill& skill, float run, float recharge) {
        if (skill.GetCurrentState() != State::Ready || !skill.CanStart()) return false;
        skill.StartSkill(run, recharge, nullptr);
        return true;
    }

    station_test::World world;
    ShipInteriorTestServices services;
    ComparableAsset aggressive, defensive;
    PilotStation* pilotStation = nullptr;
    DefenseStation* defence = nullptr;
    ShipStations* stations = nullptr;
    ship_test::TestUser* pilot = nullptr;
    int pick = 0;
};

TEST_F(PilotStationTest, EvasiveIsRefusedOutsideNormalFlightAndEndsWhenTheShipLeavesIt) {
    // A refused start leaves the skill Ready, so the same skill can be tried in each state. Had
    // one pass started it, the later passes would be refused for the wrong reason.
    for (CurrentShipState s : {CurrentShipState::Landed, CurrentShipState::TakingOff, CurrentShipState::Stealth,
                               CurrentShipState::Landing}) {
        world.flight->m_state = s;
        EXPECT_FALSE(Start(pilotStation->GetEvasiveRecharge(), 5.0f, 20.0f)) << static_cast<int>(s);
    }
    world.flight->m_state = CurrentShipState::NormalFlight;
    // Normal flight is not enough by itself: a charging hyperdrive also refuses the skill. It is
    // switched off again below so that the next start can succeed.
    world.flight->m_hyperspace = HyperspaceState::Charging;
    EXPECT_FALSE(Start(pilotStation->GetEvasiveRecharge(), 5.0f, 20.0f));
    world.flight->m_hyperspace = HyperspaceState::Off;

    ASSERT_TRUE(Start(pilotStation->GetEvasiveRecharge(), 5.0f, 20.0f));
    EXPECT_EQ(world.flight->m_state, CurrentShipState::EvasiveMan);
    // A first update with nothing changed shows that the skill keeps running. By the second one
    // just 0.2 of its 5 seconds have passed, so the stop comes from the hyperspace request and not
    // from the timer.
    pilotStation->DoUpdate(0.1f);
    EXPECT_EQ(pilotStation->GetEvasiveRecharge().GetCurrentState(), State::Running);
    world.flight->m_hyperspace = HyperspaceState::ChargeRequested;
    pilotStation->DoUpdate(0.1f);
    EXPECT_EQ(pilotStation->GetEvasiveRecharge().GetCurrentState(), State::Recharging);
    EXPECT_EQ(world.flight->m_evasiveStops, 1);
    EXPECT_EQ(world.flight->m_state, CurrentShipState::NormalFlight);
}

TEST_F(PilotStationTest, InspirationActsOnTheNextUpdateThenEveryTenSecondsAndOnlySpeaksWhenNothingNeedsIt) {
    // A run of 25 seconds outlasts the 10.15 seconds stepped below, so the skill does not end
    // during the count.
    ASSERT_TRUE(Start(pilotStation->GetInspirationalRecharge(), 25.0f, 60.0f));
    EXPECT_EQ(world.crew->Count(StationSpeechLine::InspirationalSpeech), 0);
    pilotStation->DoUpdate(0.1f);
    EXPECT_EQ(world.crew->Count(StationSpeechLine::InspirationalSpeech), 1);
    // These 99 steps bring the time since the first speech to about 9.9 seconds, still short of
    // ten. The following 0.15 takes it to about 10.05, far enough past the mark that rounding in
    // the summed floats does not matter.
    for (int i = 0; i < 99; ++i) pilotStation->DoUpdate(0.1f);
    EXPECT_EQ(world.crew->Count(StationSpeechLine::InspirationalSpeech), 1);
    pilotStation->DoUpdate(0.15f);
    EXPECT_EQ(world.crew->Count(StationSpeechLine::InspirationalSpeech), 2);
    // Every crew member at full health and no station to recharge: speech only.
    EXPECT_TRUE(world.crew->m_heals.empty());
    EXPECT_EQ(world.crew->m_sittingActive > 0, true);
}

TEST_F(PilotStationTest, TheInspirationalActHealsAHurtCrewMemberOtherThanThePilot) {
    ship_test::TestUser* hurt = world.MakeCharacter("Hurt");
    ship_test::TestUser* down = world.MakeCharacter("Down");
    ship_test::TestUser* fine = world.MakeCharacter("Fine");
    // The hurt member is placed last on purpose. With pick = 0 the first candidate is taken, so
    // healing that member shows that the three before it were removed before the draw. The pilot
    // has the lowest health of those still up, 10 of 100, and is passed over for being the pilot.
    world.crew->m_crew = {pilot, fine, down, hurt};
    world.crew->m_health[pilot] = {true, 10.0f, 100.0f};
    world.crew->m_health[down] = {false, 0.0f, 100.0f};
    world.crew->m_health[hurt] = {true, 50.0f, 100.0f};
    pick = 0;
    pilotStation->DoInspirationalAct();
    ASSERT_EQ(world.crew->m_heals.size(), 1u);
    EXPECT_EQ(world.crew->m_heals[0].first, hurt);
    EXPECT_FLOAT_EQ(world.crew->m_heals[0].second, 40.0f);
}

TEST_F(PilotStationTest, DrawingOneRechargesAnotherStationsSkillInsteadOfHealing) {
    ship_test::TestUser* hurt = world.MakeCharacter("Hurt");
    world.crew->m_crew = {hurt};
    world.crew->m_health[hurt] = {true, 50.0f, 100.0f};
    world.flight->m_state = CurrentShipState::NormalFlight;
    // SetUp gives the defence station no flight part, so it is supplied here before the stealth
    // skill starts.
    defence->m_shipMotionControl = world.flight;
    // Starting and cancelling at once leaves a skill Recharging without stepping time. With 30
    // seconds to wait and no updates in this test, finding it Ready later can only be the work of
    // the act.
    defence->GetStealthSkillTimer().StartSkill(1.0f, 30.0f, nullptr);
    defence->GetStealthSkillTimer().CancelSkill();
    // The pilot's own recharging skill is not a candidate.
    pilotStation->GetFastChargeSkill().StartSkill(1.0f, 30.0f, nullptr);
    pilotStation->GetFastChargeSkill().CancelSkill();
    pick = 1;
    pilotStation->DoInspirationalAct();
    EXPECT_EQ(defence->GetStealthSkillTimer().GetCurrentState(), State::Ready);
    EXPECT_EQ(pilotStation->GetFastChargeSkill().GetCurrentState(), State::Recharging);
    EXPECT_TRUE(world.crew->m_heals.empty());
    // Nothing left to recharge: the act heals instead.
    pilotStation->DoInspirationalAct();
    EXPECT_EQ(world.crew->m_heals.size(), 1u);
}

TEST_F(PilotStationTest, WhenThePilotGetsUpOnlyTheCombatModesKeepRunning) {
    world.crew->Give(pilot, aggressive);
    // Each of the four skills has at least 5 seconds to run, so after the single 0.1 second update
    // below a skill found Recharging was ended by the pilot getting up and not by its timer.
    ASSERT_TRUE(Start(pilotStation->GetEvasiveRecharge(), 5.0f, 20.0f));
    ASSERT_TRUE(Start(pilotStation->GetInspirationalRecharge(), 25.0f, 60.0f));
    ASSERT_TRUE(Start(pilotStation->GetFastChargeSkill(), 5.0f, 20.0f));
    ASSERT_TRUE(Start(pilotStation->GetAggressiveRecharge(), 30.0f, 20.0f));
    EXPECT_TRUE(pilotStation->DidFastJump());
    // Leaving clears the seated flag, so GetOccupiedBy returns null from here on although the
    // pilot still holds the reservation.
    pilotStation->StartLeavingStation(pilot);
    pilotStation->DoUpdate(0.1f);
    EXPECT_EQ(pilotStation->GetEvasiveRecharge().GetCurrentState(), State::Recharging);
    EXPECT_EQ(pilotStation->GetInspirationalRecharge().GetCurrentState(), State::Recharging);
    EXPECT_EQ(pilotStation->GetFastChargeSkill().GetCurrentState(), State::Recharging);
    EXPECT_EQ(pilotStation->GetAggressiveRecharge().GetCurrentState(), State::Running);
    // The reported mode is None even while the aggressive skill is still running, so the mode
    // cannot be used to tell whether a combat skill is active.
    EXPECT_EQ(pilotStation->GetPilotingMode(), PilotStation::PilotingMode::None);
}

TEST_F(PilotStationTest, CombatModesDropTheChargeCancelEachOtherAndNeedThePilotsAbility) {
    world.crew->Give(pilot, aggressive);
    world.flight->m_hyperspace = HyperspaceState::Charged;
    // The pilot has been given just the aggressive ability, yet the defensive skill starts: the
    // ability is not a condition of starting. It counts during the update, as the idle mode check
    // further down shows.
    ASSERT_TRUE(Start(pilotStation->GetDefensiveRecharge(), 30.0f, 20.0f));
    EXPECT_EQ(world.flight->m_hyperspace, HyperspaceState::Off);
    EXPECT_EQ(world.navigation->m_mode, ShipIdleMode::Defensive);
    // The defensive skill is cancelled inside this start, before any update, so the two combat
    // modes do not overlap for even a frame.
    ASSERT_TRUE(Start(pilotStation->GetAggressiveRecharge(), 30.0f, 20.0f));
    EXPECT_EQ(pilotStation->GetDefensiveRecharge().GetCurrentState(), State::Recharging);
    EXPECT_EQ(world.navigation->m_mode, ShipIdleMode::Aggressive);
    EXPECT_EQ(world.navigation->m_clears, 2);
    pilotStation->DoUpdate(0.1f);
    EXPECT_EQ(pilotStation->GetPilotingMode(), PilotStation::PilotingMode::Aggressive);

    // Without the defensive ability the pilot cannot keep the defensive idle mode.
    world.navigation->m_mode = ShipIdleMode::Defensive;
    pilotStation->DoUpdate(0.1f);
    EXPECT_EQ(world.navigation->m_mode, ShipIdleMode::Standard);

    // Tagging a waypoint cancels a running combat mode.
    world.navigation->m_tagged = true;
    pilotStation->DoUpdate(0.1f);
    EXPECT_EQ(pilotStation->GetAggressiveRecharge().GetCurrentState(), State::Recharging);
    EXPECT_EQ(pilotStation->GetPilotingMode(), PilotStation::PilotingMode::Waypoint);
}

}  // namespace
