/*
 * Checks the tactical grid from three sides. The GridBake tests place boxes in an empty ship, run
 * RebuildGrid and read the resulting squares and their sight and cover lists. The GridRuntime
 * tests skip the bake: they push a 5 by 5 grid by hand, move fake targets about, call
 * UpdateOccupancy and then ask for squares, so each answer reflects the last such call. The
 * GridShipped tests load real or deliberately damaged grid data and check that bad data is refused
 * with a reason. Numbers in the expectations follow from the box sizes and positions chosen in
 * each test.
 */
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/systems/ShipSystems.h"

using engine::Vector2Int;
using engine::Vector3;

namespace {

// A little ship built by hand: one room trigger over a row of squares, and whatever colliders a
// test adds. Squares are 1 unit wide, square (x, 0) centred at (x, 0, 0).
class GridBake : public ::testing::Test {
protected:
    // The content has to be set before the layer is looked up by name. The square size is put at 1
    // in place of the default 0.8 so that grid indices and ship-local coordinates are the same
    // numbers.
    GridBake() : content(VELTRANIX_CONTENT_DIR) {
        runtime.SetContent(&content);  // for the layer names
        layer = engine::LayerMask::NameToLayer(OnBoardCombatShipTacticalGrid::c_internalCollidersLayer);
        root = runtime.CreateGameObject("Ship");
        engine::GameObject* g = runtime.CreateGameObject("TacticalGrid", nullptr, root);
        grid = g->AddComponent<OnBoardCombatShipTacticalGrid>();
        grid->m_gridSpaceSize = 1.0f;
    }
    // The centre is a world position even under a parent: the door leaf is given x = 2 below a
    // door that itself stands at x = 2, and ends up at 2, not 4.
    engine::GameObject* Box(const std::string& name, Vector3 centre, Vector3 size, int onLayer,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* o = runtime.CreateGameObject(name, nullptr, parent ? parent : root);
        o->SetLayer(onLayer);
        o->GetTransform().SetPosition(centre);
        o->AddComponent<engine::BoxCollider>()->SetSize(size);
        return o;
    }
    // The room volume is a trigger on layer 0, so it is not one of the interior colliders that can
    // block a square or a sight line.
    ShipRoomArea* Room(Vector3 centre, Vector3 size) {
        engine::GameObject* o = Box("Room", centre, size, 0);
        o->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        return o->AddComponent<ShipRoomArea>();
    }
    // The end lies half a square past the last centre, which keeps the count clear of rounding:
    // Row(4) ends at x = 3.5 and the bake gives squares 0 to 3.
    void Row(int columns, int rows = 1) {
        grid->m_gridStartPositionShipLocal = {0, 0, 0};
        grid->m_gridEndPositionShipLocal = {columns - 0.5f, 0, rows - 0.5f};
    }
    // Orders by column, then row, for checks where the order of squares within a list does not
    // matter.
    std::vector<Vector2Int> Sorted(std::vector<Vector2Int> v) {
        std::sort(v.begin(), v.end(), [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return v;
    }

    // Declared before the runtime, so it is built first and destroyed last; the runtime is handed
    // a pointer to it.
    engine::ContentLibrary content;
    engine::Runtime runtime;
    engine::GameObject* root = nullptr;
    OnBoardCombatShipTacticalGrid* grid = nullptr;
    int layer = 0;
};

// One floor slab to try under a single square; a height of 0 means no slab at all.
struct FloorCase {
    const char* name;
    float height;
    int floorLayer;  // -1: the interior layer
    bool accessible;
};

class GridBakeFloor : public GridBake, public ::testing::WithParamInterface<FloorCase> {};

// The slab's top stays at height 0 whatever its thickness: a height of 0.25 puts the centre at
// -0.125 and the slab from -0.25 to 0. Only name, thickness and layer vary between the cases,
// since the room is there in all of them.
TEST_P(GridBakeFloor, StandsOnAFloorByNameOrByAQuarterHighPiece) {
    const FloorCase& c = GetParam();
    Room({0, 1.5f, 0}, {1, 3, 1});
    if (c.height > 0) Box(c.name, {0, -c.height / 2, 0}, {1, c.height, 1}, c.floorLayer < 0 ? layer : c.floorLayer);
    Row(1);
    grid->RebuildGrid();
    ASSERT_EQ(grid->m_grid.size(), 1u);
    EXPECT_EQ(grid->m_grid[0].m_accessible, c.accessible);
}

// The two Deck pieces of 0.25 and 0.24 bracket the thickness limit, which is inclusive. A piece
// with Floor in its name passes at 0.1, far below that limit.
INSTANTIATE_TEST_SUITE_P(Cases, GridBakeFloor,
                         ::testing::Values(FloorCase{"Floor_Thin", 0.1f, -1, true}, FloorCase{"Deck", 0.25f, -1, true},
                                           FloorCase{"Deck", 0.24f, -1, false},
                                           FloorCase{"Deck", 0.25f, 0, true},  // any layer counts for the floor
                                           FloorCase{"FloorOnDefaultLayer", 0.1f, 0, true},
                                           FloorCase{"Nothing", 0.0f, -1, false}));

// Each square differs from square 0 in one respect. The room spans x from -0.5 to 2.5 while the
// floor runs on to 3.5, so square 3 fails for want of a room and not of a floor. The small boxes
// are 0.3 wide and centred, so each touches one square only.
TEST_F(GridBake, AWallWithoutTheFourWordsOrNoRoomMakesASquareInaccessible) {
    Room({1, 1.5f, 0}, {3, 3, 1});  // squares 0..2 have a room, square 3 does not
    Box("Floor_All", {1.5f, -0.05f, 0}, {4, 0.1f, 1}, layer);
    Box("Crate", {1, 0.8f, 0}, {0.3f, 0.3f, 0.3f}, layer);         // a wall on square 1
    Box("Ceiling_Low", {2, 0.8f, 0}, {0.3f, 0.3f, 0.3f}, layer);   // allowed on square 2
    Box("Crate_OtherLayer", {0, 0.8f, 0}, {0.3f, 0.3f, 0.3f}, 0);  // not interior: ignored
    Row(4);
    grid->RebuildGrid();
    ASSERT_EQ(grid->m_grid.size(), 4u);
    EXPECT_TRUE(grid->m_grid[0].m_accessible);
    EXPECT_FALSE(grid->m_grid[1].m_accessible);
    EXPECT_TRUE(grid->m_grid[2].m_accessible);
    EXPECT_FALSE(grid->m_grid[3].m_accessible);
    EXPECT_EQ(grid->m_grid[3].m_relatedRoom.Get(), nullptr);
    EXPECT_NE(grid->m_grid[0].m_relatedRoom.Get(), nullptr);
}

// The leaf is a thin wall from x = 1.95 to 2.05 across the whole row, so it is the one thing that
// can separate square 0 from the squares beyond it.
TEST_F(GridBake, ADoorLeafNamesItsDoorAndCountsAsCoverWhileFloorAndCeilingDoNot) {
    Room({2, 1.5f, 0}, {5, 3, 1});
    Box("Floor_All", {2, -0.05f, 0}, {5, 0.1f, 1}, layer);
    Box("Ceiling_All", {2, 2.0f, 0}, {5, 0.1f, 1}, layer);  // the sight lines slope under it
    engine::GameObject* doorObject = runtime.CreateGameObject("Door_Test", nullptr, root);
    doorObject->GetTransform().SetPosition({2, 0, 0});
    auto* door = doorObject->AddComponent<ShipOpenableDoor>();
    // The collider sits on a child while the door component is on the parent object; the square
    // must still name that component.
    Box("DoorLeaf", {2, 1.5f, 0}, {0.1f, 3, 1}, layer, doorObject);
    Row(5);
    // With both distances at 4, every other square of the row is a candidate for both of square
    // 0's lists.
    grid->m_fireDistance = 4;
    grid->m_coverDistance = 4;
    grid->RebuildGrid();
    ASSERT_EQ(grid->m_grid.size(), 5u);
    EXPECT_EQ(grid->m_grid[2].m_relatedDoor.Get(), door);
    EXPECT_TRUE(grid->m_grid[2].m_accessible);  // "Door" names stand
    EXPECT_EQ(grid->m_grid[1].m_relatedDoor.Get(), nullptr);

    const ShipGridSquare& left = grid->m_grid[0];
    // The sight line slopes from 0.8 up down to the far square's centre, so the leaf standing on
    // square 2 already hides square 2 itself.
    EXPECT_EQ(Sorted(left.m_lineOfSightToThisPositions), (std::vector<Vector2Int>{{1, 0}}));
    // The leaf splits the four candidates: the square at distance 1 is seen, those at 2, 3 and 4
    // are hidden and so count as cover.
    EXPECT_EQ(Sorted(left.m_goodCoverFromThisPositions), (std::vector<Vector2Int>{{2, 0}, {3, 0}, {4, 0}}));
    // Farthest first.
    EXPECT_EQ(left.m_goodCoverFromThisPositions.front(), (Vector2Int{4, 0}));
    EXPECT_TRUE(grid->HasLineOfSight(&grid->m_grid[0], &grid->m_grid[1]));
    EXPECT_FALSE(grid->HasLineOfSight(&grid->m_grid[0], &grid->m_grid[4]));
}

// Only a floor stands here, so nothing blocks sight and the lists depend on distance and the
// bucket rule alone. Distance is column steps plus row steps, not a straight line: from (4, 4),
// the square (6, 6) is at 4.
TEST_F(GridBake, ListsTakeWholeBucketsFarthestFirstUntilPastTwelve) {
    Room({4, 1.5f, 4}, {9, 3, 9});
    Box("Floor_All", {4, -0.05f, 4}, {9, 0.1f, 9}, layer);
    Row(9, 9);
    grid->m_fireDistance = 4;
    grid->m_coverDistance = 4;
    grid->RebuildGrid();
    ASSERT_EQ(grid->m_grid.size(), 81u);

    // The centre has 16 squares at distance 4: the first bucket is already past 12.
    const ShipGridSquare* centre = grid->GetGridSquare(4, 4);
    ASSERT_EQ(centre->m_lineOfSightToThisPositions.size(), 16u);
    for (Vector2Int p : centre->m_lineOfSightToThisPositions) EXPECT_EQ(std::abs(p.x - 4) + std::abs(p.y - 4), 4);
    // Cover needs something that blocks the view, and there is nothing of the kind here.
    EXPECT_TRUE(centre->m_goodCoverFromThisPositions.empty());

    // A corner: 5 at distance 4, 4 at 3, 3 at 2 make exactly 12, which is not past 12, so the
    // 2 at distance 1 come too; the square itself never does.
    const ShipGridSquare* corner = grid->GetGridSquare(0, 0);
    ASSERT_EQ(corner->m_lineOfSightToThisPositions.size(), 14u);
    EXPECT_EQ(std::abs(corner->m_lineOfSightToThisPositions.front().x) + corner->m_lineOfSightToThisPositions.front().y,
              4);
    EXPECT_EQ(std::count(corner->m_lineOfSightToThisPositions.begin(), corner->m_lineOfSightToThisPositions.end(),
                         Vector2Int{0, 0}),
              0);

    // Removing a square as a place to aim from takes it out of every list and marks it.
    grid->RemoveAsAimFrom(4, 0);
    // The corner (0, 0) had (4, 0) in its farthest bucket before the call, four columns away, so
    // this loop would fail if the removal did nothing.
    for (const ShipGridSquare& s : grid->m_grid)
        EXPECT_EQ(
            std::count(s.m_lineOfSightToThisPositions.begin(), s.m_lineOfSightToThisPositions.end(), Vector2Int{4, 0}),
            0);
    EXPECT_TRUE(grid->GetGridSquare(4, 0)->m_notGoodToFireFrom);
}

// --- Run time ---------------------------------------------------------------------------------

struct FakeTarget : ITacticalGridTarget {
    Vector3 position;
    bool idle = false;
    // Written by the grid through SetCurrentGridSquare; null after an update that finds the target
    // off the grid.
    ShipGridSquare* square = nullptr;
    Vector3 GetShipLocalPosition() const override { return position; }
    bool IsIdle() const override { return idle; }
    void SetCurrentGridSquare(ShipGridSquare* s) override { square = s; }
};

// A 5 x 5 grid of accessible squares, 1 unit wide, with hand-set holes where tests want them.
class GridRuntime : public ::testing::Test {
protected:
    // The object is switched off before the grid is added and no test on this fixture steps
    // frames, so occupancy changes only when a test calls UpdateOccupancy.
    GridRuntime() {
        engine::GameObject* o = runtime.CreateGameObject("TacticalGrid");
        o->SetActive(false);
        grid = o->AddComponent<OnBoardCombatShipTacticalGrid>();
        grid->m_gridSpaceSize = 1.0f;
        // Squares go in row by row, so (x, z) is entry z * 5 + x of m_grid; (3, 4) is entry 23.
        for (int z = 0; z < 5; ++z)
            for (int x = 0; x < 5; ++x) {
                ShipGridSquare s;
                s.m_gridX = x;
                s.m_gridZ = z;
                s.m_shipLocalCentrePosition = {static_cast<float>(x), 0, static_cast<float>(z)};
                grid->m_grid.push_back(s);
            }
        // The targets are collected afresh on each update as pointers into the vector. Resizing it
        // can move them, so a test must resize first and call UpdateOccupancy afterwards.
        grid->SetTargetSource([this](std::vector<ITacticalGridTarget*>& out) {
            for (auto& t : targets) out.push_back(&t);
        });
        // Called for its effect, not its result: the const GetGridSquare used by At cannot fill
        // the look-up itself. It has to follow the last push_back, because the look-up holds
        // pointers into m_grid and growing that vector may move the squares.
        grid->GetSize();
    }
    ShipGridSquare* At(int x, int z) { return grid->GetGridSquare(x, z); }

    engine::Runtime runtime;
    OnBoardCombatShipTacticalGrid* grid = nullptr;
    std::vector<FakeTarget> targets;
};

struct RoundCase {
    float x;
    int column;
};
class GridRounding : public GridRuntime, public ::testing::WithParamInterface<RoundCase> {};

// The height of 7 must make no difference. The case of -0.5 rounds to column 0 and is still on the
// grid, so the grid reaches half a square beyond its first centre.
TEST_P(GridRounding, HalvesGoToTheEvenColumn) {
    ShipGridSquare* s = grid->GetGridSquare(Vector3{GetParam().x, 7.0f, 0.0f});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_gridX, GetParam().column);
}
INSTANTIATE_TEST_SUITE_P(Cases, GridRounding,
                         ::testing::Values(RoundCase{2.5f, 2}, RoundCase{3.5f, 4}, RoundCase{0.5f, 0},
                                           RoundCase{1.5f, 2}, RoundCase{2.49f, 2}, RoundCase{-0.5f, 0}));

TEST_F(GridRuntime, LookupsOutsideTheGridAndInHolesGiveNone) {
    EXPECT_EQ(grid->GetSize(), (Vector2Int{5, 5}));
    EXPECT_EQ(At(-1, 0), nullptr);
    EXPECT_EQ(At(0, 5), nullptr);
    // -0.6 rounds to column -1, just past the edge that -0.5 still falls within.
    EXPECT_EQ(grid->GetGridSquare(Vector3{-0.6f, 0, 2}), nullptr);
    EXPECT_EQ(grid->GetGridSquareEditor(3, 4), At(3, 4));
}

TEST_F(GridRuntime, SquareIsFullUnlessItsOnlyOccupantIsIgnored) {
    targets.resize(3);
    targets[0].position = {1, 0, 1};
    // Rounds to (1, 1), so it shares the square with target 0 although their positions differ.
    targets[1].position = {1.2f, 0, 0.9f};
    targets[2].position = {3, 0, 3};
    grid->UpdateOccupancy();
    EXPECT_EQ(targets[0].square, At(1, 1));
    EXPECT_TRUE(grid->IsSquareFull(At(1, 1), &targets[0]));  // two there: full whoever is ignored
    EXPECT_FALSE(grid->IsSquareFull(At(3, 3), &targets[2]));
    // Ignoring a target helps only on the square it stands on: target 0 is on (1, 1), so (3, 3),
    // held by target 2, stays full.
    EXPECT_TRUE(grid->IsSquareFull(At(3, 3), &targets[0]));
    EXPECT_TRUE(grid->IsSquareFull(At(3, 3), nullptr));
    EXPECT_FALSE(grid->IsSquareFull(At(4, 4), nullptr));

    // Walking off either axis leaves no square, and the old one is free.
    targets[2].position = {3, 0, 5.6f};
    // 5.6 rounds to row 6 while the last row is 4.
    grid->UpdateOccupancy();
    EXPECT_EQ(targets[2].square, nullptr);
    EXPECT_FALSE(grid->IsSquareFull(At(3, 3), nullptr));
    // A target past the edge is not pulled back to the nearest row, so (3, 4) stays free as well.
    EXPECT_FALSE(grid->IsSquareFull(At(3, 4), nullptr));
    // A target with no square counts as standing elsewhere.
    targets[0].position = {1, 0, 1};
    targets[1].position = {-2, 0, 1};
    grid->UpdateOccupancy();
    // Target 0 alone holds the square. Target 1 is off the grid, so ignoring it must not be
    // mistaken for ignoring the one occupant.
    EXPECT_TRUE(grid->IsSquareFull(At(1, 1), &targets[1]));
}

// Both targets share the square from the start, so the first check shows that two occupants with
// one idle are not enough.
TEST_F(GridRuntime, DoubleIdleNeedsTwoIdleTargetsOnTheSquare) {
    targets.resize(2);
    targets[0].position = targets[1].position = {2, 0, 2};
    targets[0].idle = true;
    grid->UpdateOccupancy();
    EXPECT_FALSE(grid->SquareHasDoubleIdle(At(2, 2)));
    targets[1].idle = true;
    // Idle occupants are counted during the update, so the changed flag counts only after another
    // one.
    grid->UpdateOccupancy();
    EXPECT_TRUE(grid->SquareHasDoubleIdle(At(2, 2)));
    EXPECT_FALSE(grid->SquareHasDoubleIdle(At(0, 0)));
}

TEST_F(GridRuntime, AdjacentChoicesAreOnlyTheFourOffsetsAndSkipTakenOrClosedSquares) {
    // A fixed seed makes the draws repeatable, and 200 of them leave practically no chance that
    // one of four offsets goes unseen.
    engine::SharedRandom::InitState(7);
    std::set<std::pair<int, int>> offered;
    for (int i = 0; i < 200; ++i) {
        ShipGridSquare* s = grid->FindRandomFreeAdjacent(At(2, 2));
        ASSERT_NE(s, nullptr);
        offered.insert({s->m_gridX - 2, s->m_gridZ - 2});
    }
    EXPECT_EQ(offered, (std::set<std::pair<int, int>>{{-1, -1}, {-1, 0}, {0, -1}, {1, 0}}));

    // This leaves one choice around (2, 2): (1, 1) is closed, (1, 2) and (2, 1) are taken, so (3,
    // 2) must come back on every draw.
    At(1, 1)->m_accessible = false;
    targets.resize(2);
    targets[0].position = {1, 0, 2};
    targets[1].position = {2, 0, 1};
    grid->UpdateOccupancy();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(grid->FindRandomFreeAdjacent(At(2, 2)), At(3, 2));
    // At the edge the missing offsets are simply not there.
    EXPECT_EQ(grid->FindRandomFreeAdjacent(At(0, 0)), At(1, 0));
}

TEST_F(GridRuntime, NearestFreeSquaresPreferTheEarlierOnTiesAndMatchTheRoom) {
    targets.resize(1);
    targets[0].position = {2, 0, 2};
    grid->UpdateOccupancy();
    const std::vector<Vector2Int> list{{2, 2}, {3, 2}, {1, 2}, {0, 0}};
    EXPECT_EQ(grid->GetFreeSquareNearest(list, {2, 0, 2}), At(3, 2));  // (2,2) taken; (3,2) and (1,2) tie
    // No square here has a room, so a null room matches them all and the answer equals the plain
    // nearest one.
    EXPECT_EQ(grid->GetFreeSquareNearestMatchRoom(list, {2, 0, 2}, nullptr), At(3, 2));
    // Random choices are checked by leaving at most one candidate: none when the only listed
    // square is taken, (4, 4) when the other one is taken, and (3, 3) when the extra test turns
    // down the rest.
    EXPECT_EQ(grid->GetFreeSquareRandom({{2, 2}}), nullptr);
    EXPECT_EQ(grid->GetFreeSquareRandom({{2, 2}, {4, 4}}), At(4, 4));
    EXPECT_EQ(grid->GetFreeSquareRandom({{3, 3}, {4, 4}}, [&](ShipGridSquare* s) { return s == At(3, 3); }), At(3, 3));
}

TEST_F(GridRuntime, FlammableSquaresIgnoreOccupantsButSkipBurningAndClosedSquares) {
    targets.resize(1);
    targets[0].position = {2, 0, 2};
    grid->UpdateOccupancy();
    // Indexed [x][z] and sized like the grid, one inner vector per column.
    std::vector<std::vector<bool>> fire(5, std::vector<bool>(5, false));
    EXPECT_EQ(grid->GetFlammableSquare({2, 0, 2}, fire), At(2, 2));  // somebody stands there: still chosen
    fire[2][2] = true;
    At(2, 1)->m_accessible = false;
    At(1, 2)->m_accessible = false;
    // Fire may burn where a square is accessible or forced, so (1, 2) stays a candidate although
    // nobody can stand there, while (2, 1) drops out.
    At(1, 2)->m_forceFireAccessible = true;
    // Ties go to the first found, column by column: (1, 2) comes before (2, 3) and (3, 2).
    EXPECT_EQ(grid->GetFlammableSquare({2, 0, 2}, fire), At(1, 2));
}

TEST_F(GridRuntime, ADropLandsOnTheNearestSquareInSightNotUnderTheCarrier) {
    ShipGridSquare* carrier = At(2, 2);
    // From x = 2.4 the distances are about 2.56, 2.04, 2.4 and 1.6, so the last entry wins. From
    // the centre, (2, 4), (0, 2) and (4, 2) are all 2 away and the first of them wins.
    carrier->m_lineOfSightToThisPositions = {{4, 4}, {2, 4}, {0, 2}, {4, 2}};
    // The carrier stands at (2.4, 0, 2): (4, 2) is nearer than (0, 2); its own square is not listed.
    EXPECT_EQ(grid->GetDropSquare(carrier, {2.4f, 0, 2}), At(4, 2));
    // A tie goes to the earlier listed.
    EXPECT_EQ(grid->GetDropSquare(carrier, {2, 0, 2}), At(2, 4));
    EXPECT_EQ(grid->GetDropSquare(nullptr, {2, 0, 2}), nullptr);
}

TEST(GridShipped, TheShipsGridLoadsWithItsRoomsAndDoors) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    auto* shipTemplate = content.Load<engine::Template>("templates/ship/PlayerShip01.json");
    ASSERT_NE(shipTemplate, nullptr);
    engine::GameObject* ship = content.Instantiate(*shipTemplate);
    // The grid reads its baked data when it wakes, so the ship is switched on before its squares
    // are examined.
    ship->SetActive(true);
    auto* grid = ship->GetComponentInChildren<OnBoardCombatShipTacticalGrid>();
    ASSERT_NE(grid, nullptr);
    ASSERT_FALSE(grid->m_grid.empty());
    auto* systems = ship->GetComponent<ShipSystems>();
    // The bridge's captain stands on an accessible bridge square.
    ShipGridSquare* s = grid->GetGridSquare(Vector3{0.0f, 0.0f, 12.6f});
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->m_accessible);
    EXPECT_EQ(s->m_relatedRoom.Get(), systems->GetShipRoomLookup()->GetBridge());
    // Asks only that some door names resolved, so a new bake with a different number of door
    // squares still passes.
    int doors = 0;
    for (const ShipGridSquare& square : grid->m_grid) doors += square.m_relatedDoor ? 1 : 0;
    EXPECT_GT(doors, 0);
    // The waiting space is a field of the grid component and not part of the baked data. A new
    // bake can therefore leave it pointing at a hole or a closed square, which these two checks
    // catch.
    EXPECT_NE(grid->GetAirlockWaitingSpace(), nullptr);
    EXPECT_TRUE(grid->GetAirlockWaitingSpace()->m_accessible);

    // An occupant on the moved ship stands on the square under it in the ship's own frame, each
    // frame, until it is switched off.
    ship->GetTransform().SetPositionAndRotation({50, 0, 20}, engine::Quaternion::Euler(0, 90, 0));
    // This setting is static and outlives the test, so it is cleared at the end. From here on
    // there are only EXPECT checks, which do not return early, so the clearing is always reached.
    PositionConverter::SetShipSystems(systems);
    engine::GameObject* thing = runtime.CreateGameObject("Thing", nullptr, ship);
    // The same ship-local point as in the look-up above. The ship has since been moved and turned,
    // so the world position is a different one and only a conversion back to the ship's frame
    // finds the same square.
    thing->GetTransform().SetLocalPosition({0.0f, 0.0f, 12.6f});
    auto* occupant = thing->AddComponent<OnBoardCombatShipTacticalGridOccupant>();
    runtime.StepFrames(1, 0.02);
    EXPECT_EQ(occupant->m_currentGridSquare, s);
    EXPECT_TRUE(grid->IsSquareFull(s, nullptr));
    thing->SetActive(false);
    // Switching off clears the occupant's square at once, but the counts per square are rebuilt
    // once a frame, so a frame is stepped before the square is expected to be free.
    EXPECT_EQ(occupant->m_currentGridSquare, nullptr);
    runtime.StepFrames(1, 0.02);
    EXPECT_FALSE(grid->IsSquareFull(s, nullptr));
    PositionConverter::SetShipSystems(nullptr);
}

TEST(GridShipped, BakedDataNamingAMissingRoomIsRefused) {
    engine::Runtime runtime;
    engine::GameObject* root = runtime.CreateGameObject("Ship");
    engine::GameObject* o = runtime.CreateGameObject("TacticalGrid", nullptr, root);
    auto* grid = o->AddComponent<OnBoardCombatShipTacticalGrid>();
    OnBoardCombatShipTacticalGridData data;
    data.m_grid.resize(1);
    data.m_grid[0].m_relatedRoom = "Rooms/Nowhere";
    std::string error;
    EXPECT_FALSE(grid->LoadFrom(data, *root, error));
    EXPECT_NE(error.find("Rooms/Nowhere"), std::string::npos);
    // The name is cleared so that it cannot be the cause of the second refusal. A list is flat (x,
    // z) pairs, and three numbers leave the last x without its z.
    data.m_grid[0].m_relatedRoom.clear();
    data.m_grid[0].m_goodCoverFromThisPositions = {1, 2, 3};
    EXPECT_FALSE(grid->LoadFrom(data, *root, error));
}

// The shipped grid with one field set as a damaged or hand-edited file would have it. A column of
// 2^31-1 overflowed the look-up's size and crashed; a row of two billion allocated tens of
// gigabytes. The content check names the file and the field, and the limit.
TEST(GridShipped, GridFieldsOutsideTheShipAreReportedByFileAndField) {
    nlohmann::json shipped;
    std::ifstream(std::filesystem::path(VELTRANIX_CONTENT_DIR) / "grids/PlayerShip01_TacticalGrid.json") >> shipped;
    ASSERT_TRUE(shipped.contains("fields"));
    // The process id in the name keeps test runs that overlap from sharing a directory.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("vx-grid-fields-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "grids");
    struct Case {
        std::string pointer;  // into "fields"
        nlohmann::json value;
        std::string expected;
    };
    // The limits in the messages come from the shipped grid of 22 columns by 38 rows. In a flat
    // list the odd positions are rows, so the 38 at index 1 is measured against 0..37, and it is
    // the first value past the end.
    const std::vector<Case> cases = {
        {"/m_grid/0/m_gridX", 2147483647, "m_grid[0].m_gridX 2147483647 is outside the grid's columns 0..21"},
        {"/m_grid/0/m_gridZ", 2000000000, "m_grid[0].m_gridZ 2000000000 is outside the grid's rows 0..37"},
        {"/m_grid/5/m_gridX", -1, "m_grid[5].m_gridX -1 is outside the grid's columns 0..21"},
        {"/m_grid/0/m_goodCoverFromThisPositions/1", 38,
         "m_grid[0].m_goodCoverFromThisPositions[1] 38 is outside the grid's rows 0..37"},
        {"/m_gridSpaceSize", 0, "m_gridSpaceSize 0.000000 is not a positive size"},
        {"/m_gridSpaceSize", 0.001, "spans more than 512 columns"},
        {"/m_gridEndPositionShipLocal/2", 1e30, "spans more than 512 rows"},
        {"/m_gridEndPositionShipLocal/0", -100, "m_gridEndPositionShipLocal.x is not a finite position"},
        {"/m_fireDistance", 2147483647, "m_fireDistance 2147483647 is outside 0..512"},
        {"/m_coverDistance", -1, "m_coverDistance -1 is outside 0..512"},
    };
    for (const Case& c : cases) {
        // Each case starts from the undamaged data, so one case's bad field does not carry over
        // into the next.
        nlohmann::json damaged = shipped;
        damaged["fields"][nlohmann::json::json_pointer(c.pointer)] = c.value;
        // The unnamed stream is destroyed at the end of the statement, which writes out and closes
        // the file before the library below reads it.
        std::ofstream(root / "grids/PlayerShip01_TacticalGrid.json") << damaged.dump();
        engine::LogCapture log;
        const std::vector<std::string> problems = engine::ContentLibrary(root).CheckAll();
        // Problem gives the first bad field only, so one damaged field must produce exactly one
        // entry for the file.
        ASSERT_EQ(problems.size(), 1u) << c.pointer << ": " << ::testing::PrintToString(problems);
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the file's path.
        EXPECT_EQ(problems[0].rfind("grids/PlayerShip01_TacticalGrid.json: ", 0), 0u) << problems[0];
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
    std::filesystem::remove_all(root);
}

// At run time the ship refuses such data and keeps its grid as it was.
TEST(GridShipped, ALoadOfAGridOutsideTheShipChangesNothing) {
    engine::Runtime runtime;
    engine::GameObject* root = runtime.CreateGameObject("Ship");
    auto* grid = runtime.CreateGameObject("TacticalGrid", nullptr, root)->AddComponent<OnBoardCombatShipTacticalGrid>();
    OnBoardCombatShipTacticalGridData data;
    // With squares of size 1 this area has columns 0 to 4, so the second square at column 4 is in
    // the last permitted one.
    data.m_gridEndPositionShipLocal = {4, 0, 4};
    data.m_gridSpaceSize = 1.0f;
    data.m_grid.resize(2);
    data.m_grid[1].m_gridX = 4;
    std::string error;
    ASSERT_TRUE(grid->LoadFrom(data, *root, error)) << error;
    // The size comes from the squares listed, not from the area: the highest column is 4 and the
    // highest row 0, giving 5 by 1 although the area also has five rows.
    EXPECT_EQ(grid->GetSize(), Vector2Int(5, 1));

    // 5 is the first column past the edge, and 2147483647 is the largest value the field can hold,
    // where adding one would overflow.
    for (const int32_t column : {5, 2147483647}) {
        data.m_grid[1].m_gridX = column;
        EXPECT_FALSE(grid->LoadFrom(data, *root, error));
        EXPECT_NE(error.find("m_grid[1].m_gridX " + std::to_string(column) + " is outside the grid's columns 0..4"),
                  std::string::npos)
            << error;
        EXPECT_EQ(grid->GetSize(), Vector2Int(5, 1));
        // The changed column exists only in the data. The grid's own second square must still be
        // found at (4, 0), which shows that the refused load replaced neither the squares nor the
        // look-up.
        EXPECT_EQ(grid->GetGridSquare(4, 0), &grid->m_grid[1]);
    }
}

}  // namespace
