/*
 * Checks the airlock lookup between areas, the remembered mesh surface, and which side of a
 * traversable airlock a character comes out on. Each test builds its objects in a fresh runtime
 * and wires them by hand instead of loading them from a scene.
 */
#include "game/ship/navigation/NavMeshArea.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/ship/doors/ShipTraversableAirlock.h"

namespace {

TEST(NavMeshArea, TheAirlockTowardAnAreaIsTheFirstConnectionsAndNoneWithoutOne) {
    engine::Runtime runtime;
    auto* interior = runtime.CreateGameObject("Interior")->AddComponent<NavMeshArea>();
    auto* left = runtime.CreateGameObject("LeftEngine")->AddComponent<NavMeshArea>();
    auto* right = runtime.CreateGameObject("RightEngine")->AddComponent<NavMeshArea>();
    auto* leftLock = runtime.CreateGameObject("LeftAirlock")->AddComponent<ShipTraversableAirlock>();
    auto* spare = runtime.CreateGameObject("Spare")->AddComponent<ShipTraversableAirlock>();
    // Two connections lead to the same area, so the order of the list decides: leftLock has to win
    // over spare.
    interior->m_airlockConnections = {{left, leftLock}, {left, spare}};

    EXPECT_EQ(interior->GetAirLockToArea(left), leftLock);
    EXPECT_EQ(interior->GetAirLockToArea(right), nullptr);
    EXPECT_EQ(interior->GetAirLockToArea(nullptr), nullptr);
    // The interior lists the left engine but not the reverse, and the lookup must not infer a way
    // back.
    EXPECT_EQ(left->GetAirLockToArea(interior), nullptr);
}

TEST(NavMeshArea, TheSurfaceIsTheOneOnItsObjectWhileItLasts) {
    engine::Runtime runtime;
    engine::GameObject* object = runtime.CreateGameObject("Interior");
    auto* area = object->AddComponent<NavMeshArea>();
    EXPECT_EQ(area->GetNavMeshSurface(), nullptr);
    auto* first = object->AddComponent<engine::NavMeshSurface>();
    EXPECT_EQ(area->GetNavMeshSurface(), first);
    // Destroying the surface must empty the remembered handle; the lookup then searches again,
    // finds nothing, and later picks up the second surface.
    runtime.DestroyImmediate(first);
    EXPECT_EQ(area->GetNavMeshSurface(), nullptr);
    auto* second = object->AddComponent<engine::NavMeshSurface>();
    EXPECT_EQ(area->GetNavMeshSurface(), second);
}

TEST(ShipTraversableAirlock, TheOtherSideDependsOnWhichAreaTheCharacterComesFrom) {
    engine::Runtime runtime;
    auto* interior = runtime.CreateGameObject("Interior")->AddComponent<NavMeshArea>();
    auto* outside = runtime.CreateGameObject("Outside")->AddComponent<NavMeshArea>();
    auto* airlock = runtime.CreateGameObject("Airlock")->AddComponent<ShipTraversableAirlock>();
    engine::Transform* in = &runtime.CreateGameObject("In")->GetTransform();
    engine::Transform* out = &runtime.CreateGameObject("Out")->GetTransform();
    airlock->m_navMeshAreaInternal = interior;
    airlock->m_navMeshAreaExternal = outside;
    airlock->m_internalPosition = in;
    airlock->m_externalPosition = out;

    engine::Transform* traverse = nullptr;
    // The area passed in is the one being left. The second argument receives the position on the
    // far side and is overwritten by each call.
    EXPECT_EQ(airlock->GetNavMeshArea(outside, traverse), interior);
    EXPECT_EQ(traverse, in);
    EXPECT_EQ(airlock->GetNavMeshArea(interior, traverse), outside);
    EXPECT_EQ(traverse, out);
}

}  // namespace
