/*
 * Checks the player ship's flight controller through its state, its figures and the instructions
 * it puts on its runners. Most of the tests seat a pilot or write a state directly and then step
 * the world, since instructions start and finish during a step. Two runners are watched: the
 * motion runner holds what flies the ship, and the navigation runner holds where it is going. Each
 * test builds a new world, so nothing carries over between them, but the steps and table rows
 * inside a test often build on each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/flight/player/PlayerShipMotionInstructionBase.h"
#include "game/flight/testing/FakeFlightServices.h"
#include "game/flight/testing/FlightTestWorld.h"
#include "game/flight/navigation/NavigationInstructionSectorIdle.h"

namespace {

using engine::Vector3;
using flight_test::FlightWorld;

// An empty runner gives a null instruction, and dynamic_cast of null is null, so this answers
// false rather than failing.
template <class T>
bool Runs(InstructionRunner* runner) {
    return dynamic_cast<T*>(runner->GetCurrentInstruction()) != nullptr;
}

TEST(PlayerShipFlight, WithoutAPilotTheIdleInstructionStopsTheShipAndASeatedPilotGetsTheNavigation) {
    FlightWorld world;
    // The ship starts out moving, so coming to rest is the idle instruction's work and not just
    // the starting condition.
    world.model->GetShipInfo().m_currentVelocity = Vector3::Forward * 30.0f;
    world.Step();
    ASSERT_TRUE(Runs<PlayerShipMotionInstructionDoIdle>(world.motionRunner));
    world.Step(30 * 10);
    EXPECT_LT(world.Speed(), 0.01f);
    const Vector3 stopped = world.Position();
    world.Step(30);
    EXPECT_LT(Vector3::Distance(stopped, world.Position()), 0.01f);
    EXPECT_TRUE(Runs<PlayerShipMotionInstructionDoIdle>(world.motionRunner));

    world.SeatPilot();
    world.Step();  // the idle instruction sees the pilot and finishes
    // The idle instruction finished in the step before; its successor is in place after this one.
    world.Step();
    EXPECT_TRUE(Runs<PlayerShipMotionInstructionDoCurrentNavigation>(world.motionRunner));
    // The navigation flies the sector idle: the ship gets under way.
    EXPECT_TRUE(Runs<NavigationInstructionSectorIdle>(world.navigationRunner));
    world.Step(30 * 3);
    EXPECT_GT(Vector3::Distance(stopped, world.Position()), 10.0f);
    EXPECT_GT(world.Speed(), 10.0f);
}

TEST(PlayerShipFlight, ChargeRateFollowsTheFighterCountAndTheFastChargeFloorOnlyWithFighters) {
    struct RateCase {
        int fighters;
        int fightersForMin;
        bool fastCharge;
        float rate;
    };
    // With fighters about, the rate falls from 0.033 at one fighter to 0.017 at the required
    // number, along a square root. For 2 of 3 the share is (2 - 1) / (3 - 1) = 0.5, so the rate is
    // 0.033 - 0.016 * 0.707 = 0.0217. Further fighters, as in 12 of 3, lower it no more. Fast
    // charge lifts a lower rate to 0.05 but leaves the 0.33 of an empty sky alone.
    const RateCase cases[] = {
        {0, 3, false, 0.33f},
        {0, 3, true, 0.33f},
        {1, 3, false, 0.033f},
        {1, 3, true, 0.05f},
        {2, 3, false, 0.033f - 0.016f * std::sqrt(0.5f)},
        {3, 3, false, 0.017f},
        {3, 3, true, 0.05f},
        {12, 3, false, 0.017f},
        // The minimum already at one fighter: no span to divide by, the minimum at once.
        {1, 1, false, 0.017f},
        {4, 0, false, 0.017f},
    };
    for (const RateCase& c : cases) {
        FlightWorld world;
        flight_test::FakeFlightServices services;
        services.m_fighters = c.fighters;
        world.flight->m_fightersRequiredForMinChargeRate = c.fightersForMin;
        world.SeatPilot();
        if (c.fastCharge) world.pilot->GetFastChargeSkill().m_skillState = SystemTimedSkill::SkillState::Running;
        EXPECT_NEAR(world.flight->GetChargeRate(), c.rate, 1e-6f) << c.fighters << " of " << c.fightersForMin;
        // Nothing is charged yet, so the whole jump remains: at a rate of 0.05 that is 1 / 0.05 =
        // 20 s.
        EXPECT_NEAR(world.flight->GetEstimatedJumpChargeTimeRemaining(), 1.0f / c.rate, 1e-3f);
    }
}

TEST(PlayerShipFlight, EvasivenessMovesHalfWayToItsTargetEachStep) {
    FlightWorld world;
    world.flight->m_currentShipState = CurrentShipState::Stealth;  // target 1
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        world.Step();
        seen.push_back(world.flight->GetEvasiveness());
    }
    // Each step covers half of what is left to the target of 1: 0.5, 0.75, 0.875, 0.9375.
    EXPECT_FLOAT_EQ(seen[0], 0.5f);
    EXPECT_FLOAT_EQ(seen[1], 0.75f);
    EXPECT_FLOAT_EQ(seen[3], 0.9375f);

    // Normal flight on engines without power: the target is 0, and the figure halves.
    world.flight->m_currentShipState = CurrentShipState::NormalFlight;
    // The figure is 0.9375 here, so the next two steps give 0.46875 and 0.234375.
    const float before = world.flight->GetEvasiveness();
    world.Step();
    EXPECT_FLOAT_EQ(world.flight->GetEvasiveness(), before * 0.5f);
    world.Step();
    EXPECT_FLOAT_EQ(world.flight->GetEvasiveness(), before * 0.25f);
    // The hidden bonus counts only while moving and is left out of the shown figure.
    world.model->GetShipInfo().m_currentVelocity = Vector3::Forward * 50.0f;
    world.Step();
    world.flight->SetHiddenEvasivenessBonus(0.1f);
    // Read after the bonus is set but before a step, so it does not contain the 0.1 yet; the two
    // checks below rely on that.
    const float last = world.flight->GetEvasiveness();
    world.Step();
    EXPECT_FLOAT_EQ(world.flight->GetEvasivenessForDisplay(), last * 0.5f);
    EXPECT_FLOAT_EQ(world.flight->GetEvasiveness(), last * 0.5f + 0.1f);
    // The bonus is used up by a single step. With no new call the true and the shown figure agree
    // again, so whoever grants it has to set it anew for every step.
    world.Step();
    EXPECT_FLOAT_EQ(world.flight->GetEvasiveness(), world.flight->GetEvasivenessForDisplay());
}

TEST(PlayerShipFlight, TheSoftColliderIsOnInNormalFlightAndKeptAsItWasWhileEvadingOrHidden) {
    FlightWorld world;
    world.runtime.BeginCreationBatch();
    // The collider gets an object of its own because switching it changes that whole object's
    // active state.
    SoftCollider* soft = world.runtime.CreateGameObject("Soft")->AddComponent<SoftCollider>();
    world.runtime.EndCreationBatch();
    world.flight->m_softCollider = soft;
    world.runtime.Step(flight_test::kDt);  // the controller's start switches the collider off
    ASSERT_FALSE(soft->GetGameObject().IsActiveInHierarchy());
    world.SeatPilot();
    struct SwitchCase {
        CurrentShipState state;
        bool enabled;
    };
    // The rows run in order on one world, and the order is part of the test. Stealth is expected
    // off after Landing but on after NormalFlight, because it keeps whatever the state before it
    // left.
    const SwitchCase cases[] = {
        {CurrentShipState::Landed, false},    {CurrentShipState::NormalFlight, true},
        {CurrentShipState::EvasiveMan, true}, {CurrentShipState::Landing, false},
        {CurrentShipState::Stealth, false},   {CurrentShipState::NormalFlight, true},
        {CurrentShipState::Stealth, true},    {CurrentShipState::TakingOff, false},
    };
    for (const SwitchCase& c : cases) {
        world.flight->SetState(c.state);
        world.Step();
        EXPECT_EQ(world.flight->IsSoftColliderEnabled(), c.enabled) << static_cast<int>(c.state);
        EXPECT_EQ(soft->GetGameObject().IsActiveInHierarchy(), c.enabled) << static_cast<int>(c.state);
    }
}

TEST(PlayerShipFlight, EvasiveAndStealthStartOnlyFromNormalFlight) {
    FlightWorld world;
    world.SeatPilot();
    for (CurrentShipState from : {CurrentShipState::Landed, CurrentShipState::Stealth, CurrentShipState::Landing}) {
        world.flight->SetState(from);
        world.flight->StartEvasive();
        EXPECT_EQ(world.flight->GetCurrentState(), from);
    }
    world.flight->SetState(CurrentShipState::NormalFlight);
    world.flight->StartEvasive();
    // StartEvasive changes the state; the evasive instruction is looked for only after a step has
    // let the runner take it up.
    world.Step();
    EXPECT_EQ(world.flight->GetCurrentState(), CurrentShipState::EvasiveMan);
    EXPECT_TRUE(Runs<PlayerShipMotionInstructionDoEvasive>(world.motionRunner));
    world.flight->StopEvasive();
    EXPECT_EQ(world.flight->GetCurrentState(), CurrentShipState::NormalFlight);
    // Stopping empties the motion runner at once, without a step. The following step fills it with
    // the navigation again.
    EXPECT_TRUE(world.motionRunner->IsIdle());
    world.Step();
    EXPECT_TRUE(Runs<PlayerShipMotionInstructionDoCurrentNavigation>(world.motionRunner));
}

TEST(PlayerShipFlight, AJumpIsEngagedOnlyWhenChargedAndCancellingDropsTheCharge) {
    FlightWorld world;
    for (HyperspaceState state : {HyperspaceState::Off, HyperspaceState::ChargeRequested, HyperspaceState::Charging}) {
        world.flight->m_hyperspaceState = state;
        world.flight->InitiateHyperSpace();
        EXPECT_EQ(world.flight->GetHyperspaceState(), state);
    }
    world.flight->m_hyperspaceState = HyperspaceState::Charged;
    // Set to something other than Standard first, so that the reset made by engaging the jump can
    // be seen.
    world.navigation->SetIdleMode(ShipIdleMode::Aggressive);
    world.flight->InitiateHyperSpace();
    EXPECT_EQ(world.flight->GetHyperspaceState(), HyperspaceState::JumpRequested);
    EXPECT_EQ(world.navigation->GetIdleMode(), ShipIdleMode::Standard);
    world.flight->CancelHyperSpace();
    EXPECT_EQ(world.flight->GetHyperspaceState(), HyperspaceState::Off);
    EXPECT_EQ(world.flight->GetHyperspaceProgress(), 0.0f);
}

}  // namespace
