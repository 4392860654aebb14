/*
 * Tests the door at two levels. The first fixture loads a whole ship from content and asks its
 * navigation surface for paths, to show that a lock closes one doorway and that the obstacle is
 * removed with the door. The second uses a lone door without content, ticks it by hand and counts
 * posted audio events. There the request and lock counters can be followed step by step.
 */
#include "game/ship/doors/ShipOpenableDoor.h"

#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// The shipped ship, flown away from the origin and turned before it wakes: its meshes stay in
// the ship's own frame, and so must the doors' obstacles.
class ShipOpenableDoorAboard : public ::testing::Test {
protected:
    ShipOpenableDoorAboard() : content(VELTRANIX_CONTENT_DIR) {
        runtime.SetContent(&content);
        auto* shipTemplate = content.Load<engine::Template>("templates/ship/PlayerShip01.json");
        engine::GameObject* copy = content.Instantiate(*shipTemplate);
        copy->GetTransform().SetPositionAndRotation({300, 20, -150}, engine::Quaternion::Euler(0, 120, 10));
        copy->SetActive(true);
        ship = copy->GetComponent<ShipSystems>();
        // The surface and the door are looked up after activation, once the components have had
        // their chance to wake.
        interior = ship->m_defaultNavMeshArea->GetNavMeshSurface();
        door = ship->GetTransform().Find("Doors/Door_BridgeCorridor")->GetGameObject().GetComponent<ShipOpenableDoor>();
    }
    bool Walkable(engine::Vector3 from, engine::Vector3 to) {
        engine::NavMeshPath path;
        interior->CalculatePath(from, to, -1, path);
        // A complete path must also end within 0.1 of the goal, so one that stops at a nearby
        // point does not count. The corners are read after IsComplete has passed.
        return path.IsComplete() && engine::Vector3::Distance(path.corners.back(), to) < 0.1f;
    }

    engine::ContentLibrary content;
    engine::Runtime runtime;
    ShipSystems* ship = nullptr;
    engine::NavMeshSurface* interior = nullptr;
    ShipOpenableDoor* door = nullptr;
};

TEST_F(ShipOpenableDoorAboard, ALockedDoorClosesOnlyItsOwnDoorwayUntilItIsUnlocked) {
    // These points are in the ship's own frame, not the world, and lie along its z axis; the
    // tested door stands between z 12.6 and z 4.
    const engine::Vector3 bridge{0, 0, 12.6f}, corridor{0, 0, 4}, engineering{0, 0, -14.6f};
    ASSERT_NE(interior, nullptr);
    // Checked first, so that the failure to find a path below can be put down to the lock.
    EXPECT_TRUE(Walkable(bridge, engineering));

    door->SetLocked(true);
    EXPECT_FALSE(Walkable(bridge, corridor));
    EXPECT_TRUE(Walkable(corridor, engineering)) << "the other doorways stay open";

    door->SetLocked(false);
    EXPECT_TRUE(Walkable(bridge, engineering));
}

TEST_F(ShipOpenableDoorAboard, TheDoorsObstacleGoesWithTheDoor) {
    // The handle is copied out because the door itself is gone by the time it is checked.
    const engine::Handle<engine::GameObject> obstacle = door->m_obstacle;
    ASSERT_TRUE(obstacle.IsAlive());
    runtime.DestroyImmediate(&ship->GetGameObject());
    // The door's OnDestroy uses Destroy rather than DestroyImmediate for the obstacle, so a frame
    // is run before looking.
    runtime.StepFrames(1, 1.0 / 30);
    EXPECT_FALSE(obstacle.IsAlive());
}

}  // namespace

#include "engine/audio/AudioLayer.h"

namespace {

// A bare door: counted requests, the lock, and the sound of each change.
class ShipOpenableDoorCounts : public ::testing::Test {
protected:
    ShipOpenableDoorCounts() {
        object = runtime.CreateGameObject("Door");
        door = object->AddComponent<ShipOpenableDoor>();
    }
    int Posted(const std::string& name) {
        int n = 0;
        // Each match adds 1, since the comparison result converts to 0 or 1.
        for (const std::string& e : audio.GetPostedEventNames()) n += e == name;
        return n;
    }

    engine::Runtime runtime;
    engine::AudioLayer audio;
    engine::GameObject* object = nullptr;
    ShipOpenableDoor* door = nullptr;
};

// Characters inside when the door was switched off leave later; their leaving must not use up
// the request of the next character to come.
TEST_F(ShipOpenableDoorCounts, ADisabledDoorForgetsItsRequestsAndLeavingAfterwardsNeverGoesBelowZero) {
    // Null will do for the character: the door counts the call and does not look at who made it.
    door->TriggerWithCharacter(nullptr);
    door->Tick();
    EXPECT_TRUE(door->IsOpen());
    object->SetActive(false);
    EXPECT_EQ(door->GetOpenRequests(), 0);
    object->SetActive(true);
    EXPECT_TRUE(door->IsOpen()) << "shows its last state until its next tick";
    // Two releases arrive with the count at 0. Without the floor it would reach -2, the next
    // character would raise it to -1, and the door would stay shut.
    door->UntriggerWithCharacter(nullptr);
    door->RequestOpenFinished();
    EXPECT_EQ(door->GetOpenRequests(), 0);
    door->Tick();
    EXPECT_FALSE(door->IsOpen());
    door->TriggerWithCharacter(nullptr);
    door->Tick();
    EXPECT_TRUE(door->IsOpen()) << "the next character opens it";
}

TEST_F(ShipOpenableDoorCounts, ALockedDoorStaysShutAndSoundsOnlyOnChanges) {
    door->RequestOpen();
    // Two requests are now held, one by a caller and one by a character; the second tick below
    // finds no change and must stay silent.
    door->TriggerWithCharacter(nullptr);
    door->Tick();
    door->Tick();
    EXPECT_EQ(Posted("INTERNAL_DOOR_OPEN"), 1);
    door->SetLocked(true);
    door->Tick();
    EXPECT_FALSE(door->IsOpen());
    EXPECT_EQ(Posted("INTERNAL_DOOR_CLOSE"), 1);
    door->SetLocked(false);
    // The lock did not touch the requests, so the count is still 2 and this tick opens the door
    // for the second time.
    door->Tick();
    EXPECT_TRUE(door->IsOpen()) << "requests remained";
    door->RequestOpenFinished();
    door->Tick();
    EXPECT_TRUE(door->IsOpen()) << "the character still stands in it";
    door->UntriggerWithCharacter(nullptr);
    door->Tick();
    EXPECT_FALSE(door->IsOpen());
    // The two openings are the first request and the unlock; the two closings are the lock and the
    // last release.
    EXPECT_EQ(Posted("INTERNAL_DOOR_OPEN"), 2);
    EXPECT_EQ(Posted("INTERNAL_DOOR_CLOSE"), 2);
}

}  // namespace
