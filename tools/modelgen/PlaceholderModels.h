// The placeholder models the game ships, built in code so that no asset is hand-edited binary:
// ship interior pieces, the crew rig with its clips, and carryables.
#pragma once

#include <string>
#include <vector>

namespace modelgen {

struct GeneratedFile {
    std::string name;  // file name under content/models
    std::string text;
};

class PlaceholderModels {
public:
    static std::vector<GeneratedFile> Build();
};

}  // namespace modelgen
