// The character parts the crew's looks are made of: one model holding every body, hair and gear
// mesh the appearance and gear catalogues name, and a small picture for each catalogue texture.
// Each part's faces pick their texture slot through the second texture coordinate set (0 clothing
// or headgear, 1 skin or gloves, 2 eyes or holster, 3 mouth or boots, 4 hair, 5 facial hair).
// Every part is skinned to the crew rig (the skeleton of "models/Crew.gltf", same names and joint
// order), each box to the bone it sits on.
#pragma once

#include <vector>

#include "tools/modelgen/PlaceholderModels.h"

namespace modelgen {

class CrewParts {
public:
    // "models/CrewParts.gltf" and "textures/crew/*.png".
    static std::vector<GeneratedFile> Build();
};

}  // namespace modelgen
