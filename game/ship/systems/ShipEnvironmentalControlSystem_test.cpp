#include "game/ship/systems/ShipEnvironmentalControlSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/ship/rooms/BreachPoint.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

using engine::Vector3;

namespace {

// Rooms in a row, each a 10 x 2 x 10 trigger box (capacity: its diagonal), joined in order by one
// door each. The oxygen system refills at the box sizes over 5 s.
class Air : public ::testing::Test {
protected:
    void Build(int count) {
        ship = runtime.CreateGameObject("Ship");
        ship->SetActive(false);
        systems = ship->AddComponent<ShipSystems>();
        lookup = runtime.CreateGameObject("RoomLookup", nullptr, ship)->AddComponent<ShipRoomLookup>();
        air = runtime.CreateGameObject("Air", nullptr, ship)->AddComponent<ShipEnvironmentalControlSystem>();
        systems->m_roomLookup = lookup;
        systems->m_environmentControls = air;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* o = runtime.CreateGameObject("Room" + std::to_string(i), nullptr, ship);
            o->GetTransform().SetPosition({i * 10.0f, 1, 0});
            auto* box = o->AddComponent<engine::BoxCollider>();
            box->SetSize({10, 2, 10});
            box->SetIsTrigger(true);
            auto* room = o->AddComponent<ShipRoomArea>();
            room->m_atmosphere = o->AddComponent<ShipRoomAtmosphere>();
            rooms.push_back(room);
            lookup->m_allRooms.push_back(room);
        }
        for (int i = 0; i + 1 < count; ++i) {
            engine::GameObject* o = runtime.CreateGameObject("Door" + std::to_string(i), nullptr, ship);
            auto* door = o->AddComponent<ShipOpenableDoor>();
            door->m_doorBreachEffect = runtime.CreateGameObject("Rush", nullptr, o);
            doors.push_back(door);
            rooms[i]->m_connections.push_back({{door}, rooms[i + 1]});
            rooms[i + 1]->m_connections.push_back({{door}, rooms[i]});
        }
        ship->SetActive(true);
        air->Start();
        capacity = std::sqrt(10.0f * 10 + 2 * 2 + 10 * 10);
    }
    void Open(int door, bool open = true) {
        if (open)
            doors[door]->RequestOpen();
        else
            doors[door]->RequestOpenFinished();
        doors[door]->Tick();
    }
    ShipRoomAtmosphere* At(int i) { return rooms[i]->GetAtmosphere(); }
    std::shared_ptr<BreachPoint> Breach(int room, float rate) {
        auto* t = &runtime.CreateGameObject("Hole", nullptr, rooms[room]->TryGetGameObject())->GetTransform();
        auto b = std::make_shared<BreachPoint>(rooms[room], t, rate);
        air->RegisterBreach(b);
        return b;
    }
    void Run(float seconds, float dt = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) air->UpdateAir(dt);
    }

    engine::Runtime runtime;
    engine::GameObject* ship = nullptr;
    ShipSystems* systems = nullptr;
    ShipRoomLookup* lookup = nullptr;
    ShipEnvironmentalControlSystem* air = nullptr;
    std::vector<ShipRoomArea*> rooms;
    std::vector<ShipOpenableDoor*> doors;
    float capacity = 0.0f;
};

TEST_F(Air, RoomsStartFullWithTheirDiagonalsAndTheRefillRateComesFromLocalBoxSizes) {
    Build(2);
    EXPECT_FLOAT_EQ(At(0)->GetMaximumRoomVolume(), capacity);
    EXPECT_FLOAT_EQ(At(0)->GetCurrentRoomVolume(), capacity);
    EXPECT_FLOAT_EQ(air->GetReplenishRate(), 2 * capacity / 5.0f);
}

TEST_F(Air, ABreachBehindClosedDoorsDrainsOnlyItsRoomWhileTheOthersRefill) {
    Build(3);
    At(1)->SetCurrentRoomVolume(1.0f);
    Breach(0, 1.0f);
    Run(2.0f);
    EXPECT_NEAR(At(0)->GetCurrentRoomVolume(), capacity - 2.0f, 1e-3f);
    EXPECT_TRUE(At(0)->IsBreached());
    EXPECT_FALSE(At(1)->IsBreached());
    EXPECT_FLOAT_EQ(At(1)->GetCurrentRoomVolume(), capacity);
    EXPECT_FLOAT_EQ(At(2)->GetCurrentRoomVolume(), capacity);
}

TEST_F(Air, TheLeakWalkDrainsRoomsTwoDoorsAwayAtTheSameRateAndPassesOverflowOn) {
    Build(3);
    Open(0);
    Open(1);
    Breach(0, 1.5f);
    air->UpdateAir(0.1f);
    // The air of the far rooms flows in above the source's capacity and passes straight on, so
    // every room is down by exactly one step.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(At(i)->GetCurrentRoomVolume(), capacity - 0.15f, 1e-4f) << i;
        EXPECT_TRUE(At(i)->IsBreached()) << i;
    }
    // From then on the rooms nearer the breach are topped up by the air flowing through them:
    // the farthest room drains at the breach's rate, the ship as a whole loses that rate.
    Run(2.0f);
    EXPECT_NEAR(At(2)->GetCurrentRoomVolume(), capacity - 3.15f, 1e-3f);
    EXPECT_NEAR(At(1)->GetCurrentRoomVolume(), capacity - 0.15f, 1e-3f);
    EXPECT_NEAR(At(0)->GetCurrentRoomVolume(), capacity - 0.15f, 1e-3f);
    EXPECT_TRUE(At(0)->IsPurgingObjects());
    // Once the far room is empty the next one drains at the same rate.
    Run(10.0f);
    EXPECT_EQ(At(2)->GetCurrentRoomVolume(), 0.0f);
    EXPECT_LT(At(1)->GetCurrentRoomVolume(), capacity - 1.0f);
}

TEST_F(Air, TheAirRushOfEachDoorShowsWhileTheRoomBeyondStillHasAir) {
    Build(3);
    Open(0);
    Open(1);
    Breach(0, 1.0f);
    At(2)->SetCurrentRoomVolume(0.05f);
    air->UpdateAir(0.1f);
    EXPECT_TRUE(doors[0]->IsBreachEffectEnabled());
    EXPECT_TRUE(doors[1]->IsBreachEffectEnabled());
    EXPECT_TRUE(doors[1]->m_doorBreachEffect->GetActiveSelf());
    air->UpdateAir(0.1f);  // room 2 ran dry last frame
    EXPECT_TRUE(doors[0]->IsBreachEffectEnabled());
    EXPECT_FALSE(doors[1]->IsBreachEffectEnabled());
    EXPECT_FALSE(At(2)->IsPurgingObjects());
    EXPECT_TRUE(At(2)->IsBreached());
}

TEST_F(Air, WithTheOxygenSystemDownAFullRoomEmptiesInTwoMinutesAndABreachedOneOnlyThroughItsBreach) {
    Build(2);
    auto* oxygen = runtime.CreateGameObject("OxygenSystem", nullptr, ship)->AddComponent<ShipSystemHealth>();
    systems->m_oxygenSystem = oxygen;
    oxygen->m_currentHealth = 1.0f;
    ASSERT_FALSE(air->IsOxygenSystemDown());
    oxygen->m_currentHealth = 0.0f;
    Breach(0, 0.01f);
    Run(60.0f, 0.5f);
    EXPECT_NEAR(At(1)->GetRoomOxygenNormalised(), 0.5f, 1e-3f);
    EXPECT_NEAR(At(0)->GetCurrentRoomVolume(), capacity - 0.6f, 1e-3f);
    Run(60.0f, 0.5f);
    EXPECT_NEAR(At(1)->GetCurrentRoomVolume(), 0.0f, 1e-3f);
    oxygen->m_currentHealth = 1.0f;
    Run(1.0f, 0.5f);
    EXPECT_NEAR(At(1)->GetCurrentRoomVolume(), air->GetReplenishRate(), 1e-3f);
}

TEST(AirComputer, TheComputerAnnouncesTheOxygenSystemsLossOnce) {
    engine::Runtime runtime;
    ShipInteriorTestServices services;
    auto* oxygen = runtime.CreateGameObject("OxygenSystem")->AddComponent<ShipSystemHealth>();
    oxygen->m_currentHealth = oxygen->m_maxHealth;
    auto* air = runtime.CreateGameObject("Air")->AddComponent<ShipEnvironmentalControlSystem>();
    air->m_systemHealth = oxygen;
    air->Start();
    air->Start();
    oxygen->ForceDestroy();
    EXPECT_EQ(services.computerLines, std::vector<std::string>{"OxygenSystem"});
}

TEST_F(Air, ARoomBetweenTwoBreachesIsDrainedByBothAndListsBoth) {
    Build(3);
    Open(0);
    Open(1);
    Breach(0, 1.0f);
    Breach(2, 2.0f);
    air->UpdateAir(0.5f);
    EXPECT_EQ(At(1)->GetBreaches().size(), 2u);
    // Each walk takes its step from the room and the other walk's inflow tops it up once:
    // alone the first breach would leave it at capacity - 0.5.
    EXPECT_NEAR(At(1)->GetCurrentRoomVolume(), capacity - 1.0f, 1e-4f);
    air->ClearBreach(air->GetBreachPoints()[1]->GetTransform());
    air->UpdateAir(0.5f);
    EXPECT_EQ(At(1)->GetBreaches().size(), 1u);
    air->ClearBreach(nullptr);  // nothing escapes there: nothing happens
    EXPECT_EQ(air->GetBreachPoints().size(), 1u);
}

// Frozen on purpose: islands keep their rooms when doors close and never merge.
TEST_F(Air, AnEndedBreachJoinsItsNeighboursIslandAndKeepsEvenOutThroughAClosedDoor) {
    Build(2);
    auto breach = Breach(0, 5.0f);
    Run(1.0f);
    const float low = At(0)->GetCurrentRoomVolume();
    ASSERT_LT(low, capacity - 4.0f);
    air->ClearBreach(breach->GetTransform());
    Open(0);
    // The refill would fill room 0 within the step; hold the oxygen system down to watch the
    // evening out alone.
    air->SetOxygenSystemDisabledSource([] { return true; });
    air->m_totalShipDrainOxygenSystemDestroyedTime = 1e9f;
    air->UpdateAir(0.01f);
    ASSERT_EQ(air->GetIslands().size(), 1u);
    EXPECT_EQ(air->GetIslands()[0].size(), 2u);
    Open(0, false);
    const float step = air->GetReplenishRate() * 0.01f;
    const float before0 = At(0)->GetCurrentRoomVolume();
    air->UpdateAir(0.01f);  // the door is shut, yet they still even out
    EXPECT_GT(At(0)->GetCurrentRoomVolume(), before0);
    EXPECT_LE(At(0)->GetCurrentRoomVolume() - before0, step + 1e-4f);
    Run(10.0f, 0.01f);
    EXPECT_NEAR(At(0)->GetRoomOxygenNormalised(), At(1)->GetRoomOxygenNormalised(), 1e-3f);
}

TEST_F(Air, RoomsThatStartedInSeparateIslandsNeverEvenOut) {
    Build(2);
    air->SetOxygenSystemDisabledSource([] { return true; });
    air->m_totalShipDrainOxygenSystemDestroyedTime = 1e9f;
    At(0)->SetCurrentRoomVolume(1.0f);
    air->UpdateAir(0.1f);  // each room starts its own island
    ASSERT_EQ(air->GetIslands().size(), 2u);
    Open(0);
    Run(5.0f);
    EXPECT_EQ(air->GetIslands().size(), 2u);
    EXPECT_NEAR(At(0)->GetCurrentRoomVolume(), 1.0f, 1e-3f);
    EXPECT_NEAR(At(1)->GetCurrentRoomVolume(), capacity, 1e-3f);
}

TEST_F(Air, PullToPointsFollowTheBreachesOfTheRoom) {
    Build(1);
    engine::GameObject* a = runtime.CreateGameObject("A");
    engine::GameObject* b = runtime.CreateGameObject("B");
    a->GetTransform().SetPosition({0, 1, 0});
    b->GetTransform().SetPosition({4, 1, 0});
    auto line = std::make_shared<BreachPoint>(rooms[0], &a->GetTransform(), &b->GetTransform(), 1.0f);
    EXPECT_TRUE(line->IsMultiPoint());
    At(0)->RegisterBreach(line);
    EXPECT_EQ(At(0)->GetPullToPosition({1, 5, 3}), (Vector3{1, 1, 0}));
    EXPECT_EQ(At(0)->GetPullToPosition({9, 0, 0}), (Vector3{4, 1, 0}));  // clamped to the line's end
    EXPECT_EQ(At(0)->GetPullToPosition({-3, 0, 0}), (Vector3{0, 1, 0}));

    // Two point breaches: the mean pulled towards the one nearer the room's own position.
    At(0)->ClearBreaches();
    At(0)->RegisterBreach(std::make_shared<BreachPoint>(rooms[0], &a->GetTransform(), 1.0f));
    At(0)->RegisterBreach(std::make_shared<BreachPoint>(rooms[0], &b->GetTransform(), 1.0f));
    // The room sits at (0, 1, 0): distances 0 and 4, so A weighs 1 and B 0.
    const Vector3 pull = At(0)->GetPullToPosition({});
    EXPECT_NEAR(pull.x, 0.0f, 1e-5f);
}

TEST_F(Air, AnExternalDoorBreachesWhileOpenAndNotBlocked) {
    Build(2);
    auto* door = runtime.CreateGameObject("Hatch", nullptr, ship)->AddComponent<ShipExternalDoor>();
    door->m_room = rooms[0];
    door->m_totalShipDrainTime = 10.0f;
    door->m_breachPoint = &runtime.CreateGameObject("BreachPoint", nullptr, &door->GetGameObject())->GetTransform();
    door->Start();
    EXPECT_FLOAT_EQ(door->GetDrainRate(), 2 * capacity / 10.0f);
    door->SetBreachBlocked(true);
    door->RequestOpen();
    door->RequestOpen();
    door->UpdateDoor();
    EXPECT_TRUE(door->IsOpen());
    EXPECT_FALSE(air->IsBreached());
    door->SetBreachBlocked(false);
    door->UpdateDoor();
    EXPECT_TRUE(door->IsOpenWithBreach());
    EXPECT_TRUE(air->IsBreached());
    door->EndOpenRequest();
    door->UpdateDoor();
    EXPECT_TRUE(air->IsBreached());  // the second request still holds it
    door->EndOpenRequest();
    door->UpdateDoor();
    EXPECT_FALSE(door->IsOpen());
    EXPECT_FALSE(air->IsBreached());
}

TEST_F(Air, ADoorWithoutADrainTimeDrainsNothing) {
    Build(1);
    auto* door = runtime.CreateGameObject("Hatch", nullptr, ship)->AddComponent<ShipExternalDoor>();
    door->m_room = rooms[0];
    door->Start();
    EXPECT_EQ(door->GetDrainRate(), 0.0f);
}

// The shipped ship in a headless scene: the cargo door opens with the cargo bay's door to the
// corridors held open; both rooms drain while the others stay full, and once the cargo door shuts
// the air comes back.
TEST(AirAboard, ABreachDrainsRoomsAndTheAirRefillsAfterTheDoorCloses) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    auto* shipTemplate = content.Load<engine::Template>("templates/ship/PlayerShip01.json");
    ASSERT_NE(shipTemplate, nullptr);
    engine::GameObject* copy = content.Instantiate(*shipTemplate);
    copy->GetTransform().SetPosition({100, 0, -40});
    copy->SetActive(true);
    auto* ship = copy->GetComponent<ShipSystems>();
    ShipRoomLookup* rooms = ship->GetShipRoomLookup();
    ShipExternalDoor* cargoDoor = ship->GetCargoBayDoor();
    auto* innerDoor =
        copy->GetTransform().Find("Doors/Door_CargoBay")->GetGameObject().GetComponent<ShipOpenableDoor>();
    ASSERT_NE(innerDoor, nullptr);

    runtime.StepFrames(5, 0.02);
    innerDoor->RequestOpen();
    innerDoor->Tick();
    cargoDoor->RequestOpen();
    runtime.StepFrames(100, 0.02);  // 2 s
    ShipRoomAtmosphere* cargo = rooms->GetCargoBay()->GetAtmosphere();
    ShipRoomAtmosphere* corridors = rooms->GetAccessCorridors()->GetAtmosphere();
    ShipRoomAtmosphere* bridge = rooms->GetBridge()->GetAtmosphere();
    EXPECT_TRUE(ship->GetEnvironmentControls()->IsBreached());
    EXPECT_TRUE(cargo->IsBreached());
    EXPECT_TRUE(corridors->IsBreached());
    EXPECT_FALSE(bridge->IsBreached());
    // The corridors, behind the cargo bay, empty first; the cargo bay is kept topped up by them.
    EXPECT_LT(corridors->GetRoomOxygenNormalised(), 0.9f);
    EXPECT_LT(cargo->GetRoomOxygenNormalised(), 1.0f);
    EXPECT_FLOAT_EQ(bridge->GetRoomOxygenNormalised(), 1.0f);

    runtime.StepFrames(2000, 0.02);  // long enough to empty both
    EXPECT_EQ(cargo->GetCurrentRoomVolume(), 0.0f);
    EXPECT_FALSE(cargo->IsPurgingObjects());

    cargoDoor->EndOpenRequest();
    runtime.StepFrames(2, 0.02);
    EXPECT_FALSE(cargo->IsBreached());
    runtime.StepFrames(1000, 0.02);  // 20 s
    EXPECT_FLOAT_EQ(cargo->GetRoomOxygenNormalised(), 1.0f);
    EXPECT_FLOAT_EQ(corridors->GetRoomOxygenNormalised(), 1.0f);
}

}  // namespace
