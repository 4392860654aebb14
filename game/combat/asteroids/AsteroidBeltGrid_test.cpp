/*
 * Steps asteroid belts by hand and checks how they place, simulate, cull, draw and launch
 * asteroids. The fixture builds a runtime, a pool manager and a disabled belt around one shared
 * type record; a test adjusts that record, adds areas, calls SpawnAsteroids and then passes a
 * FrameView made by ShipAt to UpdateAsteroids, Step or DoAntagonisticAsteroid. Type data and areas
 * go in before spawning, because that is when squares get their counts. A derived fixture adds a
 * spawning service and a launch template, while the level-of-detail job runs on plain arrays
 * without a belt.
 */
#include "game/combat/asteroids/AsteroidBeltGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "engine/model/Model.h"
#include "engine/render/InstancedDraws.h"
#include "game/combat/asteroids/AntagonisticAsteroid.h"
#include "game/combat/asteroids/AsteroidBeltArea.h"
#include "game/combat/asteroids/AsteroidBeltJobs.h"
#include "game/combat/asteroids/AsteroidBeltTypeData.h"
#include "game/combat/services/SpaceCombatServices.h"
#include "game/frame/pools/PoolManager.h"

namespace {

using engine::Vector3;

class AsteroidBelt : public ::testing::Test {
protected:
    AsteroidBelt() {
        // A fixed seed makes the random draws repeat from run to run.
        engine::SharedRandom::InitState(80);
        runtime.SetContent(&content);  // pools copy through the content library
        runtime.CreateScene("InGameMission");
        pools = runtime.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        Fill(type);
        grid = runtime.CreateGameObject("Belt")->AddComponent<AsteroidBeltGrid>();
        // The belt holds a pointer to the fixture's record, so a test can still change type up to
        // its SpawnAsteroids call.
        grid->m_asteroidBeltTypeData = &type;
        grid->SetEnabled(false);  // the tests step it themselves
    }

    // Two meshes, one kind that may spin (near mesh 0, else 1), eight asteroids a square at most.
    void Fill(AsteroidBeltTypeData& t) {
        t.m_asteroidMeshes = {&nearModel, &farModel};
        // In order: level meshes, mesh scale base, collider scale base, rotate candidate. The two
        // bases differ, so mixing up mesh and collider scale would show.
        t.m_asteroidLodType = {{{0, 1, 1}, 2.0f, 1.5f, true}};
        t.m_maxDensity = 8;
    }

    AsteroidBeltArea* Area(const Vector3& position, const Vector3& extents, float density, float feathering = 0.0f,
                           AsteroidBeltArea::BeltShape shape = AsteroidBeltArea::BeltShape::Cuboid) {
        auto* area = runtime.CreateGameObject("BeltArea")->AddComponent<AsteroidBeltArea>();
        area->GetTransform().SetPosition(position);
        // Extents are half-lengths: 100 reaches from -100 to 100 on an axis.
        area->m_extents = extents;
        area->m_density = density;
        area->m_featheringSize = feathering;
        area->m_shape = shape;
        grid->m_beltAreas.emplace_back(area);
        return area;
    }
    // A small area inside the square of cell (x, y, z): one sample point, at the square's centre.
    AsteroidBeltArea* SquareArea(int x, int y, int z, float density = 1.0f) {
        // A quarter of 150 is 37.5 each way, half of the square's own reach of 75, so the area
        // touches no neighbouring square.
        const float w = grid->GetSquareSize();
        return Area({x * w - 1500.0f, y * w - 1500.0f, z * w - 1500.0f}, {w / 4, w / 4, w / 4}, density);
    }
    // Cells must lie in 0 to 19 on each axis, as the index is used here without a range check.
    const AsteroidBeltGridSquare& Square(int x, int y, int z) const {
        return grid->GetSquares()[static_cast<size_t>(grid->GetSquareIndex(x, y, z))];
    }
    // Fields not set here keep the FrameView defaults; a test that depends on time, evasiveness or
    // a nearer camera sets them on the returned copy.
    AsteroidBeltGrid::FrameView ShipAt(const Vector3& position) const {
        AsteroidBeltGrid::FrameView view;
        view.hasShip = true;
        view.shipPosition = position;
        view.shipState = CurrentShipState::NormalFlight;
        view.cameraPosition = {0, 0, -5000};
        view.deltaTime = 1.0f / 30.0f;
        return view;
    }
    // Centres run from -1500 for cell 0 to 1350 for cell 19, with cell 10 at 0. Cells outside the
    // grid work too: -1 gives -1650.
    Vector3 CellCentre(int x, int y, int z) const {
        const float w = grid->GetSquareSize();
        return {x * w - 1500.0f, y * w - 1500.0f, z * w - 1500.0f};
    }

    // Declared before the runtime, which is given its address: members are destroyed in reverse
    // order, so the library outlives the runtime.
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    PoolManager* pools = nullptr;
    engine::Model nearModel;
    engine::Model farModel;
    AsteroidBeltTypeData type;
    // Belongs to its game object in the runtime; the fixture only points at it, and a test may
    // point it at another belt.
    AsteroidBeltGrid* grid = nullptr;
};

TEST_F(AsteroidBelt, CellsDensityAndSpinsOfTheSetUp) {
    // Halfway between two cells the even one wins; square 150, half-size 1500.
    EXPECT_EQ(grid->GetSquareSize(), 150.0f);
    // (75 + 1500) / 150 is 10.5 and goes to 10, (225 + 1500) / 150 is 11.5 and goes to 12, (-1425
    // + 1500) / 150 is 0.5 and goes to 0.
    EXPECT_EQ(grid->GetGridRef({75.0f, 225.0f, -1425.0f}), (std::array<int32_t, 3>{10, 12, 0}));
    // A tenth off the halfway point settles the cell: 10.4993 goes down, 11.5007 goes up.
    EXPECT_EQ(grid->GetGridRef({74.9f, 225.1f, 0.0f}), (std::array<int32_t, 3>{10, 12, 10}));

    // Feathering: none gives the full density up to the edge; 40 fades 10 inside a face to a quarter,
    // and 10 inside two faces to a sixteenth.
    AsteroidBeltArea* box = Area({0, 0, 0}, {100, 100, 100}, 1.0f);
    EXPECT_FLOAT_EQ(box->GetDensity(Vector3{99.9f, 0, 0}), 1.0f);
    EXPECT_FLOAT_EQ(box->GetDensity(Vector3{100.1f, 0, 0}), 0.0f);
    box->m_featheringSize = 40.0f;
    EXPECT_FLOAT_EQ(box->GetDensity(Vector3{90, 0, 0}), 0.25f);
    EXPECT_FLOAT_EQ(box->GetDensity(Vector3{90, -90, 0}), 0.0625f);
    // The centre is 100 inside each face, more than the fade of 40, so the density is capped at 1.
    EXPECT_FLOAT_EQ(box->GetDensity(Vector3{0, 0, 0}), 1.0f);
    // The box also covers squares around the origin and would add to the counts expected below.
    grid->m_beltAreas.clear();

    // Two overlapping areas: the larger count, not the sum. Eight candidates in a row: the eighth spins.
    SquareArea(10, 10, 10, 1.0f);
    SquareArea(10, 10, 10, 0.5f);
    SquareArea(2, 2, 2, 0.5f);
    grid->SpawnAsteroids();
    // 8 * 1.0 wins over 8 * 0.5; a sum would give 12.
    EXPECT_EQ(Square(10, 10, 10).m_targetAsteroids, 8);
    EXPECT_EQ(Square(2, 2, 2).m_targetAsteroids, 4);
    ASSERT_EQ(grid->GetAsteroids().size(), 12u);
    const int32_t first = Square(10, 10, 10).m_sliceStart;
    // Slices follow square index, not the order in which areas were added: (2, 2, 2) is 2 + 20 *
    // (2 + 20 * 2) = 842 and (10, 10, 10) is 4210.
    EXPECT_EQ(Square(2, 2, 2).m_sliceStart, 0);
    EXPECT_EQ(first, 4);
    for (int k = 0; k < 8; ++k) {
        const ActiveAsteroid& a = grid->GetAsteroids()[static_cast<size_t>(first + k)];
        // The default share of 0.125 spins every eighth candidate, counted on across squares: four
        // in the first slice and k = 0 to 3 here make eight.
        EXPECT_EQ(a.m_ambientRotation > 0.0f, k == 3) << k;  // the square at (2,2,2) had the first four
        // The only spinner gets splitter 0; the others are marked -1.
        EXPECT_EQ(grid->GetSplitterIndices()[static_cast<size_t>(first + k)], k == 3 ? 0 : -1);
        // Every asteroid lies in its own square, drawn at twice its collider's half.
        EXPECT_EQ(grid->GetGridRef(a.m_position), (std::array<int32_t, 3>{10, 10, 10}));
        // The random factor is in both scales and cancels out, which leaves the two bases.
        EXPECT_FLOAT_EQ(a.m_scale.x / a.m_colliderScale, 2.0f / 1.5f);
    }
    EXPECT_EQ(grid->GetCurrentDensityCount(CellCentre(10, 10, 10)), 8);
    EXPECT_EQ(grid->GetCurrentDensityCount({5000, 0, 0}), 0);
    EXPECT_EQ(grid->GetSplitterTransforms().size(), 8u);
    // No threshold set: every square is valid, none needs a neighbour.
    EXPECT_TRUE(grid->GetNearestValidAntagonisticSquares().empty());
}

TEST_F(AsteroidBelt, SparseSquaresKnowTheirNearestDenseSquareOrNone) {
    // A square holds at most 8 here, so only one at full density counts as dense.
    type.m_asteroidsPerGridThresholdAntagonisticMin = 8;
    SquareArea(10, 10, 10);
    SquareArea(12, 10, 10);
    grid->SpawnAsteroids();
    const auto& nearest = grid->GetNearestValidAntagonisticSquares();
    // One entry for each sparse square of the 20 * 20 * 20, and none for the two dense ones.
    EXPECT_EQ(nearest.size(), 8000u - 2u);
    EXPECT_EQ(nearest.count(grid->GetSquareIndex(10, 10, 10)), 0u);
    // Equal distances: the first dense square in index order.
    EXPECT_EQ(nearest.at(grid->GetSquareIndex(11, 10, 10)), grid->GetSquareIndex(10, 10, 10));
    // The y and z steps are the same to both dense squares, so 7 cells along x win over 9.
    EXPECT_EQ(nearest.at(grid->GetSquareIndex(19, 0, 0)), grid->GetSquareIndex(12, 10, 10));

    auto* other = runtime.CreateGameObject("Belt2")->AddComponent<AsteroidBeltGrid>();
    AsteroidBeltTypeData strict;
    Fill(strict);
    // No square can reach 100 with at most eight asteroids, so each entry has to hold -1 for none.
    strict.m_asteroidsPerGridThresholdAntagonisticMin = 100;
    other->m_asteroidBeltTypeData = &strict;
    other->m_beltAreas = grid->m_beltAreas;
    other->SpawnAsteroids();
    ASSERT_EQ(other->GetNearestValidAntagonisticSquares().size(), 8000u);
    for (const auto& [square, valid] : other->GetNearestValidAntagonisticSquares()) EXPECT_EQ(valid, -1);
}

TEST_F(AsteroidBelt, BrokenBeltDataSetsUpEmptyAndNamesTheField) {
    EXPECT_EQ(type.FindContentFault(), "");
    AsteroidBeltTypeData noMeshes;
    Fill(noMeshes);
    noMeshes.m_asteroidMeshes.clear();
    EXPECT_EQ(noMeshes.FindContentFault(), "m_asteroidMeshes: no meshes");
    AsteroidBeltTypeData badLevel;
    Fill(badLevel);
    // With two meshes the valid indices are 0 and 1, so 2 is the first past the end.
    badLevel.m_asteroidLodType[0].m_lodIndex[2] = 2;
    EXPECT_EQ(badLevel.FindContentFault(), "m_asteroidLodType: kind 0 names level mesh 2 of 2");
    AsteroidBeltTypeData negative;
    Fill(negative);
    negative.m_maxDensity = -1;
    EXPECT_EQ(negative.FindContentFault(), "m_maxDensity: negative density -1");

    SquareArea(10, 10, 10);
    grid->m_asteroidBeltTypeData = &badLevel;
    grid->SpawnAsteroids();
    // Faulty data still leaves the belt set up, only without asteroids, so the Step below can be
    // called as usual.
    EXPECT_TRUE(grid->IsSetUp());
    EXPECT_TRUE(grid->GetAsteroids().empty());
    grid->Step(ShipAt(CellCentre(10, 10, 10)));  // does nothing, reads nothing out of range
    EXPECT_EQ(grid->GetCurrentDensityCount(CellCentre(10, 10, 10)), 0);
}

TEST_F(AsteroidBelt, PhysicsAsteroidsStreamForTheSquaresNearTheShip) {
    engine::GameObject* rock = runtime.CreateGameObject("AsteroidPhysics");
    // Set before the belt first asks for the template, since GetAsteroidPrefab keeps the first
    // nonzero id it reads.
    type.m_asteroidPhysicsPrefab = PoolTemplate(rock);
    // A row along x and two diagonal squares, eight asteroids in each, show the shape of the
    // simulated zone.
    for (int x = 7; x <= 14; ++x) SquareArea(x, 10, 10);
    SquareArea(11, 11, 10);
    SquareArea(11, 11, 11);
    grid->SpawnAsteroids();

    grid->UpdateAsteroids(ShipAt(CellCentre(10, 10, 10)));
    // The zone takes squares whose cell steps from the ship, added over the axes, come to 2 at
    // most: (12, 10, 10) is 2 + 0 + 0 and (11, 11, 10) is 1 + 1 + 0, while (11, 11, 11) and (13,
    // 10, 10) come to 3.
    EXPECT_EQ(Square(12, 10, 10).m_isFullSim, 1);
    EXPECT_EQ(Square(11, 11, 10).m_isFullSim, 1);
    EXPECT_EQ(Square(11, 11, 11).m_isFullSim, 0);
    EXPECT_EQ(Square(13, 10, 10).m_isFullSim, 0);
    // (8..12, 10, 10) and (11, 11, 10) hold physics asteroids, placed where their records are.
    EXPECT_EQ(grid->GetPhysicsAsteroidCount(), 6 * 8);
    const AsteroidBeltGridSquare& near = Square(12, 10, 10);
    const ActiveAsteroid& record = grid->GetAsteroids()[static_cast<size_t>(near.m_sliceStart)];
    // Transforming the origin yields the matrix's translation, which has to match the record's
    // position.
    EXPECT_LT((grid->GetMatrices()[static_cast<size_t>(near.m_sliceStart)].MultiplyPoint3x4({}) - record.m_position)
                  .Magnitude(),
              1e-3f);

    // Three cells on in one frame: the squares left behind within the scan go back to the pool;
    // (8) and (9), now beyond it, stay simulated until the ship comes back near.
    grid->UpdateAsteroids(ShipAt(CellCentre(13, 10, 10)));
    // This square and (11, 11, 10) are now 3 steps from the ship: outside the zone but still
    // within the scan, so they are released.
    EXPECT_EQ(Square(10, 10, 10).m_isFullSim, 0);
    EXPECT_EQ(Square(11, 11, 10).m_isFullSim, 0);
    EXPECT_EQ(Square(14, 10, 10).m_isFullSim, 1);
    EXPECT_EQ(Square(8, 10, 10).m_isFullSim, 1);
    // Six squares again, but others: (11) to (14) around the ship, plus (8) and (9) left over from
    // before.
    EXPECT_EQ(grid->GetPhysicsAsteroidCount(), 6 * 8);
    // The ship comes back one cell at a time. At cell 11, square (8) is 3 steps away and is
    // released; at cell 12 the same happens to (9).
    grid->UpdateAsteroids(ShipAt(CellCentre(11, 10, 10)));
    grid->UpdateAsteroids(ShipAt(CellCentre(12, 10, 10)));
    EXPECT_EQ(Square(8, 10, 10).m_isFullSim, 0);
    EXPECT_EQ(grid->GetPhysicsAsteroidCount(), 6 * 8);  // (10) to (14) and (11, 11, 10)

    // Just outside the grid, the squares of the zone around the ship's own cell still simulate.
    grid->UpdateAsteroids(ShipAt(CellCentre(13, 10, 10)));
    // This belt has no areas, so its squares hold no asteroids; the flag depends on distance
    // alone.
    auto* edge = runtime.CreateGameObject("EdgeBelt")->AddComponent<AsteroidBeltGrid>();
    edge->m_asteroidBeltTypeData = &type;
    edge->SetEnabled(false);
    edge->SpawnAsteroids();
    edge->UpdateAsteroids(ShipAt(CellCentre(-1, 10, 10)));
    const auto& squares = edge->GetSquares();
    // Counted from cell -1, (0, 10, 10) is 1 step away, (1, 10, 10) and (0, 11, 10) are 2, and the
    // last two squares are 3.
    EXPECT_EQ(squares[static_cast<size_t>(edge->GetSquareIndex(0, 10, 10))].m_isFullSim, 1);
    EXPECT_EQ(squares[static_cast<size_t>(edge->GetSquareIndex(1, 10, 10))].m_isFullSim, 1);
    EXPECT_EQ(squares[static_cast<size_t>(edge->GetSquareIndex(0, 11, 10))].m_isFullSim, 1);
    EXPECT_EQ(squares[static_cast<size_t>(edge->GetSquareIndex(2, 10, 10))].m_isFullSim, 0);
    EXPECT_EQ(squares[static_cast<size_t>(edge->GetSquareIndex(1, 11, 10))].m_isFullSim, 0);

    grid->TearDown();
    EXPECT_EQ(grid->GetPhysicsAsteroidCount(), 0);
}

TEST(AsteroidLevels, TheCameraPlaneCullsAndDistanceChoosesTheMesh) {
    // Three different indices, so the result tells which level was chosen.
    const int32_t meshes[3] = {4, 5, 6};
    struct Case {
        Vector3 position;
        int32_t level;
    };
    // A limit belongs to the farther level: exactly 750 takes the middle mesh and exactly 1750 the
    // far one. A point level with the camera has a dot product of 0 and is kept, so (300, 0, 0) is
    // drawn, while a z of -0.01 gives -1.
    const Case cases[] = {
        {{0, 0, 749.9f}, 4}, {{0, 0, 750.0f}, 5},  {{0, 0, 1749.9f}, 5}, {{0, 0, 1750.0f}, 6},
        {{300, 0, 0}, 4},    {{0, 0, -0.01f}, -1}, {{0, -900, 0}, 5},
    };
    std::vector<ActiveAsteroid> asteroids;
    for (const Case& c : cases)
        asteroids.emplace_back(meshes, 0, c.position, 1.0f, engine::Quaternion{}, 1.0f, 0.0f, Vector3::Up);
    // No case expects 99, so an entry the job failed to write would stand out.
    std::vector<int32_t> levels(asteroids.size(), 99);
    GetLodJob job;
    job.m_asteroidTargetLod = levels.data();
    job.m_asteroids = asteroids.data();
    job.m_cameraDirection = Vector3::Forward;
    for (size_t i = 0; i < asteroids.size(); ++i) {
        job.Execute(i);
        EXPECT_EQ(levels[i], cases[i].level) << i;
    }
}

TEST_F(AsteroidBelt, VisibleAsteroidsAreDrawnInBatchesOfAThousandAndEightAtMostPerMesh) {
    // All three levels name mesh 0, so each visible asteroid is drawn with it at whatever
    // distance.
    type.m_asteroidLodType[0].m_lodIndex = {0, 0, 0};
    type.m_asteroidLodType[0].m_rotateCandidate = false;
    struct Case {
        int32_t visible;
        std::vector<size_t> draws;  // instances per call of mesh 0; mesh 1 always one empty call
        int32_t dropped;
    };
    // Eight calls of 1000 are the ceiling: 8003 asteroids fill all eight and leave 3 undrawn.
    const std::vector<Case> cases = {
        {1000, {1000}, 0},
        {1001, {1000, 1}, 0},
        {8000, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, 0},
        {8003, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, 3},
    };
    for (const Case& c : cases) {
        // The single area has density 1, so the type's maximum is exactly the number of asteroids
        // spawned.
        type.m_maxDensity = c.visible;
        auto* belt = runtime.CreateGameObject("Belt")->AddComponent<AsteroidBeltGrid>();
        belt->SetEnabled(false);
        belt->m_asteroidBeltTypeData = &type;
        // SquareArea adds to the belt that grid points at, so the switch has to come before it.
        grid = belt;
        grid->m_beltAreas.clear();
        SquareArea(10, 10, 10);
        belt->SpawnAsteroids();
        runtime.Step(1.0 / 30.0);  // a new frame: no draws yet
        // The ship is far outside the grid, so no square is simulated; the camera stands 1000
        // before the square, which keeps all its asteroids ahead of the camera plane.
        AsteroidBeltGrid::FrameView view = ShipAt({5000, 5000, 5000});
        view.cameraPosition = {0, 0, -1000};
        belt->Step(view);
        const auto& calls = engine::InstancedDraws::Of(runtime).GetCalls();
        ASSERT_EQ(calls.size(), c.draws.size() + 1) << c.visible;
        for (size_t i = 0; i < c.draws.size(); ++i) EXPECT_EQ(calls[i].matrices.size(), c.draws[i]) << c.visible;
        EXPECT_TRUE(calls.back().matrices.empty());
        EXPECT_EQ(calls.back().layer, 0);
        EXPECT_EQ(belt->GetDroppedInstances(), c.dropped);
        // The value is the index of the last batch: 0 for one call, 7 for eight.
        EXPECT_EQ(belt->GetBatchLoops(0), static_cast<int32_t>(c.draws.size()) - 1);
    }
}

TEST_F(AsteroidBelt, SpinningAsteroidsTurnInTheCopyJobAndOthersKeepTheirMatrix) {
    type.m_percentageRotationCandidates = 0.5f;
    SquareArea(10, 10, 10);
    grid->SpawnAsteroids();
    // A copy, because UpdateAsteroids rewrites the belt's matrices.
    const std::vector<engine::Matrix4x4> before = grid->GetMatrices();
    AsteroidBeltGrid::FrameView view = ShipAt({5000, 5000, 5000});
    view.time = 3.0f;
    grid->UpdateAsteroids(view);
    for (size_t i = 0; i < before.size(); ++i) {
        const ActiveAsteroid& a = grid->GetAsteroids()[i];
        // A share of one half spins every second candidate: indices 1, 3, 5 and 7.
        EXPECT_EQ(a.m_ambientRotation > 0.0f, i % 2 == 1) << i;
        EXPECT_EQ(engine::Matrix4x4::ApproximatelyEqual(before[i], grid->GetMatrices()[i]), a.m_ambientRotation == 0.0f)
            << i;
        // GetUpdatedMatrix takes the absolute time and leaves the record as it is, so asking again
        // for 3 gives the pose the job wrote.
        EXPECT_TRUE(engine::Matrix4x4::ApproximatelyEqual(grid->GetMatrices()[i], a.GetUpdatedMatrix(3.0f), 1e-4f));
    }
}

class AntagonisticAsteroids : public AsteroidBelt {
protected:
    // Within this fixture the name hides the Area method of the base. SquareArea is a base member
    // and still calls that method.
    class Area : public SpaceCombatServices {
    public:
        engine::Transform* GetCurrentSpawningHierarchy(bool) const override { return temporary; }
        engine::Transform* temporary = nullptr;
    };

    AntagonisticAsteroids() {
        area.temporary = &runtime.CreateGameObject("AreaTemporary")->GetTransform();
        SpaceCombatServices::Provide(&area);
        engine::GameObject* rock = runtime.CreateGameObject("Antagonistic");
        rock->AddComponent<AntagonisticAsteroid>();
        rock->SetActive(false);
        type.m_antagonisticAsteroidPrefab = PoolTemplate(rock);
        type.m_doAntagonisticAsteroids = true;
        // Min and Max refer to the asteroid counts, not to the length of the timer: 4 asteroids
        // wait 2 seconds, 8 wait 1.
        type.m_antagonisticAsteroidTimerMinAsteroids = 2.0f;
        type.m_antagonisticAsteroidTimerMaxAsteroids = 1.0f;
        type.m_asteroidsPerGridThresholdAntagonisticMin = 4;
        type.m_asteroidsPerGridThresholdAntagonisticMax = 8;
    }
    // The service is the member below, so it is withdrawn here, before that member is destroyed.
    ~AntagonisticAsteroids() override { SpaceCombatServices::Withdraw(&area); }

    std::vector<AntagonisticAsteroid*> Launched() {
        std::vector<AntagonisticAsteroid*> found;
        runtime.FindObjectsOfType(found);
        // Only asteroids with lifetime left count as launched, which keeps the template out of the
        // result.
        std::erase_if(found, [](AntagonisticAsteroid* a) { return a->GetLifetimeCounter() <= 0.0f; });
        return found;
    }

    Area area;
};

TEST_F(AntagonisticAsteroids, TimersFollowDensityAndOnlyFlyingShipsGetAsteroids) {
    EXPECT_FLOAT_EQ(type.GetAntagonisticAsteroidTimer(4), 2.0f);
    // (6 - 4) / (8 - 4) is 0.5, halfway from 2 to 1. A count of 20 is held at the upper threshold.
    EXPECT_FLOAT_EQ(type.GetAntagonisticAsteroidTimer(6), 1.5f);
    EXPECT_FLOAT_EQ(type.GetAntagonisticAsteroidTimer(20), 1.0f);
    AsteroidBeltTypeData equal;
    equal.m_antagonisticAsteroidTimerMinAsteroids = 2.0f;
    equal.m_antagonisticAsteroidTimerMaxAsteroids = 1.0f;
    equal.m_asteroidsPerGridThresholdAntagonisticMin = 4;
    equal.m_asteroidsPerGridThresholdAntagonisticMax = 4;
    // With equal thresholds each count gets the timer of the lower one, whether it lies below or
    // above 4.
    for (int count : {0, 4, 8, 100}) EXPECT_FLOAT_EQ(equal.GetAntagonisticAsteroidTimer(count), 2.0f);

    SquareArea(10, 10, 10);
    grid->SpawnAsteroids();
    AsteroidBeltGrid::FrameView view = ShipAt(CellCentre(10, 10, 10));
    view.deltaTime = 0.5f;
    for (CurrentShipState state : {CurrentShipState::Landed, CurrentShipState::TakingOff, CurrentShipState::Landing}) {
        view.shipState = state;
        // 100 steps of 0.5 are 50 seconds against a one-second timer, so a launch in one of these
        // states would show.
        for (int i = 0; i < 100; ++i) {
            grid->DoAntagonisticAsteroid(view);
            // The counter stays low while the ship is not flying, so after take-off at least 0.75
            // of the one-second timer is still to run.
            EXPECT_LE(grid->GetAntagonisticCountdown(), 0.25f);
        }
    }
    EXPECT_EQ(grid->GetAntagonisticLaunches(), 0);

    // Flying, a dense square launches after 0.75 to 1.5 timer lengths (timer 1 at eight asteroids).
    view.shipState = CurrentShipState::EvasiveMan;
    view.deltaTime = 0.06f;
    // A known start, in place of whatever the loops above left behind.
    grid->SetAntagonisticCountdown(0.0f);
    int frames = 0;
    while (grid->GetAntagonisticLaunches() == 0 && frames < 100) {
        grid->DoAntagonisticAsteroid(view);
        ++frames;
    }
    // The counter runs upward: 16 steps of 0.06 reach 0.96, and the 17th reaches 1.02.
    EXPECT_EQ(frames, 17);  // just past one timer length from 0
    EXPECT_EQ(Launched().size(), 1u);
}

TEST_F(AntagonisticAsteroids, NoTimerLaunchesNothing) {
    type.m_antagonisticAsteroidTimerMinAsteroids = 0.0f;
    type.m_antagonisticAsteroidTimerMaxAsteroids = 0.0f;
    SquareArea(10, 10, 10);
    grid->SpawnAsteroids();
    AsteroidBeltGrid::FrameView view = ShipAt(CellCentre(10, 10, 10));
    // Ten seconds in steps of 1/30: a timer of 0 means no launches, not one on each step.
    for (int i = 0; i < 300; ++i) grid->DoAntagonisticAsteroid(view);
    EXPECT_EQ(grid->GetAntagonisticLaunches(), 0);
    EXPECT_EQ(grid->GetAntagonisticCountdown(), 0.0f);
}

TEST_F(AntagonisticAsteroids, EvasivenessDecidesWhetherNearLaunchesMiss) {
    SquareArea(10, 10, 10);
    grid->SpawnAsteroids();
    for (float evasiveness : {0.0f, 1.0f}) {
        AsteroidBeltGrid::FrameView view = ShipAt(CellCentre(10, 10, 10));
        view.evasiveness = evasiveness;
        for (int i = 0; i < 20; ++i) {
            // One full timer length for a square of eight, so each call below launches one
            // asteroid.
            grid->SetAntagonisticCountdown(1.0f);
            grid->DoAntagonisticAsteroid(view);
        }
        std::vector<AntagonisticAsteroid*> launched = Launched();
        ASSERT_EQ(launched.size(), 20u);
        for (AntagonisticAsteroid* a : launched) {
            const Vector3 toShip = (view.shipPosition - a->GetTransform().GetPosition()).Normalized();
            const Vector3 flight = a->GetLaunchVelocity().Normalized();
            // A dot product of 0.99999 allows about a quarter of a degree.
            const bool onTarget = Vector3::Dot(toShip, flight) > 0.99999f;
            // The two extremes are certain: at 0 all 20 fly straight at the ship, at 1 all 20
            // miss.
            EXPECT_EQ(onTarget, evasiveness == 0.0f);
            // Ahead of the ship at 20, behind it at 80.
            const float speed = a->GetLaunchVelocity().Magnitude();
            EXPECT_TRUE(std::fabs(speed - 20.0f) < 1e-3f || std::fabs(speed - 80.0f) < 1e-3f) << speed;
            // Removed at once, as the second pass again expects exactly 20.
            runtime.DestroyImmediate(&a->GetGameObject());
        }
    }
}

TEST_F(AntagonisticAsteroids, SparseSquaresSendAsteroidsFromTheNearestDenseSquare) {
    SquareArea(12, 10, 10);
    grid->SpawnAsteroids();
    AsteroidBeltGrid::FrameView view = ShipAt(CellCentre(10, 10, 10));
    // The ship's own square is empty, below the threshold of 4, so the launch has to come from
    // (12, 10, 10), the one dense square.
    grid->SetAntagonisticCountdown(1.0f);
    grid->DoAntagonisticAsteroid(view);
    std::vector<AntagonisticAsteroid*> launched = Launched();
    ASSERT_EQ(launched.size(), 1u);
    const Vector3 centre = CellCentre(12, 10, 10);
    const Vector3 from = launched[0]->GetTransform().GetPosition();
    // 75 is half the square size of 150.
    EXPECT_NEAR((from - centre).Magnitude(), 75.0f, 1e-3f);
    // Towards the centre of that square, a longer life than a near launch.
    EXPECT_GT(Vector3::Dot((centre - from).Normalized(), launched[0]->GetLaunchVelocity().Normalized()), 0.9999f);
    EXPECT_FLOAT_EQ(launched[0]->GetLifetimeCounter(), 7.5f);
}

}  // namespace
