/*
 * Checks that a cached sample equals a fresh one from the surface after changes that could make it
 * stale: a door closing or opening, a rebuilt mesh, another point, reach or surface. The floors
 * are two rooms joined by a doorway, and within a test one cache carries over from question to
 * question.
 */
#include "engine/navigation/NavMeshSampleCache.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"

namespace engine {
namespace {

void AddQuad(NavMeshSource& s, float x0, float z0, float x1, float z1, float y) {
    // Indices start after the vertices already present: the second quad has base 4 and adds 4, 5,
    // 6 and 4, 6, 7.
    const auto base = static_cast<int32_t>(s.vertices.size());
    s.vertices.insert(s.vertices.end(), {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}});
    s.triangles.insert(s.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Two rooms joined by a doorway at x 6..7, z 3, cut so that an obstacle can close it alone.
NavMeshSource Rooms(float floorHeight = 0.0f) {
    NavMeshSource s;
    AddQuad(s, 0, 0, 6, 6, floorHeight);
    AddQuad(s, 6, 2.5f, 7, 3.5f, floorHeight);
    AddQuad(s, 7, 0, 13, 6, floorHeight);
    s.cutVolumes.push_back({{6.5f, floorHeight, 3}, {0.6f, 2, 1.4f}, 0, 0});
    return s;
}

class NavMeshSampleCacheTest : public ::testing::Test {
protected:
    NavMeshSurface* Surface(const NavMeshSource& source) {
        auto* surface = runtime.CreateGameObject("Surface")->AddComponent<NavMeshSurface>();
        std::string error;
        // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void; the
        // surface is returned even when the build fails.
        EXPECT_TRUE(surface->Build(source, &error)) << error;
        return surface;
    }
    // The cached answer must always be the mesh's own answer to the same question.
    void ExpectAsTheMesh(NavMeshSurface& surface, const Vector3& point, float maxDistance, const char* when) {
        NavMeshHit cached, fresh;
        // Uses the fixture's cache, so the entry left by the previous question is what gets
        // tested.
        const bool fromCache = cache.SamplePosition(surface, point, cached, maxDistance, Navigation::kAllAreas);
        const bool fromMesh = surface.SamplePosition(point, fresh, maxDistance, Navigation::kAllAreas);
        ASSERT_EQ(fromCache, fromMesh) << when;
        if (!fromMesh) return;
        EXPECT_EQ(cached.position, fresh.position) << when;
        EXPECT_EQ(cached.distance, fresh.distance) << when;
        EXPECT_EQ(cached.area, fresh.area) << when;
        EXPECT_TRUE(cached.surface == &surface) << when;
    }

    Runtime runtime;
    NavMeshSampleCache cache;
};

TEST_F(NavMeshSampleCacheTest, AnswersAsTheMeshWhenTheDoorClosesTheMeshIsRebuiltOrThePointMoves) {
    NavMeshSurface* rooms = Surface(Rooms());
    GameObject* door = runtime.CreateGameObject("Door");
    // Inactive until its size is set, because the obstacle takes its box when enabled.
    door->SetActive(false);
    door->GetTransform().SetPosition({6.5f, 0, 3});
    // Half extents 0.3 and 0.7 around (6.5, 3) cover x 6.2 to 6.8 and z 2.3 to 3.7, wider than the
    // doorway's 2.5 to 3.5.
    door->AddComponent<NavMeshObstacle>()->SetSize({0.6f, 2, 1.4f});
    const Vector3 doorway{6.5f, 0.05f, 3};
    NavMeshHit hit;

    EXPECT_TRUE(cache.SamplePosition(*rooms, doorway, hit, 0.1f, Navigation::kAllAreas));
    ExpectAsTheMesh(*rooms, doorway, 0.1f, "open");
    door->SetActive(true);
    // The same question as just remembered: only the mesh's change count tells that the door has
    // closed.
    EXPECT_FALSE(cache.SamplePosition(*rooms, doorway, hit, 0.1f, Navigation::kAllAreas));
    ExpectAsTheMesh(*rooms, doorway, 0.1f, "closed");
    ExpectAsTheMesh(*rooms, doorway, 1.0f, "closed, a longer reach");
    door->SetActive(false);
    EXPECT_TRUE(cache.SamplePosition(*rooms, doorway, hit, 0.1f, Navigation::kAllAreas));
    ExpectAsTheMesh(*rooms, doorway, 0.1f, "open again");

    ASSERT_TRUE(rooms->Build(Rooms(0.4f)));  // the floor now lies 0.35 above the point
    EXPECT_FALSE(cache.SamplePosition(*rooms, doorway, hit, 0.1f, Navigation::kAllAreas));
    ExpectAsTheMesh(*rooms, doorway, 0.5f, "rebuilt higher");
    EXPECT_TRUE(cache.SamplePosition(*rooms, doorway, hit, 0.5f, Navigation::kAllAreas));
    EXPECT_NEAR(hit.position.y, 0.4f, 0.05f);

    // The floor is at 0.4, so this point lies 0.2 below it: within a reach of 0.5, but not of 0.1.
    ExpectAsTheMesh(*rooms, {2, 0.2f, 2}, 0.5f, "moved");
    ExpectAsTheMesh(*rooms, {2, 0.2f, 2}, 0.1f, "a shorter reach");
    ExpectAsTheMesh(*rooms, {20, 0, 2}, 0.5f, "off the mesh");
}

TEST_F(NavMeshSampleCacheTest, AnotherSurfaceIsAskedItself) {
    NavMeshSurface* low = Surface(Rooms());
    NavMeshSurface* high = Surface(Rooms(0.4f));
    const Vector3 point{2, 0.2f, 2};
    ExpectAsTheMesh(*low, point, 1.0f, "low");
    ExpectAsTheMesh(*high, point, 1.0f, "high");
    NavMeshHit hit;
    // The entry is high's by now, and the point lies 0.2 from either floor, so reusing it would
    // give y near 0.4 instead of 0.
    ASSERT_TRUE(cache.SamplePosition(*low, point, hit, 1.0f, Navigation::kAllAreas));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.05f);
}

}  // namespace
}  // namespace engine
