// The crew's skeleton, shared by the crew model and the crew's part meshes so that a part skinned
// in one file follows the bones instantiated from the other: the same bone names, rest poses and
// joint order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/modelgen/GltfBuilder.h"

namespace modelgen {

struct CrewRig {
    std::map<std::string, int> bones;       // node per bone name (hold points included)
    std::vector<int> joints;                // the skin's joint nodes, in joint order
    std::map<std::string, int> jointIndex;  // joint number per bone name

    // The bones as nodes under `root`, in the rest pose (the feet at y = 0, the head at 1.7).
    static CrewRig Add(GltfBuilder& b, int root);
    int Joint(const std::string& bone) const { return jointIndex.at(bone); }
};

}  // namespace modelgen
