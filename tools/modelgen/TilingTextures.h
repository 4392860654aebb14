// Pictures that repeat along what they cover: the walk preview's chevrons, white on clear so
// the line's colour tints them, one chevron per tile.
#pragma once

#include <vector>

#include "tools/modelgen/PlaceholderModels.h"

namespace modelgen {

class TilingTextures {
public:
    // "textures/tiling/PathChevrons.png", 64 by 32.
    static std::vector<GeneratedFile> Build();
};

}  // namespace modelgen
