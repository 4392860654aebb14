// The navigation-mesh cache on any bytes: as a whole cache file, and as the tile of a file with a
// right checksum (as a file made to pass it would be). Whatever they hold, the cache refuses them
// with a reason, or answers a mesh that Detour loads and answers queries on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavMeshPath.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr uint64_t kHash = 0x99eb1836cbbbf67full;  // the shipped interior's, as in the corpus

// Queries over the area the game's interior covers, where a damaged count would lead Detour.
void Walk(const std::shared_ptr<const engine::NavMeshData>& data) {
    std::string error;
    std::unique_ptr<engine::NavMesh> mesh = engine::NavMesh::Create(data, error);
    FUZZ_CHECK(mesh, "a mesh the cache answers loads");
    const engine::Vector3 points[] = {{0, 0, 0}, {-5, 0, -12}, {8, 0, 12}, {2, 1, -3}, {-6, 0, 6}};
    for (const engine::Vector3& from : points) {
        engine::NavMeshHit hit;
        mesh->SamplePosition(from, 2.0f, -1, hit);
        for (const engine::Vector3& to : points) {
            engine::NavMeshPath path;
            mesh->CalculatePath(from, to, -1, path);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::QuietLog(), true);
    (void)quiet;
    const std::vector<uint8_t> bytes(data, data + size);
    std::string problem;
    if (auto file = engine::NavMeshCache::Decode(bytes, kHash, problem))
        Walk(file);
    else
        FUZZ_CHECK(!problem.empty(), "a refused file says why");

    engine::NavMeshData crafted;
    crafted.hash = kHash;
    crafted.bytes = bytes;
    if (auto tile = engine::NavMeshCache::Decode(engine::NavMeshCache::Encode(crafted), kHash, problem))
        Walk(tile);
    else
        FUZZ_CHECK(!problem.empty(), "a refused tile says why");
    return 0;
}
