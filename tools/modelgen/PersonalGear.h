// The visuals of the crew's personal gear that are not worn parts: the personal shield's bubble,
// a box around a standing crew member drawn with the shield's own colour.
#pragma once

#include <vector>

#include "tools/modelgen/PlaceholderModels.h"

namespace modelgen {

class PersonalGear {
public:
    // "models/PersonalShield.gltf".
    static std::vector<GeneratedFile> Build();
};

}  // namespace modelgen
