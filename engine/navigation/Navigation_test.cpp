/*
 * Builds small floors in code and checks paths, samples, agents, door obstacles and the mesh cache
 * against positions worked out by hand. The NavigationTest fixture gives its tests a runtime
 * holding two separate meshes, which are then queried through Navigation, through one surface or
 * by moving an agent. Door tests switch an obstacle's object on and off and expect the next query
 * to show it, with no frame run in between. The later suites stand apart from that fixture: one
 * feeds in floors that must be refused, the other runs caches and the content check in a temporary
 * folder of its own.
 */
#include "engine/navigation/Navigation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {
namespace {

// Floor quads at height y, facing up.
void AddQuad(NavMeshSource& s, float x0, float z0, float x1, float z1, float y = 0.0f, int area = -1) {
    // Taken before the vertices go in, so a second quad indexes its own corners: with four
    // vertices present, base is 4 and the triangles are 4,5,6 and 4,6,7.
    const auto base = static_cast<int32_t>(s.vertices.size());
    s.vertices.insert(s.vertices.end(), {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}});
    // The winding decides which side is up: corner 0 to 1 runs along +z and 0 to 2 along +x and
    // +z, so their cross product points to +y. Reordering the indices turns the floor face down.
    s.triangles.insert(s.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    // Areas go one per triangle, so two per quad. Within one source give an area to every quad or
    // to none, or the entries no longer line up with the triangles.
    if (area >= 0) s.areas.insert(s.areas.end(), {area, area});
}

// The test ship: room A (x 0..6) and room B (x 7..13) joined by a doorway 1 m wide at z 3, with
// a cut volume at the door; the outside of an engine is a mesh of its own past a 2 m gap.
NavMeshSource Interior() {
    NavMeshSource s;
    AddQuad(s, 0, 0, 6, 6);
    // Shares the lines x 6 and x 7 with the rooms but none of their vertices, so the three quads
    // join by position alone.
    AddQuad(s, 6, 2.5f, 7, 3.5f);
    AddQuad(s, 7, 0, 13, 6);
    // Centre and full size: it spans x 6.2 to 6.8 and z 2.3 to 3.7, a little wider than the
    // doorway, so closing it leaves no strip to slip through at the sides.
    s.cutVolumes.push_back({{6.5f, 0, 3}, {0.6f, 2, 1.4f}, 0, 0});
    return s;
}
NavMeshSource Outside() {
    NavMeshSource s;
    AddQuad(s, 15, 0, 21, 6);
    return s;
}

// Declared ahead because the geometry asset test uses it before the bad floors are defined.
NavMeshSource Wall();

// Each test gets a new runtime with both meshes already built and enabled, the interior first.
class NavigationTest : public ::testing::Test {
protected:
    // The object is active, so the surface answers queries as soon as this returns. The check is
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value; a
    // failed build still returns the surface.
    NavMeshSurface* Surface(const std::string& name, const NavMeshSource& source) {
        GameObject* o = runtime.CreateGameObject(name);
        auto* surface = o->AddComponent<NavMeshSurface>();
        std::string error;
        EXPECT_TRUE(surface->Build(source, &error)) << error;
        return surface;
    }
    // Comes back inactive, so the test picks the moment the door closes. Switching the object off
    // first also means the obstacle is never enabled before it has its place and size, which match
    // the interior's cut volume.
    NavMeshObstacle* DoorObstacle() {
        GameObject* o = runtime.CreateGameObject("DoorObstacle");
        o->SetActive(false);
        o->GetTransform().SetPosition({6.5f, 0, 3});
        auto* obstacle = o->AddComponent<NavMeshObstacle>();
        obstacle->SetSize({0.6f, 2, 1.4f});
        return obstacle;
    }
    // The position is set before the component is added: the object is active, so the agent looks
    // for its mesh as soon as it exists.
    NavMeshAgent* Agent(const Vector3& at) {
        GameObject* o = runtime.CreateGameObject("Surrogate");
        o->GetTransform().SetPosition(at);
        return o->AddComponent<NavMeshAgent>();
    }

    // Must stay above the two surfaces: members are initialised in order of declaration, and both
    // initialisers create objects in this runtime.
    Runtime runtime;
    NavMeshSurface* interior = Surface("Interior", Interior());
    NavMeshSurface* outside = Surface("EngineOutside", Outside());
};

TEST_F(NavigationTest, APathThroughTheDoorIsCompleteAndLeavesThroughTheDoorway) {
    NavMeshPath path;
    ASSERT_TRUE(Navigation::CalculatePath({2, 0, 1}, {10, 0, 5}, 0, Navigation::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // The straight line reaches x 7 at z 3.5, right on the doorway's corner, and the mesh stops an
    // agent's radius short of that. The path has to bend, so two corners cannot be enough.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(path.corners.front(), {2, 0, 1}, 0.15f));
    EXPECT_TRUE(Vector3::ApproximatelyEqual(path.corners.back(), {10, 0, 5}, 0.15f));
    bool throughDoorway = false;
    // The doorway floor is x 6 to 7 and z 2.5 to 3.5; x gets 0.1 m of slack at each end.
    for (const Vector3& c : path.corners) throughDoorway |= c.x >= 5.9f && c.x <= 7.1f && c.z >= 2.5f && c.z <= 3.5f;
    EXPECT_TRUE(throughDoorway);
    EXPECT_GT(path.GetLength(), Vector3::Distance({2, 0, 1}, {10, 0, 5}));
}

// A path kept from query to query (as a walking character keeps one) keeps its room: each answer
// must read exactly as one given to a new path, whatever the longer or failed one before left.
TEST_F(NavigationTest, AReusedPathReadsAsANewOne) {
    struct Query {
        Vector3 from, to;
    };
    // The order matters: a long answer, then a shorter one, then none, then long ones again, so
    // corners or a status left over from the query before would show.
    const Query queries[] = {
        {{2, 0, 1}, {10, 0, 5}},   // through the door, several corners
        {{1, 0, 1}, {5, 0, 5}},    // straight, within room A
        {{10, 0, 3}, {18, 0, 3}},  // ends off the mesh: nothing
        {{2, 0, 1}, {10, 0, 5}},  {{12, 0, 5}, {8, 0, 1}},
    };
    NavMeshPath reused;
    for (const Query& q : queries) {
        SCOPED_TRACE(testing::Message() << q.from.x << "," << q.from.z << " to " << q.to.x << "," << q.to.z);
        NavMeshPath fresh;
        EXPECT_EQ(interior->CalculatePath(q.from, q.to, Navigation::kAllAreas, reused),
                  interior->CalculatePath(q.from, q.to, Navigation::kAllAreas, fresh));
        EXPECT_EQ(reused.status, fresh.status);
        // ASSERT, because the loop below indexes both lists by the fresh one's size.
        ASSERT_EQ(reused.corners.size(), fresh.corners.size());
        for (size_t i = 0; i < fresh.corners.size(); ++i) EXPECT_EQ(reused.corners[i], fresh.corners[i]);
    }
}

TEST_F(NavigationTest, TheDoorObstacleCutsThePathAndGivesItBack) {
    NavMeshObstacle* door = DoorObstacle();
    door->GetGameObject().SetActive(true);  // locked
    EXPECT_GT(door->GetClosedPolygonCount(), 0);
    NavMeshPath path;
    // False does not mean empty here: a partial path still fills in its status and the corners up
    // to the nearest reachable point.
    EXPECT_FALSE(Navigation::CalculatePath({2, 0, 1}, {10, 0, 5}, 0, Navigation::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners.empty());
    // The closed polygons begin at x 6.2; the rest is tolerance.
    EXPECT_LT(path.corners.back().x, 6.3f);  // stops on room A's side
    // Each room on its own still walks.
    EXPECT_TRUE(Navigation::CalculatePath({1, 0, 1}, {5, 0, 5}, 0, Navigation::kAllAreas, path));
    EXPECT_TRUE(Navigation::CalculatePath({8, 0, 1}, {12, 0, 5}, 0, Navigation::kAllAreas, path));
    // The cut is the doorway, not the rooms beside it.
    NavMeshHit hit;
    EXPECT_TRUE(Navigation::SamplePosition({5.5f, 0, 3}, hit, 0.1f));
    EXPECT_TRUE(Navigation::SamplePosition({7.5f, 0, 3}, hit, 0.1f));
    // The closed strip's edges are 0.3 m away on either side, out of reach of a 0.1 m search,
    // while the two points before lie 0.7 m clear of the strip.
    EXPECT_FALSE(Navigation::SamplePosition({6.5f, 0, 3}, hit, 0.1f));

    door->GetGameObject().SetActive(false);  // unlocked
    EXPECT_EQ(door->GetClosedPolygonCount(), 0);
    EXPECT_TRUE(Navigation::CalculatePath({2, 0, 1}, {10, 0, 5}, 0, Navigation::kAllAreas, path));
}

TEST_F(NavigationTest, TwoObstaclesOnOneDoorOpenItOnlyWhenBothLift) {
    NavMeshObstacle* a = DoorObstacle();
    NavMeshObstacle* b = DoorObstacle();
    a->GetGameObject().SetActive(true);
    b->GetGameObject().SetActive(true);
    a->GetGameObject().SetActive(false);
    NavMeshPath path;
    // Both obstacles cover the same polygons, so lifting one must not reopen what the other still
    // holds closed.
    EXPECT_FALSE(Navigation::CalculatePath({2, 0, 1}, {10, 0, 5}, 0, Navigation::kAllAreas, path));
    b->GetGameObject().SetActive(false);
    EXPECT_TRUE(Navigation::CalculatePath({2, 0, 1}, {10, 0, 5}, 0, Navigation::kAllAreas, path));
}

TEST_F(NavigationTest, AnObstacleEnabledBeforeItsMeshStillClosesIt) {
    NavMeshObstacle* door = DoorObstacle();
    // With the interior off there is no mesh at the door when the obstacle is enabled, so the
    // closing has to happen when the surface comes back.
    interior->SetEnabled(false);
    door->GetGameObject().SetActive(true);
    interior->SetEnabled(true);
    NavMeshPath path;
    EXPECT_FALSE(Navigation::CalculatePath({2, 0, 1}, {10, 0, 5}, 0, Navigation::kAllAreas, path));
    interior->Build(Interior());  // a rebuilt mesh is closed again too
    EXPECT_FALSE(Navigation::CalculatePath({2, 0, 1}, {10, 0, 5}, 0, Navigation::kAllAreas, path));
    // The obstacle now has to open the rebuilt mesh, not the one it first closed.
    door->GetGameObject().SetActive(false);
    EXPECT_TRUE(Navigation::CalculatePath({2, 0, 1}, {10, 0, 5}, 0, Navigation::kAllAreas, path));
}

TEST_F(NavigationTest, AcrossTheAirlockGapNoMeshAnswersAndNothingIsASuccess) {
    NavMeshPath path;
    // Start inside, end outside: the interior mesh has no polygon there.
    EXPECT_FALSE(Navigation::CalculatePath({10, 0, 3}, {18, 0, 3}, 0, Navigation::kAllAreas, path));
    // Invalid, not partial as with the closed door: there both ends stood on the mesh, here the
    // end has no polygon at all.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_EQ(interior->CalculatePath({10, 0, 3}, {18, 0, 3}, Navigation::kAllAreas, path),
              NavMeshPathStatus::PathInvalid);
    // The outside leg alone is complete, on its own mesh.
    EXPECT_TRUE(Navigation::CalculatePath({16, 0, 1}, {20, 0, 5}, 0, Navigation::kAllAreas, path));
    EXPECT_EQ(Navigation::FindSurface({16, 0, 1}, 0), outside);
    // Off every mesh, another agent type, or no area in the mask: nothing.
    EXPECT_FALSE(Navigation::CalculatePath({14, 0, 3}, {10, 0, 3}, 0, Navigation::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(Navigation::CalculatePath({2, 0, 1}, {10, 0, 5}, 1, Navigation::kAllAreas, path));
    EXPECT_FALSE(Navigation::CalculatePath({2, 0, 1}, {10, 0, 5}, 0, 0, path));
    // A disabled mesh answers nothing.
    outside->SetEnabled(false);
    EXPECT_FALSE(Navigation::CalculatePath({16, 0, 1}, {20, 0, 5}, 0, Navigation::kAllAreas, path));
}

TEST_F(NavigationTest, AreasMaskPathsAndSamples) {
    NavMeshSource s;
    AddQuad(s, 0, 0, 4, 4, 0, 0);
    AddQuad(s, 4, 0, 8, 4, 0, 3);  // area 3
    // This floor lies over the interior at the same height, so the queries below go to the surface
    // itself; through Navigation the other mesh could answer.
    NavMeshSurface* surface = Surface("Areas", s);
    NavMeshPath path;
    EXPECT_EQ(surface->CalculatePath({1, 0, 2}, {7, 0, 2}, Navigation::kAllAreas, path),
              NavMeshPathStatus::PathComplete);
    // The mask has one bit per area: 1 << 0 admits area 0 only, so the start is allowed but the
    // end, in area 3, is not.
    EXPECT_EQ(surface->CalculatePath({1, 0, 2}, {7, 0, 2}, 1 << 0, path), NavMeshPathStatus::PathInvalid);
    NavMeshHit hit;
    ASSERT_TRUE(surface->SamplePosition({7, 0, 2}, hit, 0.5f, 1 << 3));
    EXPECT_EQ(hit.area, 3);
    // Area 0 ends at x 4, 3 m away, far outside the 0.5 m search.
    EXPECT_FALSE(surface->SamplePosition({7, 0, 2}, hit, 0.5f, 1 << 0));
}

TEST_F(NavigationTest, SamplingFindsTheNearestMeshPointWithinTheDistance) {
    NavMeshHit hit;
    ASSERT_TRUE(Navigation::SamplePosition({10, 0.5f, 3}, hit, 1.0f));
    EXPECT_EQ(hit.surface.Get(), interior);
    EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
    EXPECT_NEAR(hit.distance, 0.5f, 0.15f);
    // In the gap: the nearest floor is over a metre away (the rooms' edges sit an agent's
    // radius in from the floor's).
    EXPECT_FALSE(Navigation::SamplePosition({14, 0, 3}, hit, 0.5f));
    // The earlier success left this true, so a failed sample has to clear it.
    EXPECT_FALSE(hit.hit);
    // Both meshes are in range: the outside's edge near x 15.3 is 1.1 m away, the interior's near
    // x 12.7 is 1.5 m. The nearer must win, although the interior was enabled first.
    ASSERT_TRUE(Navigation::SamplePosition({14.2f, 0, 3}, hit, 2.0f));
    EXPECT_EQ(hit.surface.Get(), outside);
    EXPECT_NEAR(hit.position.x, 15.3f, 0.15f);
}

TEST_F(NavigationTest, AnAgentMovesAlongTheFloorAndReportsAShortMoveAtAWall) {
    NavMeshAgent* agent = Agent({3, 0, 3});
    ASSERT_TRUE(agent->IsOnNavMesh());
    EXPECT_EQ(agent->GetSurface(), interior);
    // Move returns the distance really covered, not the one asked for.
    EXPECT_NEAR(agent->Move({1, 0, 0}), 1.0f, 1e-3f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(agent->GetPosition(), {4, 0, 3}, 0.05f));
    EXPECT_TRUE(Vector3::ApproximatelyEqual(agent->GetTransform().GetPosition(), agent->GetPosition(), 1e-5f));
    // Towards the wall at z 6 (the mesh's edge an agent radius and up to a cell in): cut short
    // there, and a further step into the wall barely moves at all.
    const float moved = agent->Move({0, 0, 4});
    // The agent started at z 3, so its gain in z is the whole move: about 2.6 m of the 4 asked.
    EXPECT_NEAR(moved, agent->GetPosition().z - 3.0f, 1e-3f);
    EXPECT_GT(agent->GetPosition().z, 5.55f);
    EXPECT_LT(agent->GetPosition().z, 5.75f);
    EXPECT_LT(agent->Move({0, 0, 1}), 0.2f * 1.0f);
    // Sliding: a diagonal into the wall keeps its part along it.
    const Vector3 before = agent->GetPosition();
    agent->Move({1, 0, 1});
    EXPECT_NEAR(agent->GetPosition().x - before.x, 1.0f, 0.05f);

    // Disabled it does not move; enabled again it carries on from where it stood.
    agent->SetEnabled(false);
    EXPECT_EQ(agent->Move({1, 0, 0}), 0.0f);
    EXPECT_FALSE(agent->IsOnNavMesh());
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_TRUE(Vector3::ApproximatelyEqual(agent->GetPosition(), {before.x + 1, 0, before.z}, 0.05f));
}

TEST_F(NavigationTest, AClosedDoorStopsAnAgentAndWarpsPlaceIt) {
    NavMeshAgent* agent = Agent({5, 0, 3});
    NavMeshObstacle* door = DoorObstacle();
    door->GetGameObject().SetActive(true);
    // The doorway's polygons begin at x 6.2.
    EXPECT_NEAR(agent->Move({3, 0, 0}), 1.2f, 0.05f);
    EXPECT_LT(agent->Move({1, 0, 0}), 0.2f * 1.0f);
    EXPECT_LT(agent->GetPosition().x, 6.25f);
    door->GetGameObject().SetActive(false);
    // The same agent walks on from about x 6.2 to 8.2 once the door opens, without a warp or a new
    // enable.
    EXPECT_NEAR(agent->Move({2, 0, 0}), 2.0f, 0.05f);
    EXPECT_GT(agent->GetPosition().x, 8.0f);

    // Warps: onto the other mesh, and into the gap (refused: the agent is off every mesh).
    EXPECT_TRUE(agent->Warp({18, 0, 3}));
    EXPECT_EQ(agent->GetSurface(), outside);
    EXPECT_FALSE(agent->Warp({14, 0, 3}));
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_EQ(agent->Move({1, 0, 0}), 0.0f);
    // A refused warp still puts the agent exactly where it was sent; it only has no mesh there and
    // cannot move.
    EXPECT_EQ(agent->GetPosition(), Vector3(14, 0, 3));
    // A warp while disabled is where the next enable starts.
    agent->SetEnabled(false);
    agent->Warp({2, 0, 2});
    agent->SetEnabled(true);
    EXPECT_EQ(agent->GetSurface(), interior);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(agent->GetPosition(), {2, 0, 2}, 0.05f));
}

TEST_F(NavigationTest, ASurfaceBuildsFromItsGeometryAssetAndSaysWhyNot) {
    NavMeshGeometry floor;
    floor.SetContentPath("navigation/Deck.json");
    const NavMeshSource deck = Outside();
    floor.m_vertices = deck.vertices;
    floor.m_triangles = deck.triangles;
    GameObject* o = runtime.CreateGameObject("Deck");
    // Inactive while the geometry is set, so the build happens on enabling. The wall below takes
    // the other way, with its geometry set on a surface already live.
    o->SetActive(false);
    o->AddComponent<NavMeshSurface>()->SetGeometry(&floor);
    o->SetActive(true);
    EXPECT_NE(o->GetComponent<NavMeshSurface>()->GetNavMesh(), nullptr);

    NavMeshGeometry wall;
    wall.SetContentPath("navigation/Wall.json");
    wall.m_vertices = Wall().vertices;
    wall.m_triangles = Wall().triangles;
    LogCapture log;
    runtime.CreateGameObject("Wall")->AddComponent<NavMeshSurface>()->SetGeometry(&wall);
    ASSERT_FALSE(log.GetLines().empty());
    EXPECT_NE(log.GetLines().back().message.find("navigation/Wall.json gives no mesh"), std::string::npos);
}

TEST_F(NavigationTest, TheSameGeometryIsBuiltOnce) {
    NavMeshCache& cache = NavigationWorld::Get()->GetCache();
    // The fixture has already built two meshes in this shared cache, so only the difference
    // counts.
    const int builds = cache.GetBuildCount();
    // A new source with equal content must be found again: the cache goes by the geometry, not by
    // the object or surface that brings it.
    Surface("InteriorAgain", Interior());
    EXPECT_EQ(cache.GetBuildCount(), builds);
    NavMeshSource moved = Interior();
    moved.vertices[0].x -= 1.0f;
    Surface("Changed", moved);
    EXPECT_EQ(cache.GetBuildCount(), builds + 1);
}

// Floors that give no mesh, and input that cannot be built at all.
struct BadFloor {
    const char* name;
    NavMeshSource source;
    const char* reason;
};

class UnbuildableFloors : public ::testing::TestWithParam<BadFloor> {};

TEST_P(UnbuildableFloors, AreRefusedWithTheirReason) {
    // A runtime of its own, without the fixture's meshes.
    Runtime runtime;
    auto* surface = runtime.CreateGameObject("Surface")->AddComponent<NavMeshSurface>();
    std::string error;
    EXPECT_FALSE(surface->Build(GetParam().source, &error));
    EXPECT_EQ(surface->GetNavMesh(), nullptr);
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

NavMeshSource Wall() {
    NavMeshSource s;
    // All four corners have z 0, so the quad stands upright and has no side facing up.
    s.vertices = {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}};
    s.triangles = {0, 1, 2, 0, 2, 3};
    return s;
}
NavMeshSource Ledge() {  // 0.4 m wide: narrower than the agent
    // The mesh keeps about 0.3 m from each edge, 0.6 m in all, which is more than the whole width.
    NavMeshSource s;
    AddQuad(s, 0, 0, 4, 0.4f);
    return s;
}
NavMeshSource Upside() {
    NavMeshSource s;
    AddQuad(s, 0, 0, 4, 4);
    // Swapping two indices of each triangle, 0,1,2 to 0,2,1, reverses the winding, so the same
    // floor faces down.
    std::swap(s.triangles[1], s.triangles[2]);
    std::swap(s.triangles[4], s.triangles[5]);
    return s;
}
NavMeshSource BadIndex() {
    NavMeshSource s;
    AddQuad(s, 0, 0, 4, 4);
    // Four vertices allow indices 0 to 3.
    s.triangles[2] = 9;
    return s;
}
NavMeshSource BadArea() {
    NavMeshSource s;
    AddQuad(s, 0, 0, 4, 4, 0, 15);
    return s;
}

// The first three are well-formed triangles that leave no floor to stand on; the others break a
// rule of the input itself and are refused with a different reason.
INSTANTIATE_TEST_SUITE_P(Cases, UnbuildableFloors,
                         ::testing::Values(BadFloor{"Wall", Wall(), "nothing is walkable"},
                                           BadFloor{"Ledge", Ledge(), "nothing is walkable"},
                                           BadFloor{"FacingDown", Upside(), "nothing is walkable"},
                                           BadFloor{"IndexOutOfRange", BadIndex(), "out of range"},
                                           BadFloor{"AreaOutOfRange", BadArea(), "area is outside"},
                                           BadFloor{"Nothing", NavMeshSource{}, "no whole triangles"}),
                         [](const auto& info) { return std::string(info.param.name); });

class NavMeshCacheFiles : public ::testing::Test {
protected:
    // Seed and test name keep tests apart, but a repeated seed gives the same path, so leftovers
    // are removed first. The folder is not created here: the cache has to make it when it writes.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("vx-navcache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(NavMeshCacheFiles, AStartReadsTheMeshTheLastOneBuiltAndADamagedFileIsRebuilt) {
    std::string error;
    NavMeshCache first;
    first.SetDirectory(folder);
    auto built = first.GetOrBuild(Interior(), error);
    ASSERT_TRUE(built) << error;
    EXPECT_EQ(first.GetBuildCount(), 1);

    // Shares nothing with the first cache but the folder, so a build count of 0 means the mesh
    // came from disk.
    NavMeshCache second;  // the next start
    second.SetDirectory(folder);
    auto read = second.GetOrBuild(Interior(), error);
    ASSERT_TRUE(read);
    EXPECT_EQ(second.GetBuildCount(), 0);
    EXPECT_EQ(read->bytes, built->bytes);

    // Cut short: refused, rebuilt and written again.
    const auto file = *std::filesystem::directory_iterator(folder);
    std::filesystem::resize_file(file.path(), std::filesystem::file_size(file.path()) - 10);
    LogCapture log;
    NavMeshCache third;
    third.SetDirectory(folder);
    auto rebuilt = third.GetOrBuild(Interior(), error);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(third.GetBuildCount(), 1);
    // Building the same source again gives the same bytes, so a rebuilt file can stand in for the
    // damaged one.
    EXPECT_EQ(rebuilt->bytes, built->bytes);
    // Shows that the third cache replaced the damaged file, not just its own copy in memory.
    NavMeshCache fourth;
    fourth.SetDirectory(folder);
    ASSERT_TRUE(fourth.GetOrBuild(Interior(), error));
    EXPECT_EQ(fourth.GetBuildCount(), 0);

    // A failed build is remembered with its reason, and writes nothing.
    EXPECT_FALSE(fourth.GetOrBuild(Wall(), error));
    EXPECT_FALSE(fourth.GetOrBuild(Wall(), error));
    EXPECT_NE(error.find("nothing is walkable"), std::string::npos);
    // The count was 0 before the wall: the first attempt counts although it failed, and the second
    // is answered from memory.
    EXPECT_EQ(fourth.GetBuildCount(), 1);
}

TEST_F(NavMeshCacheFiles, EachNewRuntimeCacheStartsInTheGamesFolder) {
    NavMeshCache::SetDefaultDirectory(folder);
    {
        Runtime runtime;
        EXPECT_EQ(NavigationWorld::Get()->GetCache().GetDirectory(), folder);
    }
    // The default is shared by the whole process, so it is also reset for the tests that follow,
    // which must not write into this folder.
    NavMeshCache::SetDefaultDirectory({});
    // A second runtime is needed because the default is taken up when a cache is made; the block
    // above has ended the first.
    Runtime later;
    EXPECT_TRUE(NavigationWorld::Get()->GetCache().GetDirectory().empty());
}

TEST_F(NavMeshCacheFiles, TheContentCheckReportsGeometryThatGivesNoMesh) {
    std::filesystem::create_directories(folder / "navigation");
    // The unnamed stream closes at the end of its statement, so the file is complete before the
    // library reads it.
    std::ofstream(folder / "navigation" / "Floor.json") << R"({"type": "NavMeshGeometry", "fields": {
        "m_vertices": [[0,0,0],[0,0,4],[4,0,4],[4,0,0]], "m_triangles": [0,1,2,0,2,3]}})";
    std::ofstream(folder / "navigation" / "Wall.json") << R"({"type": "NavMeshGeometry", "fields": {
        "m_vertices": [[0,0,0],[0,3,0],[4,3,0],[4,0,0]], "m_triangles": [0,1,2,0,2,3]}})";
    LogCapture log;
    ContentLibrary library(folder);
    const std::vector<std::string> problems = library.CheckAll();
    // Exactly one problem also proves that the floor passed. ASSERT, because the lines below read
    // the first entry.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("navigation/Wall.json"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("gives no mesh: nothing is walkable"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace engine
