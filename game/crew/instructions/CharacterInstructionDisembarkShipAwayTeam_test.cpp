/*
 * Runs the instruction twice through a real runner on one character: once to its natural end and
 * once cancelled. The shared counter shows which of the two endings calls back.
 */
#include "game/crew/instructions/CharacterInstructionDisembarkShipAwayTeam.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/systems/ShipSystems.h"

using fire_test::FireTestWorld;

namespace {

TEST(DisembarkShipAwayTeam, PutsItsFireOutStartsTheCutsceneAndOnlyACancelCallsBack) {
    FireTestWorld w;
    FireTestWorld::Character& c = w.MakeCharacter("Away", {0, 0, 0});
    auto* ship = w.ship->AddComponent<ShipSystems>();
    ship->m_awayTeamDisembarkNodeEnd = &w.runtime.CreateGameObject("DisembarkEnd", nullptr, w.ship)->GetTransform();
    c.fire->m_isOnFire = true;
    int done = 0;
    c.runner->QueueAction(std::make_shared<CharacterInstructionDisembarkShipAwayTeam>(
                              c.avatar, [&] { ++done; }, ship),
                          false);
    // A single tick must be enough for DoBegin to put out the fire and change the movement mode.
    c.runner->Tick();
    EXPECT_FALSE(c.fire->IsOnFire());
    EXPECT_EQ(c.movement->GetCurrentMovementMode(), CharacterMovementController::MovementMode::ExternalLandableStation);
    // The limit of 20 ticks turns a walk that never ends into a failed idle check instead of a
    // hang.
    for (int i = 0; i < 20 && !c.runner->IsIdle(); ++i) c.runner->Tick();
    EXPECT_TRUE(c.runner->IsIdle());
    EXPECT_EQ(done, 0) << "finishing does not call back";

    c.runner->QueueAction(std::make_shared<CharacterInstructionDisembarkShipAwayTeam>(
                              c.avatar, [&] { ++done; }, ship),
                          false);
    // Cancelled without a tick in between, so the callback runs even for an instruction that never
    // reached Run.
    c.runner->CancelAll();
    EXPECT_EQ(done, 1);
}

}  // namespace
