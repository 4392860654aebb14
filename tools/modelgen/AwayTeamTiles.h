// The away-team levels' tiles: a floor tile, a wall tile and a wall tile with a doorway, each one
// grid square (4 m) wide. Levels place them on their tile grid; a wall runs along x at z = 0.
// Also a floor code's pieces: a 1 m tile per hack symbol, a filler tile, and the frame under codes
// of each length.
#pragma once

#include <vector>

#include "tools/modelgen/PlaceholderModels.h"

namespace modelgen {

class AwayTeamTiles {
public:
    // Named under models/ (awayteam/<Tile>.gltf).
    static std::vector<GeneratedFile> Build();
    // The longest code a floor frame is made for.
    static constexpr int kLongestFloorCode = 6;
    static int CodeGlyphCount();
};

}  // namespace modelgen
