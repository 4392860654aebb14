/*
 * Loads the player ship from content, locks and unlocks one of its doors, and judges the result by
 * path queries on the interior's navigation surface. The constructor builds the ship and looks up
 * the door once; the tests then act on that one door or on the whole ship.
 */
#include "game/ship/ShipOpenableDoor.h"

#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/ship/NavMeshArea.h"
#include "game/ship/ShipSystems.h"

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
        interior = ship->m_defaultNavMeshArea->GetNavMeshSurface();
        door = ship->GetTransform().Find("Doors/Door_BridgeCorridor")->GetGameObject().GetComponent<ShipOpenableDoor>();
    }
    // A complete path is not enough: its last corner must also lie within 0.1 of the target, so a
    // path that ends somewhere else counts as blocked.
    bool Walkable(engine::Vector3 from, engine::Vector3 to) {
        engine::NavMeshPath path;
        interior->CalculatePath(from, to, -1, path);
        return path.IsComplete() && engine::Vector3::Distance(path.corners.back(), to) < 0.1f;
    }

    // Declared before the runtime, which is given a pointer to it, so it is destroyed after the
    // runtime.
    engine::ContentLibrary content;
    engine::Runtime runtime;
    ShipSystems* ship = nullptr;
    engine::NavMeshSurface* interior = nullptr;
    ShipOpenableDoor* door = nullptr;
};

TEST_F(ShipOpenableDoorAboard, ALockedDoorClosesOnlyItsOwnDoorwayUntilItIsUnlocked) {
    // Points in the ship's own frame, in a line along z, with the locked door between the first
    // two.
    const engine::Vector3 bridge{0, 0, 12.6f}, corridor{0, 0, 4}, engineering{0, 0, -14.6f};
    ASSERT_NE(interior, nullptr);
    EXPECT_TRUE(Walkable(bridge, engineering));

    door->SetLocked(true);
    EXPECT_FALSE(Walkable(bridge, corridor));
    EXPECT_TRUE(Walkable(corridor, engineering)) << "the other doorways stay open";

    door->SetLocked(false);
    EXPECT_TRUE(Walkable(bridge, engineering));
}

TEST_F(ShipOpenableDoorAboard, TheDoorsObstacleGoesWithTheDoor) {
    // The door pointer is no use once the ship is gone, so the handle is copied out first.
    const engine::Handle<engine::GameObject> obstacle = door->m_obstacle;
    ASSERT_TRUE(obstacle.IsAlive());
    runtime.DestroyImmediate(&ship->GetGameObject());
    runtime.StepFrames(1, 1.0 / 30);
    EXPECT_FALSE(obstacle.IsAlive());
}

}  // namespace
