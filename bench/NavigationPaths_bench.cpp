// 100 path queries across a test ship through the engine's navigation layer, against the same
// queries made directly on Detour with the same mesh data and endpoints (snap both ends, find
// the polygon path, check it reaches the end, then the straight path of up to 512 corners).
#include <benchmark/benchmark.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/SeededRandom.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"

namespace {

using engine::Vector3;

// Appends one flat rectangle at y = 0 as four vertices and two triangles. The triangle indices are
// offset by the vertex count taken before the insert, so base must be read first; for the second
// quad base is 4 and the triangles are 4, 5, 6 and 4, 6, 7. Vertices are not shared between quads,
// so neighbouring quads meet only by having edges at the same coordinates.
void AddQuad(engine::NavMeshSource& s, float x0, float z0, float x1, float z1) {
    const auto base = static_cast<int32_t>(s.vertices.size());
    s.vertices.insert(s.vertices.end(), {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}});
    s.triangles.insert(s.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A ship deck of 4 x 3 rooms, 6 m square, 1 m apart, each joined to its neighbours by a 1.2 m
// doorway with a cut volume (where door obstacles go).
constexpr int kColumns = 4, kRows = 3;
// The pitch less the room size is the 1 m gap that a doorway strip has to bridge. The doorway
// offsets in TestShip (2.4 to 3.6, centre 3) are written for a 6 m room, so a new room size needs
// new offsets too.
constexpr float kRoom = 6.0f, kPitch = 7.0f;

// Gives 12 rooms and 17 doorways: 3 rows of 3 along x and 4 columns of 2 along z. That is 29
// quads, or 58 triangles.
engine::NavMeshSource TestShip() {
    engine::NavMeshSource s;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const float x = c * kPitch, z = r * kPitch;
            AddQuad(s, x, z, x + kRoom, z + kRoom);
            if (c + 1 < kColumns) {
                // For the room at the origin this strip runs from x = 6 to 7 and z = 2.4 to 3.6,
                // touching both rooms exactly at their edges. The last column has no neighbour to
                // join and gets none.
                AddQuad(s, x + kRoom, z + 2.4f, x + kPitch, z + 3.6f);
                // Centred in the doorway, at x = 6.5 and z = 3 for the first room. Its 1.6 across
                // the opening is more than the 1.2 m width.
                s.cutVolumes.push_back({{x + kRoom + 0.5f, 0, z + 3}, {0.6f, 2, 1.6f}, 0, 0});
            }
            if (r + 1 < kRows) {
                AddQuad(s, x + 2.4f, z + kRoom, x + 3.6f, z + kPitch);
                s.cutVolumes.push_back({{x + 3, 0, z + kRoom + 0.5f}, {1.6f, 2, 0.6f}, 0, 0});
            }
        }
    return s;
}

struct Query {
    Vector3 start, end;
};

// The fixed seed makes each call return the same 100 pairs, which is what lets the two benchmarks
// answer identical queries.
std::vector<Query> Endpoints() {
    engine::SeededRandom random(20);
    auto inRoom = [&] {
        const int c = random.NextInt(kColumns), r = random.NextInt(kRows);
        // Keeps the point 0.8 m in from the walls: a draw of 0.5 gives 0.8 + 0.5 * 4.4 = 3, the
        // middle of the room.
        const float u = 0.8f + static_cast<float>(random.NextDouble()) * (kRoom - 1.6f);
        const float v = 0.8f + static_cast<float>(random.NextDouble()) * (kRoom - 1.6f);
        return Vector3(c * kPitch + u, 0, r * kPitch + v);
    };
    std::vector<Query> queries;
    for (int i = 0; i < 100; ++i) queries.push_back({inRoom(), inRoom()});
    return queries;
}

std::shared_ptr<const engine::NavMeshData> ShipData() {
    // Built on the first call and shared afterwards. If the build throws, the static stays
    // uninitialised and the next call tries again.
    static std::shared_ptr<const engine::NavMeshData> data = [] {
        std::string error;
        auto built = engine::NavMeshBuilder::Build(TestShip(), error);
        if (!built) throw std::runtime_error("test ship: " + error);
        return built;
    }();
    return data;
}

void BM_ShipPaths_Navigation(benchmark::State& state) {
    engine::Runtime runtime;
    auto* surface = runtime.CreateGameObject("Interior")->AddComponent<engine::NavMeshSurface>();
    surface->Build(TestShip());
    const std::vector<Query> queries = Endpoints();
    engine::NavMeshPath path;
    int complete = 0;
    for (auto _ : state) {
        // Reset on every pass, so the counter shows completed paths out of 100 and does not grow
        // with the iteration count.
        complete = 0;
        for (const Query& q : queries)
            complete += engine::Navigation::CalculatePath(q.start, q.end, 0, engine::Navigation::kAllAreas, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["complete"] = complete;
}

void BM_ShipPaths_DirectDetour(benchmark::State& state) {
    // Same data, same search box as the engine's mesh (1 m across, the agent's height up).
    std::vector<uint8_t> tile = ShipData()->bytes;
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (dtStatusFailed(mesh->init(tile.data(), static_cast<int>(tile.size()), 0)) ||
        dtStatusFailed(query->init(mesh, 4096))) {
        state.SkipWithError("Detour refused the test ship");
        return;
    }
    dtQueryFilter filter;
    filter.setIncludeFlags(0x7FFF);
    filter.setExcludeFlags(0x8000);
    const float extents[3] = {1.0f, 1.8f, 1.0f};
    const std::vector<Query> queries = Endpoints();
    // The sizes here must match the limits passed below: 2048 polygons to findPath and 512 corners
    // of three floats each to findStraightPath.
    std::vector<dtPolyRef> polygons(2048);
    std::vector<float> corners(512 * 3);
    int complete = 0;
    for (auto _ : state) {
        complete = 0;
        for (const Query& q : queries) {
            const float s[3] = {q.start.x, q.start.y, q.start.z}, e[3] = {q.end.x, q.end.y, q.end.z};
            float sn[3], en[3];
            dtPolyRef startRef = 0, endRef = 0;
            // Detour reports success with a zero reference when no polygon lies in the search box,
            // so both the status and the reference are tested.
            if (dtStatusFailed(query->findNearestPoly(s, extents, &filter, &startRef, sn)) || !startRef) continue;
            if (dtStatusFailed(query->findNearestPoly(e, extents, &filter, &endRef, en)) || !endRef) continue;
            int count = 0;
            const dtStatus st = query->findPath(startRef, endRef, sn, en, &filter, polygons.data(), &count, 2048);
            if (dtStatusFailed(st) || count == 0) continue;
            // When the end can't be reached, findPath still succeeds with a path to the nearest
            // polygon it found. Such a path is not counted as complete.
            const bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || polygons[count - 1] != endRef;
            int cornerCount = 0;
            query->findStraightPath(sn, en, polygons.data(), count, corners.data(), nullptr, nullptr, &cornerCount, 512,
                                    0);
            complete += !partial && cornerCount > 0;
        }
        benchmark::DoNotOptimize(corners.data());
    }
    state.counters["complete"] = complete;
    // The query holds a pointer to the mesh, so it is freed first.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

}  // namespace

// One iteration is a whole pass over the queries, so a single path costs a hundredth of the
// reported time.
BENCHMARK(BM_ShipPaths_DirectDetour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShipPaths_Navigation)->Unit(benchmark::kMicrosecond);
