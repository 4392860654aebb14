/*
 * Runs the self-destruct sequence on a real reactor health component, with plain counters standing
 * in for the engineer's voice and the listeners.
 */
#include "game/ship/stations/EngineerStationSelfDestruct.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"

namespace {

TEST(EngineerSelfDestruct, SendsTheReactorCriticalAnnouncesItAndRaisesTheEvent) {
    engine::Runtime runtime;
    ShipInteriorTestServices services;
    auto* reactor = runtime.CreateGameObject("ReactorHealth")->AddComponent<ShipSystemHealthReactor>();
    // Gives the reactor its sections before the sequence acts on it.
    reactor->SetUpSections(300.0f);
    EngineerStationSelfDestruct selfDestruct;
    selfDestruct.m_reactorHealth = reactor;
    int said = 0, raised = 0;
    selfDestruct.m_saySelfDestructInitiated = [&] { ++said; };
    selfDestruct.OnSelfDestructActivated.Subscribe([&] { ++raised; });
    selfDestruct.InitiateSelfDestructSequence();
    // Everything is checked right after the call, with no update between: the sequence must finish
    // at once.
    EXPECT_EQ(reactor->GetCurrentState(), ShipSystemHealthReactor::CurrentState::Critical);
    EXPECT_EQ(said, 1);
    EXPECT_EQ(raised, 1);
}

}  // namespace
