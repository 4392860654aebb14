// Detour takes tile data as it is: its counts size the arrays it walks, and the indices inside
// (polygon corners, neighbours, detail triangles, tree nodes, links) are followed unchecked. Data
// that did not come from our builder in this run (the cache folder) is checked here first, so a
// damaged or crafted file is refused instead of read out of bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class NavMeshTileCheck {
public:
    // Empty when Detour can take the bytes as the one tile of a mesh; otherwise what is wrong.
    static std::string Check(const uint8_t* data, size_t size);
};

}  // namespace engine
