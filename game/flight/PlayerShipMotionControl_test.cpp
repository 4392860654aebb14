/*
 * Checks when the ship may enter evasive and stealth flight and how each mode ends. The tests run
 * on a bare PlayerShipMotionControl with no pilot, motion model or other parts attached, and write
 * the flight and hyperspace states straight into its public fields. The evasive and stealth
 * helpers then act on the controller through a pointer, and the outcome is read back from
 * m_currentShipState. The helpers keep a running flag of their own, so both sides are checked.
 */
#include "game/flight/PlayerShipMotionControl.h"

#include <gtest/gtest.h>

#include "game/ship/stations/PilotStationEvasive.h"

namespace {

struct FlightCase {
    CurrentShipState state;
    HyperspaceState hyperspace;
    bool evasiveAllowed;
};

class EvasiveStart : public ::testing::TestWithParam<FlightCase> {};

// A refused start must leave the flight state exactly as it was, not merely return false.
TEST_P(EvasiveStart, OnlyFromNormalFlightOutsideHyperspace) {
    const FlightCase c = GetParam();
    PlayerShipMotionControl flight;
    flight.m_currentShipState = c.state;
    flight.m_hyperspaceState = c.hyperspace;
    PilotStationEvasive evasive(&flight);
    EXPECT_EQ(evasive.StartEvasive(), c.evasiveAllowed);
    EXPECT_EQ(evasive.IsRunning(), c.evasiveAllowed);
    EXPECT_EQ(flight.m_currentShipState, c.evasiveAllowed ? CurrentShipState::EvasiveMan : c.state);
}

// The first row is the one allowed case; each later row changes either the flight state or the
// hyperspace state, so a failure points at a single condition.
INSTANTIATE_TEST_SUITE_P(
    States, EvasiveStart,
    ::testing::Values(FlightCase{CurrentShipState::NormalFlight, HyperspaceState::Off, true},
                      FlightCase{CurrentShipState::Landed, HyperspaceState::Off, false},
                      FlightCase{CurrentShipState::TakingOff, HyperspaceState::Off, false},
                      FlightCase{CurrentShipState::Landing, HyperspaceState::Off, false},
                      FlightCase{CurrentShipState::Stealth, HyperspaceState::Off, false},
                      FlightCase{CurrentShipState::EvasiveMan, HyperspaceState::Off, false},
                      FlightCase{CurrentShipState::NormalFlight, HyperspaceState::ChargeRequested, false},
                      FlightCase{CurrentShipState::NormalFlight, HyperspaceState::Charged, false},
                      FlightCase{CurrentShipState::NormalFlight, HyperspaceState::Jumping, false}));

TEST(PilotEvasive, RunningManoeuvreEndsWhenTheShipLeavesEvasiveOrAHyperspaceStateBegins) {
    PlayerShipMotionControl flight;
    flight.m_currentShipState = CurrentShipState::NormalFlight;
    PilotStationEvasive evasive(&flight);
    ASSERT_TRUE(evasive.StartEvasive());
    // With these arguments the manoeuvre goes on; flipping either one ends it.
    EXPECT_FALSE(evasive.ShouldCancel(true, false));
    EXPECT_TRUE(evasive.ShouldCancel(false, false));
    EXPECT_TRUE(evasive.ShouldCancel(true, true));
    flight.m_hyperspaceState = HyperspaceState::ChargeRequested;
    EXPECT_TRUE(evasive.ShouldCancel(true, false));
    flight.m_hyperspaceState = HyperspaceState::Off;
    // Stopping hands the ship back to normal flight, once.
    evasive.StopEvasive();
    EXPECT_EQ(flight.m_currentShipState, CurrentShipState::NormalFlight);
    // The same arguments demanded a cancel above, but nothing is running now.
    EXPECT_FALSE(evasive.ShouldCancel(false, false));
    // A second stop must not pull the ship out of a mode something else has set since.
    flight.m_currentShipState = CurrentShipState::Stealth;
    evasive.StopEvasive();
    EXPECT_EQ(flight.m_currentShipState, CurrentShipState::Stealth);
}

TEST(DefenseStealth, StartsOnlyInNormalFlightAndEndsWhenFlightLeavesStealth) {
    PlayerShipMotionControl flight;
    flight.m_currentShipState = CurrentShipState::EvasiveMan;
    DefenseStationStealth stealth(&flight);
    EXPECT_FALSE(stealth.DoStealthMode());
    EXPECT_EQ(flight.m_currentShipState, CurrentShipState::EvasiveMan);

    flight.m_currentShipState = CurrentShipState::NormalFlight;
    ASSERT_TRUE(stealth.DoStealthMode());
    EXPECT_TRUE(flight.IsStealthed());
    EXPECT_FALSE(stealth.ShouldCancel(true, false));
    EXPECT_TRUE(stealth.ShouldCancel(false, false));

    flight.SetStealthMode(false);  // the flight controller ends it on its own
    // Arguments that kept stealth running before now cancel it, because the flight state has
    // changed.
    EXPECT_TRUE(stealth.ShouldCancel(true, false));
    stealth.CancelStealthMode();
    EXPECT_FALSE(stealth.IsRunning());
    EXPECT_EQ(flight.m_currentShipState, CurrentShipState::NormalFlight);
}

}  // namespace
