// The models seen outside the ship: the player ship's hull, its exhaust flame, the sky around it,
// jump gates, a space station and the other ships' classes. Simple faceted shapes of a few hundred
// triangles, flat shaded, so each reads at a glance from the following camera.
#pragma once

#include <vector>

#include "tools/modelgen/PlaceholderModels.h"

namespace modelgen {

class SpaceModels {
public:
    static std::vector<GeneratedFile> Build();
};

}  // namespace modelgen
