/*
 * Checks the spawner twice: once with a hand-built ship, and once with the real interior scene.
 * The first test follows the ship from the spawner to the position converter and the hub, then
 * destroys it to see both let go. The second steps the loaded scene and compares the error count
 * before and after.
 */
#include "game/missions/PlayerShipSpawner.h"

#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/control/hub/ContextControl.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/rooms/ShipRoomLookup.h"

namespace {

TEST(PlayerShipSpawner, TheSpawnedShipIsTheFrameOfShipLocalPositionsAndTheHubsPlayerShip) {
    engine::Runtime runtime;
    engine::GameObject* shipObject = runtime.CreateGameObject("PlayerShip");
    auto* ship = shipObject->AddComponent<ShipSystems>();
    shipObject->GetTransform().SetPosition({5, 0, 0});

    engine::GameObject* spawnerObject = runtime.CreateGameObject("Spawner");
    // The object is inactive while the component is added, so that Awake runs after the ship
    // handle is set; otherwise Awake would find it empty and register no ship.
    spawnerObject->SetActive(false);
    auto* spawner = spawnerObject->AddComponent<PlayerShipSpawner>();
    spawner->m_shipSystemTMP = ship;
    spawnerObject->SetActive(true);
    EXPECT_EQ(PositionConverter::GetCurrentShip(), &shipObject->GetTransform());
    // The ship stands at x = 5, so local x = 1 becomes world x = 6.
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(PositionConverter::NavMeshToWorldPoint({1, 0, 0}), {6, 0, 0}));

    auto* hub = runtime.CreateGameObject("Hub")->AddComponent<ContextControl>();
    // A hub without a spawner answers null, and the ship appears once the spawner is assigned.
    EXPECT_EQ(hub->GetPlayerShipSystemsObject(), nullptr);
    hub->m_shipSpawner = spawner;
    EXPECT_EQ(hub->GetShipSpawner()->GetShipSystems(), ship);
    EXPECT_EQ(hub->GetPlayerShipSystemsObject(), shipObject);

    runtime.DestroyImmediate(shipObject);
    EXPECT_EQ(PositionConverter::GetCurrentShip(), nullptr) << "a destroyed ship is no frame";
    EXPECT_EQ(hub->GetPlayerShipSystemsObject(), nullptr);
}

TEST(PlayerShipSpawner, TheShipSceneLoadsAndRunsForSecondsWithoutAnErrorLine) {
    // Declared before the runtime, so it is destroyed after the runtime that holds a pointer to
    // it.
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    // The count is global to the log, so the test compares against a baseline and not against
    // zero.
    const size_t errorsBefore = engine::Log::GetErrorCount();
    runtime.LoadScene("PlayerShipInterior");
    // 150 frames of 1/30 s make five seconds of play.
    runtime.StepFrames(150, 1.0 / 30);
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);

    auto* hub = ContextControl::InstanceDontFetch();
    ASSERT_NE(hub, nullptr);
    ShipSystems* ship = hub->GetShipSpawner()->GetShipSystems();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(PositionConverter::GetCurrentShip(), &ship->GetTransform());
    ShipRoomLookup* rooms = ship->GetShipRoomLookup();
    // The sample points are given in the ship's own frame and must be converted to world positions
    // before the room lookup.
    EXPECT_EQ(rooms->GetRoomContainingPosition(PositionConverter::NavMeshToWorldPoint({0, 1, 12})), rooms->GetBridge());
    EXPECT_EQ(rooms->GetRoomContainingPosition(PositionConverter::NavMeshToWorldPoint({5, 1, -4})),
              rooms->GetCargoBay());
}

}  // namespace
