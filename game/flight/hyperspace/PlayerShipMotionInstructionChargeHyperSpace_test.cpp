/*
 * Plays the charge through in a simulated world with a ship, a gate and a navigation system, and
 * checks the states that the player, the gate and the queue show. The tests first bring the ship
 * into orbit with CircleGate, then request the charge and step frames, with 30 frames counted as
 * one second. They cover a plain charge, a wait behind another ship, the causes that cancel a
 * charge, the hold at the entry locator and the engaging of the jump. Loops that wait for a state
 * have a frame limit, so a state that never comes fails the test instead of hanging it.
 */
#include "game/flight/hyperspace/PlayerShipMotionInstructionChargeHyperSpace.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioLayer.h"
#include "game/flight/hyperspace/HyperspaceWaypointQueue.h"
#include "game/flight/hyperspace/NavigationInstructionAlignForHyperSpaceJump.h"
#include "game/flight/hyperspace/testing/HyperspaceTestWorld.h"
#include "game/flight/navigation/NavigationInstructionOrbit.h"
#include "game/flight/navigation/NavigationObjectOrbit.h"

namespace {

using hyperspace_test::HyperspaceWorld;

// The ship sent to the gate and circling it until the charge is offered.
void CircleGate(HyperspaceWorld& w) {
    // Waits for at most 1800 frames, or 60 seconds. A failed ASSERT here returns from this helper
    // only, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    w.navigation->SetNavigationObject(w.gate);
    for (int i = 0; i < 30 * 60 && !w.flight->CanStartHyperspaceCharge(); ++i) w.Frame();
    ASSERT_TRUE(w.flight->CanStartHyperspaceCharge());
}

TEST(HyperspaceCharge, TheShipCirclesTheGateChargesInAboutThreeSecondsAndRisesTheProgress) {
    HyperspaceWorld w;
    engine::AudioLayer audio;
    ASSERT_NO_FATAL_FAILURE(CircleGate(w));
    const float band = engine::Vector3::Distance(w.Position(), w.gate->GetTransform().GetPosition());
    // The orbit limits get 40 units of slack on both sides, as the ship is still flying its curve
    // when the charge is offered.
    EXPECT_GE(band, JumpGate::c_orbitMin - 40.0f);
    EXPECT_LE(band, JumpGate::c_orbitMax + 40.0f);
    ASSERT_TRUE(w.flight->RequestHyperspaceCharge());
    w.Frame();
    EXPECT_EQ(w.flight->GetHyperspaceState(), HyperspaceState::Charging) << "an empty queue: its turn at once";
    EXPECT_EQ(w.gate->GetState(), JumpGate::State::Charging);
    EXPECT_EQ(w.hyperdrive->GetCurrentFunctionalPowerUnits(), 2) << "full power borrowed";
    float last = 0.0f;
    int frames = 0;
    for (; frames < 30 * 10 && w.flight->GetHyperspaceState() == HyperspaceState::Charging; ++frames) {
        w.Frame();
        // The state is read again after the frame, because the frame that completes the charge
        // also ends the Charging state, and the rising progress is asked for only while charging.
        if (w.flight->GetHyperspaceState() == HyperspaceState::Charging) {
            EXPECT_GE(audio.GetGlobalParameter("HYPERJUMP_PROGRESS"), last);
            last = audio.GetGlobalParameter("HYPERJUMP_PROGRESS");
        }
    }
    EXPECT_EQ(w.flight->GetHyperspaceState(), HyperspaceState::Charged);
    // A rate of 0.33 per second gives 1 / 0.33 = 3.03 seconds; with the tolerance of 0.2 the loop
    // may take 85 to 96 frames.
    EXPECT_NEAR(frames / 30.0f, 1.0f / 0.33f, 0.2f);
    EXPECT_EQ(w.gate->GetState(), JumpGate::State::Charged);
    EXPECT_EQ(w.flight->GetHyperspaceWaypointRequest()->GetState(), HyperspaceRequest::State::Charged);
}

TEST(HyperspaceCharge, AShipAheadInTheQueueKeepsThePlayerCirclingUntilItHasJumped) {
    HyperspaceWorld w;
    // Booked and set charging before the player asks, so this request stands first in the queue
    // and holds the gate.
    auto ahead = w.gate->GetQueue().BookWaypoint();
    ahead->SignalCharging();
    ASSERT_NO_FATAL_FAILURE(CircleGate(w));
    ASSERT_TRUE(w.flight->RequestHyperspaceCharge());
    // Five seconds is longer than a whole charge of about three, so a player who had wrongly been
    // given the turn would no longer be in ChargeRequested.
    for (int i = 0; i < 30 * 5; ++i) w.Frame();
    EXPECT_EQ(w.flight->GetHyperspaceState(), HyperspaceState::ChargeRequested);
    EXPECT_TRUE(w.flight->IsWaitingInHyperspaceQueue());
    EXPECT_EQ(w.gate->GetState(), JumpGate::State::Charging) << "the other ship's charge";
    const float band = engine::Vector3::Distance(w.Position(), w.gate->GetTransform().GetPosition());
    EXPECT_GE(band, JumpGate::c_orbitMin - 40.0f);
    EXPECT_LE(band, JumpGate::c_orbitMax + 40.0f);
    // The ship ahead goes through its remaining signals in order; completing the jump gives up its
    // turn, and two frames are allowed for the player's charge to start.
    ahead->SignalCharged();
    ahead->SignalJumpComplete();
    w.Frame(2);
    EXPECT_EQ(w.flight->GetHyperspaceState(), HyperspaceState::Charging);
    EXPECT_FALSE(w.flight->IsWaitingInHyperspaceQueue());
}

// One way to lose a charge: the name becomes the last part of the test's name, and the cause is
// applied to a world that is already charging.
struct CancelCase {
    const char* name;
    std::function<void(HyperspaceWorld&)> cause;
};

class HyperspaceChargeCancel : public ::testing::TestWithParam<CancelCase> {};

// Each cause must leave the same end state, whichever branch of Run it goes through: no progress,
// no request, a free gate and an unlocked hyperdrive.
TEST_P(HyperspaceChargeCancel, TheChargeIsDroppedAndTheShipCirclesTheGateAgain) {
    HyperspaceWorld w;
    engine::AudioLayer audio;
    ASSERT_NO_FATAL_FAILURE(CircleGate(w));
    ASSERT_TRUE(w.flight->RequestHyperspaceCharge());
    // Half a second is well short of the three that a charge takes, so the cause strikes in the
    // middle of it.
    w.Frame(15);
    ASSERT_EQ(w.flight->GetHyperspaceState(), HyperspaceState::Charging);
    // Drops the events posted so far, so a stop event found below can only come from the
    // cancelling.
    audio.ClearPostedEvents();
    GetParam().cause(w);
    w.Frame(2);
    EXPECT_EQ(w.flight->GetHyperspaceState(), HyperspaceState::Off);
    EXPECT_EQ(w.flight->GetHyperspaceProgress(), 0.0f);
    EXPECT_EQ(w.gate->GetState(), JumpGate::State::Available);
    EXPECT_EQ(w.flight->GetHyperspaceWaypointRequest(), nullptr);
    EXPECT_FALSE(w.hyperdrive->IsLocked());
    const auto posted = audio.GetPostedEventNames();
    EXPECT_NE(std::find(posted.begin(), posted.end(), "HYPERJUMP_CHARGE_STOP"), posted.end());
    EXPECT_FALSE(dynamic_cast<PlayerShipMotionInstructionChargeHyperSpace*>(w.motionRunner->GetCurrentInstruction()));
    // The queue is counted after an explicit Tick of the gate, so the request need not have left
    // the queue before that.
    w.gate->Tick();
    EXPECT_EQ(w.gate->GetQueue().GetNumberOfRequests(), 0) << "the request left the queue";
}

INSTANTIATE_TEST_SUITE_P(
    Causes, HyperspaceChargeCancel,
    ::testing::Values(CancelCase{"ReactorNotNormal",
                                 [](HyperspaceWorld& w) {
                                     w.health->m_currentState = ShipSystemHealthReactor::CurrentState::SubCritical;
                                 }},
                      CancelCase{"PilotStationHacked",
                                 [](HyperspaceWorld& w) {
                                     w.pilot->m_canBeDisabledByHack = true;
                                     w.pilot->SetDisabledByHack();
                                 }},
                      CancelCase{"ShipSentElsewhere",
                                 [](HyperspaceWorld& w) {
                                     // The beacon becomes the tagged destination in place of the
                                     // gate, which is the comparison Run makes while navigation
                                     // instructions are pending.
                                     auto* beacon =
                                         w.runtime.CreateGameObject("Beacon")->AddComponent<NavigationObjectOrbit>();
                                     w.navigation->SetNavigationObject(beacon);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HyperspaceCharge, WithTheRequestChargingTheShipLinesUpAtTheEntryLocatorAndIsHeldThere) {
    HyperspaceWorld w;
    ASSERT_NO_FATAL_FAILURE(CircleGate(w));
    ASSERT_TRUE(w.flight->RequestHyperspaceCharge());
    bool parented = false;
    for (int i = 0; i < 30 * 60 && !parented; ++i) {
        w.Frame();
        // The current instruction is looked up and cast anew each frame, because the orbit may
        // still be running and an alignment can be replaced by another; the cast gives null for
        // other types.
        auto* align =
            dynamic_cast<NavigationInstructionAlignForHyperSpaceJump*>(w.navigationRunner->GetCurrentInstruction());
        parented = align && align->IsParented();
    }
    ASSERT_TRUE(parented) << "reaches the entry locator";
    EXPECT_LT(engine::Vector3::Distance(w.Position(), w.gate->GetShipLocatorEnterHyperspace()->GetPosition()),
              NavigationInstructionAlignForHyperSpaceJump::c_parentDistance);
    EXPECT_TRUE(w.model->IsInParentedMode());
}

TEST(HyperspaceCharge, EngagingEndsTheChargeWithoutDroppingIt) {
    HyperspaceWorld w;
    ASSERT_NO_FATAL_FAILURE(CircleGate(w));
    ASSERT_TRUE(w.flight->RequestHyperspaceCharge());
    // Ten seconds is ample for a charge of about three.
    for (int i = 0; i < 30 * 10 && w.flight->GetHyperspaceState() != HyperspaceState::Charged; ++i) w.Frame();
    ASSERT_EQ(w.flight->GetHyperspaceState(), HyperspaceState::Charged);
    ASSERT_TRUE(w.flight->RequestHyperspaceCharge()) << "charged: the button engages";
    EXPECT_EQ(w.flight->GetHyperspaceState(), HyperspaceState::JumpRequested);
    // The request changes the state at once, but the instruction remains current until its next
    // Run sees JumpRequested; the Step below provides that Run.
    EXPECT_TRUE(dynamic_cast<PlayerShipMotionInstructionChargeHyperSpace*>(w.motionRunner->GetCurrentInstruction()))
        << "it cannot be cancelled";
    w.Step();
    EXPECT_EQ(w.hyperdrive->GetCurrentFunctionalPowerUnits(), 2) << "power stays borrowed until the arrival";
    EXPECT_FALSE(dynamic_cast<PlayerShipMotionInstructionChargeHyperSpace*>(w.motionRunner->GetCurrentInstruction()));
}

}  // namespace
