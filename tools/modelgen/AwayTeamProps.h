// The away-team levels' props: the power relay that is repaired (a broken and a working look),
// the artifacts to bring back, the resource crate and the explosive barrel with its wreck.
#pragma once

#include <vector>

#include "tools/modelgen/PlaceholderModels.h"

namespace modelgen {

class AwayTeamProps {
public:
    // Named under models/ (awayteam/<Prop>.gltf).
    static std::vector<GeneratedFile> Build();
};

}  // namespace modelgen
