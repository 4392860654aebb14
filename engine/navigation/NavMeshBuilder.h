// Builds a navigation mesh from its source with Recast: one tile, in the source's own space. The
// result is Detour's tile data, which NavMesh loads, the cache stores, and the content check
// builds to report floors that give no mesh.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshSource.h"

namespace engine {

struct NavMeshData {
    uint64_t hash = 0;  // of the source it was built from
    int32_t agentTypeID = 0;
    std::vector<uint8_t> bytes;  // Detour tile data
};

class NavMeshBuilder {
public:
    // The built mesh, or null with `error` saying why (bad input, or nothing walkable).
    static std::shared_ptr<const NavMeshData> Build(const NavMeshSource& source, std::string& error);
};

}  // namespace engine
