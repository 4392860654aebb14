// The content check of the hazards in space: a meteor shower whose counts or ranges cannot be
// drawn or that has no meteor kinds, and a storm whose burst is no longer than its 2 s flare. Run
// by --check-content over the hazard, mission and area templates; at run time such data does
// nothing harmful.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine

class HazardContentCheck {
public:
    static constexpr const char* c_hazardTemplateFolder = "templates/space/hazards";

    // One "object [kind]: field: problem" line per problem below `root`.
    static std::vector<std::string> CheckHierarchy(const engine::GameObject& root);
    // One "path: object [kind]: field: problem" line per problem.
    static std::vector<std::string> Check(engine::ContentLibrary& content);
};
