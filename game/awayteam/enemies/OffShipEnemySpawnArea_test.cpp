// The spawn area behind a door: one enemy per spot, the door open for a spawn and locked again
// only once no crew member stands in its room, and spots refilled after the delay.
#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "game/awayteam/enemies/OffShipEnemySpawnArea.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"

namespace {

// Sets up a hub, one crew member, two rooms, a door and an area with two spots, then drives the
// area by Tick alone, so the door's timing depends only on the steps the test makes.
class AwaySpawnArea : public ::testing::Test {
protected:
    AwaySpawnArea() {
        engine::GameObject* hub = w.runtime.CreateGameObject("Hub", w.scene);
        auto* crew = hub->AddComponent<CrewSpawner>();
        // The area finds the crew through the context control's spawner; without this link it
        // would take the room for empty and lock the door with the pilot inside.
        hub->AddComponent<ContextControl>()->m_crewSpawner = crew;
        member = &w.Make("Pilot", {0, 0, 0}, OnBoardTarget::TargetTeam::PlayerTeam);
        crew->AddSpawnedCrew(member->avatar);
        room = w.runtime.CreateGameObject("Guardroom", w.scene)->AddComponent<ShipRoomArea>();
        corridor = w.runtime.CreateGameObject("Corridor", w.scene)->AddComponent<ShipRoomArea>();
        // The pilot begins outside the guarded room, so the tests decide when the door has a
        // reason to stay open.
        member->avatar->GetMovementController()->EnterArea(corridor);
        door = w.runtime.CreateGameObject("Door", w.scene)->AddComponent<ShipOpenableDoor>();
        area = w.runtime.CreateGameObject("SpawnArea", w.scene)->AddComponent<OffShipEnemySpawnArea>();
        for (int i = 0; i < 2; ++i) {
            area->m_spawnPositions.emplace_back(&w.runtime.CreateGameObject("Spot", w.scene)->GetTransform());
            area->m_walkToPositions.emplace_back(&w.runtime.CreateGameObject("Out", w.scene)->GetTransform());
        }
        area->m_door = door;
        area->m_roomArea = room;
        // Any template shows the slots; the enemies' own walk is not looked at here.
        area->m_enemySpawnType = w.content.Load<engine::Template>("templates/awayteam/AwayTeamEdgeMarker.json");
        // Comes last because Start sizes the slots from the spots and puts its lock on the door.
        area->Start();
    }
    void RunFor(float seconds) {
        // The small margin keeps rounding in the summed steps from adding one tick too many.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) area->Tick(0.1f);
    }
    onboard_test::OnBoardCombatTestWorld w;
    onboard_test::Fighter* member = nullptr;
    ShipRoomArea* room = nullptr;
    ShipRoomArea* corridor = nullptr;
    ShipOpenableDoor* door = nullptr;
    OffShipEnemySpawnArea* area = nullptr;
};

TEST_F(AwaySpawnArea, TheDoorStaysOpenWhileCrewStandInItsRoomAndSpotsAreRefilledOnlyWhenEmpty) {
    EXPECT_TRUE(door->IsLocked()) << "locked from the start";
    area->Tick(0.1f);
    ASSERT_TRUE(area->IsSpawning()) << "the first spawn comes on the first frame";
    EXPECT_FALSE(door->IsLocked());
    ASSERT_EQ(area->m_spawnedObjects.size(), 2u);
    // Copies of the handles, so the later checks can tell the same enemy from a new one in the
    // same slot.
    const engine::Handle<engine::GameObject> first = area->m_spawnedObjects[0];
    const engine::Handle<engine::GameObject> second = area->m_spawnedObjects[1];
    ASSERT_TRUE(first && second);

    member->avatar->GetMovementController()->EnterArea(room);
    // Well past the 2 s the door stays open by itself, so from there on only the pilot's presence
    // holds it.
    RunFor(5.0f);
    EXPECT_TRUE(area->IsSpawning());
    EXPECT_FALSE(door->IsLocked()) << "nobody is shut in";
    member->avatar->GetMovementController()->EnterArea(corridor);
    area->Tick(0.1f);
    EXPECT_FALSE(area->IsSpawning());
    EXPECT_TRUE(door->IsLocked());

    // Longer than the 30 s delay. With both spots filled the timer stands still, so none of this
    // time counts towards the refill tested next.
    RunFor(40.0f);
    EXPECT_EQ(area->m_spawnedObjects[0], first) << "every spot filled: nothing more";
    // Destroyed at once, so the handle is empty from the next tick; 31 s then cover the whole
    // delay of 30 s.
    w.runtime.DestroyImmediate(first.Get());
    RunFor(31.0f);
    ASSERT_TRUE(area->m_spawnedObjects[0]) << "the empty spot is filled after the delay";
    EXPECT_EQ(area->m_spawnedObjects[1], second) << "the other keeps its enemy";
}

}  // namespace
