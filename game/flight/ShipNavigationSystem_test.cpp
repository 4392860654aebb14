/*
 * Checks how the piloting modes act on the navigation system and the ship's motion control, using
 * real objects without an instruction runner. With no queue to inspect, the tagged-option flag
 * stands in for a waypoint and the clear count shows that navigation was cleared. Two counters
 * record the skill cancellations that the modes ask for through their callbacks.
 */
#include "game/flight/ShipNavigationSystem.h"

#include <gtest/gtest.h>

#include "game/flight/PlayerShipMotionControl.h"
#include "game/ship/stations/PilotStationModes.h"

namespace {

using Mode = PilotStationModes::PilotingMode;

class PilotModesTest : public ::testing::Test {
protected:
    void SetUp() override {
        flight.m_currentShipState = CurrentShipState::NormalFlight;
        modes.m_cancelAggressiveSkill = [this] { ++aggressiveCancels; };
        modes.m_cancelDefensiveSkill = [this] { ++defensiveCancels; };
    }
    PlayerShipMotionControl flight;
    ShipNavigationSystem navigation;
    // Takes the addresses of the two members above, so it has to stay declared after them.
    PilotStationModes modes{&flight, &navigation};
    int aggressiveCancels = 0, defensiveCancels = 0;
};

TEST_F(PilotModesTest, CombatModesDropTheChargeCancelTheOtherAndSetTheIdleMode) {
    flight.m_hyperspaceState = HyperspaceState::Charging;
    navigation.m_hasTaggedOption = true;
    // The tagged option outranks the idle mode, which is still Standard here.
    EXPECT_EQ(modes.GetPilotingMode(true), Mode::Waypoint);
    modes.StartDefensive();
    EXPECT_EQ(flight.m_hyperspaceState, HyperspaceState::Off);
    EXPECT_EQ(aggressiveCancels, 1);
    // ClearAll also dropped the tagged flag, which is why the mode below reads Defensive and no
    // longer Waypoint.
    EXPECT_EQ(navigation.m_clearCount, 1);
    EXPECT_EQ(modes.GetPilotingMode(true), Mode::Defensive);
    EXPECT_EQ(modes.GetPilotingMode(false), Mode::None);

    // A jump already under way is not the pilot's to cancel.
    flight.m_hyperspaceState = HyperspaceState::Jumping;
    modes.StartAggressive();
    EXPECT_EQ(flight.m_hyperspaceState, HyperspaceState::Jumping);
    EXPECT_EQ(defensiveCancels, 1);
    EXPECT_EQ(modes.GetPilotingMode(true), Mode::Aggressive);

    modes.CancelWaypoint();
    // Both skills are cancelled whichever mode was active, so each counter goes from 1 to 2.
    EXPECT_EQ(aggressiveCancels, 2);
    EXPECT_EQ(defensiveCancels, 2);
    EXPECT_EQ(modes.GetPilotingMode(true), Mode::Standard);
}

// The first argument covers Aggressive and the second Defensive: (true, false) keeps Aggressive
// but sends Defensive back to Standard.
TEST_F(PilotModesTest, APilotWithoutTheAbilityCannotKeepTheMode) {
    navigation.SetIdleMode(ShipIdleMode::Aggressive);
    modes.EnforceIdleModeAbilities(true, false);
    EXPECT_EQ(navigation.GetIdleMode(), ShipIdleMode::Aggressive);
    modes.EnforceIdleModeAbilities(false, true);
    EXPECT_EQ(navigation.GetIdleMode(), ShipIdleMode::Standard);
    navigation.SetIdleMode(ShipIdleMode::Defensive);
    modes.EnforceIdleModeAbilities(true, false);
    EXPECT_EQ(navigation.GetIdleMode(), ShipIdleMode::Standard);
}

}  // namespace
