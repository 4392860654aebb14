/*
 * Checks the tile checker from both sides: a tile fresh from the builder must pass and load, and a
 * tile with one kind of damage must be refused for the expected reason. Built makes a tile from
 * the TwoRooms floor, Tile finds the parts inside its bytes, and each Damage entry changes them
 * before Check runs. Because Check stops at the first fault, an entry has to leave everything
 * tested earlier intact, or the answer names something else.
 */
#include "engine/navigation/NavMeshTileCheck.h"

#include <gtest/gtest.h>

#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"

namespace engine {
namespace {

// Two rooms joined by a doorway: enough polygons for neighbours, detail meshes and a tree.
NavMeshSource TwoRooms() {
    NavMeshSource s;
    auto quad = [&](float x0, float z0, float x1, float z1) {
        const auto b = static_cast<int32_t>(s.vertices.size());
        // This corner order makes the triangles face up: (0,0,dz) x (dx,0,dz) points along +y.
        // Another winding would leave no walkable floor.
        s.vertices.insert(s.vertices.end(), {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}});
        s.triangles.insert(s.triangles.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    };
    quad(0, 0, 4, 4);
    // The doorway is 1 wide and touches the rooms at x = 4 and x = 5. The default agent radius of
    // 0.3 on each side leaves about 0.4 to walk on, or four cells of 0.1; a much narrower one
    // would split the mesh in two.
    quad(4, 1.5f, 5, 2.5f);
    quad(5, 0, 9, 4);
    return s;
}

// The parts of a tile where Detour's layout puts them, to damage one field at a time.
struct Tile {
    std::vector<uint8_t> bytes;
    dtMeshHeader* Header() { return reinterpret_cast<dtMeshHeader*>(bytes.data()); }
    // Rounds up to a multiple of four: 5 gives 8, and 8 stays 8.
    static size_t Align(size_t n) { return (n + 3) & ~size_t{3}; }
    // Adds up the sizes of the parts before `index`, so Part(2) is the header plus the vertices,
    // and Part(7), the tree nodes, lies past all seven sizes. The sizes come from the header's
    // current counts: after a count is damaged, the parts behind it appear to move, so fetch the
    // pointers first or change only counts of later parts.
    uint8_t* Part(int index) {
        const dtMeshHeader& h = *Header();
        const size_t sizes[] = {Align(sizeof(dtMeshHeader)),
                                Align(12 * size_t(h.vertCount)),
                                Align(sizeof(dtPoly) * size_t(h.polyCount)),
                                Align(sizeof(dtLink) * size_t(h.maxLinkCount)),
                                Align(sizeof(dtPolyDetail) * size_t(h.detailMeshCount)),
                                Align(12 * size_t(h.detailVertCount)),
                                Align(4 * size_t(h.detailTriCount))};
        size_t at = 0;
        for (int i = 0; i < index; ++i) at += sizes[i];
        return bytes.data() + at;
    }
    float* Verts() { return reinterpret_cast<float*>(Part(1)); }
    dtPoly* Polys() { return reinterpret_cast<dtPoly*>(Part(2)); }
    dtPolyDetail* Details() { return reinterpret_cast<dtPolyDetail*>(Part(4)); }
    uint8_t* DetailTris() { return Part(6); }
    dtBVNode* Nodes() { return reinterpret_cast<dtBVNode*>(Part(7)); }
};

Tile Built() {
    std::string error;
    auto data = NavMeshBuilder::Build(TwoRooms(), error);
    EXPECT_TRUE(data) << error;
    // A failed build is reported above and gives empty bytes, which have no header to read.
    return Tile{data ? data->bytes : std::vector<uint8_t>{}};
}

// Guards against a check that is too strict. The two count assertions make sure that the tile has
// several polygons and a tree, so that those loops in Check have something to look at.
TEST(NavMeshTileCheck, TheBuildersTilesPassAndDetourTakesThem) {
    Tile tile = Built();
    ASSERT_GT(tile.Header()->polyCount, 1);
    ASSERT_GT(tile.Header()->bvNodeCount, 0);
    EXPECT_EQ(NavMeshTileCheck::Check(tile.bytes.data(), tile.bytes.size()), "");
    auto data = std::make_shared<NavMeshData>();
    data->bytes = tile.bytes;
    std::string error;
    EXPECT_TRUE(NavMesh::Create(data, error)) << error;
}

// One way to spoil a good tile. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct Damage {
    const char* name;
    std::function<void(Tile&)> apply;
    const char* reason;  // a part of the answer
};

class DamagedTiles : public ::testing::TestWithParam<Damage> {};

// Each would send Detour outside the tile's bytes (or into undefined arithmetic); the check names it.
TEST_P(DamagedTiles, AreRefusedWithTheReason) {
    // Built anew for each case, so damage never adds up from one to the next.
    Tile tile = Built();
    ASSERT_FALSE(tile.bytes.empty());
    GetParam().apply(tile);
    const std::string answer = NavMeshTileCheck::Check(tile.bytes.data(), tile.bytes.size());
    // Looks for a part of the answer, since many answers end in an index or byte counts that
    // depend on the builder's output.
    EXPECT_NE(answer.find(GetParam().reason), std::string::npos) << answer;
}

// NaN makes the bounds comparison bmin > bmax false, so only the finite test can catch it there.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Several entries use the first value that is out of range, to pin the limit itself. A corner
// equal to vertCount is refused because corners count from 0, whereas a neighbour must be
// polyCount + 1, since Detour stores neighbours as index + 1 and keeps 0 for none. Entries also
// reach for fixed places such as Polys()[1] and Details()[2], so the TwoRooms mesh must keep at
// least three polygons.
INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedTiles,
    ::testing::Values(
        Damage{"CutShort", [](Tile& t) { t.bytes.resize(t.bytes.size() - 4); }, "holds"},
        Damage{"TooShortForAHeader", [](Tile& t) { t.bytes.resize(20); }, "shorter than a tile header"},
        Damage{"OtherMagic", [](Tile& t) { t.Header()->magic ^= 1; }, "not Detour tile data"},
        Damage{"OtherVersion", [](Tile& t) { t.Header()->version = 6; }, "another Detour version"},
        // The reproduced fault: one bit more in the polygon count.
        Damage{"PolygonCountBitFlipped", [](Tile& t) { t.Header()->polyCount |= 0x100000; }, "counts need"},
        Damage{"NegativeVertexCount", [](Tile& t) { t.Header()->vertCount = -1; }, "negative vertex count"},
        Damage{"HugeTreeCount", [](Tile& t) { t.Header()->bvNodeCount = 0x7fffffff; }, "counts need"},
        Damage{"NoLinks",
               [](Tile& t) {
                   // Without the links' bytes too, the total size still matches the counts.
                   const int links = t.Header()->maxLinkCount;
                   // Zeroing the count first does not disturb Part(3) below, which sums only the
                   // header, vertices and polygons.
                   t.Header()->maxLinkCount = 0;
                   // Removes the same rounded size that Check would count for the links, so a size
                   // comparison alone could not refuse this tile.
                   t.bytes.erase(t.bytes.begin() + (t.Part(3) - t.bytes.data()),
                                 t.bytes.begin() + (t.Part(3) - t.bytes.data()) + Tile::Align(sizeof(dtLink) * links));
               },
               "no room for links"},
        Damage{"NotAtTheOrigin", [](Tile& t) { t.Header()->x = 3; }, "first tile"},
        Damage{"BoundsNaN", [](Tile& t) { t.Header()->bmin[1] = kNaN; }, "not a box"},
        Damage{"BoundsInsideOut", [](Tile& t) { std::swap(t.Header()->bmin[0], t.Header()->bmax[0]); }, "not a box"},
        Damage{"AgentRadiusInfinite",
               [](Tile& t) { t.Header()->walkableRadius = std::numeric_limits<float>::infinity(); }, "agent size"},
        Damage{"TreeScaleZero", [](Tile& t) { t.Header()->bvQuantFactor = 0; }, "tree scale"},
        Damage{"OffMeshBasePastThePolygons", [](Tile& t) { t.Header()->offMeshBase += 1; }, "off-mesh links"},
        Damage{"VertexNaN", [](Tile& t) { t.Verts()[4] = kNaN; }, "vertex that is not finite"},
        Damage{"CornerPastTheVertices",
               [](Tile& t) { t.Polys()[1].verts[2] = static_cast<unsigned short>(t.Header()->vertCount); },
               "corner beyond the vertices"},
        Damage{"NeighbourPastThePolygons",
               [](Tile& t) { t.Polys()[0].neis[0] = static_cast<unsigned short>(t.Header()->polyCount + 1); },
               "neighbour beyond the polygons"},
        Damage{"SevenCorners", [](Tile& t) { t.Polys()[0].vertCount = 7; }, "corner count"},
        Damage{"GroundPolygonMadeALink", [](Tile& t) { t.Polys()[0].setType(DT_POLYTYPE_OFFMESH_CONNECTION); },
               "wrong kind of polygon"},
        Damage{"DetailPastItsTriangles",
               [](Tile& t) { t.Details()[0].triBase = static_cast<unsigned>(t.Header()->detailTriCount); },
               "detail mesh beyond"},
        Damage{"DetailTriangleCornerPastItsMesh", [](Tile& t) { t.DetailTris()[t.Details()[0].triBase * 4] = 200; },
               "detail triangle beyond"},
        // Detour's nearest-edge search reads through null when it finds no outline edge.
        Damage{"DetailMeshWithoutTriangles", [](Tile& t) { t.Details()[2].triCount = 0; }, "no outline"},
        Damage{"DetailOutlineCleared",
               [](Tile& t) {
                   // Part offsets use counts that this entry leaves alone, so the reference stays
                   // on the same polygon throughout.
                   const dtPolyDetail& d = t.Details()[1];
                   // A detail triangle is four bytes, three corners and then the edge flags: with
                   // triBase 2, the first flag byte is (2 + 0) * 4 + 3 = 11. The corners stay
                   // valid, so only the outline rule can fail.
                   for (unsigned k = 0; k < d.triCount; ++k) t.DetailTris()[(d.triBase + k) * 4 + 3] = 0;
               },
               "no outline"},
        Damage{"VertexFarOut", [](Tile& t) { t.Verts()[0] = 1e7f; }, "too far out"},
        Damage{"LeafPastThePolygons",
               [](Tile& t) {
                   // Changes the leaves (i >= 0) wherever they sit in the tree and leaves the
                   // inner nodes' skips valid.
                   for (int i = 0; i < t.Header()->bvNodeCount; ++i)
                       if (t.Nodes()[i].i >= 0) t.Nodes()[i].i = t.Header()->polyCount;
               },
               "tree node beyond"},
        Damage{"EscapePastTheTree", [](Tile& t) { t.Nodes()[0].i = std::numeric_limits<int>::min(); },
               "tree node beyond"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
