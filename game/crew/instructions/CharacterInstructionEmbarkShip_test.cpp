#include "game/crew/instructions/CharacterInstructionEmbarkShip.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "game/crew/hub/CharacterEmbarkServices.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/stations/LockerStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"

using fire_test::FireTestWorld;

namespace {

// Provides itself as the embark services for as long as it lives. requests is a net count: 1 while
// staged, 0 when balanced, and negative if more were released than taken.
class CountingStaging : public CharacterEmbarkServices {
public:
    CountingStaging() { Provide(this); }
    ~CountingStaging() override { Withdraw(this); }
    void SetEmbarkStaging(bool staged) override { requests += staged ? 1 : -1; }
    void SetInteriorCamera() override { ++interiorCameras; }
    int requests = 0;
    int interiorCameras = 0;
};

// Two embark start and end points; the door of the ship is its cargo-bay door.
class EmbarkShip : public ::testing::Test {
protected:
    // Start points lie at x = 10 and 11, end points at x = 8 and 9, so a position tells which
    // index was used.
    EmbarkShip() : c(w.MakeCharacter("Passenger", {0, 0, 0})) {
        ship = w.ship->AddComponent<ShipSystems>();
        door = w.runtime.CreateGameObject("CargoBayDoor", nullptr, w.ship)->AddComponent<ShipExternalDoor>();
        door->m_room = w.room;
        door->m_totalShipDrainTime = 60.0f;
        ship->m_externalDoor = door;
        for (int i = 0; i < 2; ++i) {
            engine::Transform* start = &w.runtime.CreateGameObject("EmbarkStart", nullptr, w.ship)->GetTransform();
            start->SetPosition({10.0f + static_cast<float>(i), 0, 0});
            engine::Transform* end = &w.runtime.CreateGameObject("EmbarkEnd", nullptr, w.ship)->GetTransform();
            end->SetPosition({8.0f + static_cast<float>(i), 0, 0});
            ship->m_awayTeamEmbarkStartTransforms.emplace_back(start);
            ship->m_awayTeamEmbarkEndTransforms.emplace_back(end);
        }
    }
    // Seat finding is off here, so only the walk is queued.
    std::shared_ptr<CharacterInstructionEmbarkShip> Queue(int index) {
        auto embark = std::make_shared<CharacterInstructionEmbarkShip>(c.avatar, index, false, ship);
        c.runner->QueueAction(embark, false);
        return embark;
    }
    // Zero is the only balanced value: a hold left behind gives a positive count, a double release
    // a negative one.
    void ExpectNothingHeld() {
        EXPECT_EQ(door->m_breachBlockedCounter, 0);
        EXPECT_EQ(door->m_openRequests, 0);
        EXPECT_EQ(staging.requests, 0);
        EXPECT_FALSE(c.health->m_nearlyInvincible);
    }

    FireTestWorld w;
    FireTestWorld::Character& c;
    // Declared after the world, so it is destroyed first and withdraws its services while the
    // world still exists.
    CountingStaging staging;
    ShipSystems* ship = nullptr;
    ShipExternalDoor* door = nullptr;
};

TEST_F(EmbarkShip, TheStagingHoldsWhileItWalksInAndIsUndoneOnFinish) {
    Queue(3);  // wraps onto the second start point
    c.runner->Tick();
    EXPECT_EQ(door->m_breachBlockedCounter, 1);
    EXPECT_EQ(door->m_openRequests, 1);
    EXPECT_EQ(staging.requests, 1);
    EXPECT_TRUE(c.health->m_nearlyInvincible);
    // Index 3 becomes 1, whose start is at x = 11. The walk has not yet moved the character after
    // one tick.
    EXPECT_LT(engine::Vector3::Distance(c.avatar->GetTransform().GetPosition(), {11, 0, 0}), 1e-3f);
    for (int i = 0; i < 50 && !c.runner->IsIdle(); ++i) {
        // Time is advanced by one frame before each tick, since the walk needs it to pass. At most
        // 50 steps of 0.1 are made.
        w.runtime.StepFrames(1, 0.1);
        c.runner->Tick();
    }
    ASSERT_TRUE(c.runner->IsIdle());
    ExpectNothingHeld();
    EXPECT_EQ(staging.interiorCameras, 1);
}

TEST_F(EmbarkShip, ACancelBeforeTheFirstTickChangesNothingAndOneAfterUndoesItAll) {
    Queue(0);
    // Nothing was staged yet, so Unstage returns early and the camera is not touched, as the count
    // of 0 below shows.
    c.runner->CancelAll();
    ExpectNothingHeld();
    EXPECT_EQ(staging.interiorCameras, 0);

    Queue(0);
    c.runner->Tick();
    ASSERT_EQ(staging.requests, 1);
    c.runner->CancelAll();
    ExpectNothingHeld();
    // One switch in total: the first cancel added none.
    EXPECT_EQ(staging.interiorCameras, 1);
}

TEST_F(EmbarkShip, ItTakesTheFirstFreePassengerSeatAfterWalkingIn) {
    auto* stations = w.runtime.CreateGameObject("Stations", nullptr, w.ship)->AddComponent<ShipStations>();
    auto* seat = w.runtime.CreateGameObject("Seat", nullptr, w.ship)->AddComponent<PassengerSeatStation>();
    stations->m_passengerStations.emplace_back(seat);
    ship->m_stations = stations;
    c.runner->QueueAction(std::make_shared<CharacterInstructionEmbarkShip>(c.avatar, 0, true, ship), false);
    // One tick is enough, because the contract is made when the seat action is queued and not when
    // the character reaches the seat.
    c.runner->Tick();
    EXPECT_EQ(seat->GetCurrentContracts().size(), 1u);

    // The seat is spoken for: the next passenger walks in and stays.
    FireTestWorld::Character& second = w.MakeCharacter("Second", {0, 0, 0});
    second.runner->QueueAction(std::make_shared<CharacterInstructionEmbarkShip>(second.avatar, 1, true, ship), false);
    second.runner->Tick();
    // Still one contract: the second passenger was not added to the occupied seat.
    EXPECT_EQ(seat->GetCurrentContracts().size(), 1u);
}

}  // namespace
