/*
 * Drives the disembark instruction through its three endings: giving up in flight, arriving and
 * being cancelled. The fixture queues it on a landed ship, and each test then changes the state it
 * needs before ticking or cancelling. The door's open-request count shows whether requests and
 * releases balance.
 */
#include "game/crew/instructions/CharacterInstructionDisembarkShip.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/systems/ShipSystems.h"

using fire_test::FireTestWorld;

namespace {

// The door stands 4 m from the passenger.
class DisembarkShip : public ::testing::Test {
protected:
    // Queues without ticking, so a test can still change the landing state or the position before
    // the first Run.
    DisembarkShip() : c(w.MakeCharacter("Passenger", {0, 0, 0})) {
        ship = w.ship->AddComponent<ShipSystems>();
        door = w.runtime.CreateGameObject("CargoBayDoor", nullptr, w.ship)->AddComponent<ShipExternalDoor>();
        door->m_room = w.room;
        door->m_totalShipDrainTime = 60.0f;
        door->GetTransform().SetPosition({4, 0, 0});
        ship->m_externalDoor = door;
        services.landed = true;
        disembark = std::make_shared<CharacterInstructionDisembarkShip>(
            c.avatar, [this] { ++done; }, ship);
        c.runner->QueueAction(disembark, false);
    }
    void Place(float x) { c.avatar->GetPositionConverter()->SetByShipLocalPosition({x, 0, 0}); }

    // The world must be declared before c, which is a reference obtained from it in the
    // constructor's initializer list.
    FireTestWorld w;
    FireTestWorld::Character& c;
    ShipInteriorTestServices services;
    ShipSystems* ship = nullptr;
    ShipExternalDoor* door = nullptr;
    std::shared_ptr<CharacterInstructionDisembarkShip> disembark;
    int done = 0;
};

TEST_F(DisembarkShip, InFlightItFinishesAtOnceWithoutItsCallback) {
    services.landed = false;
    c.runner->Tick();
    EXPECT_TRUE(c.runner->IsIdle());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(door->m_openRequests, 0);
}

// Without a navigation mesh here the walk arrives at once: the door opened on the way is closed
// again on arrival, and the passenger is handed to the landing place.
TEST_F(DisembarkShip, OnArrivalTheDoorItOpenedIsClosedAndTheCallbackRuns) {
    // From 2.5 to the door at 4 is 1.5 m, inside the 2 m opening distance. From the starting point
    // it would be 4 m, no request would be made, and the closing would go untested.
    Place(2.5f);
    c.runner->Tick();
    EXPECT_TRUE(c.runner->IsIdle());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(door->m_openRequests, 0);
    EXPECT_FALSE(disembark->m_openedDoor);
    EXPECT_EQ(c.movement->GetCurrentMovementMode(), CharacterMovementController::MovementMode::ExternalLandableStation);
}

TEST_F(DisembarkShip, ACancelRunsTheCallback) {
    // No tick has run, so no open request was made. The count must stay at 0 and not drop below
    // it.
    c.runner->CancelAll();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(door->m_openRequests, 0);
}

}  // namespace
