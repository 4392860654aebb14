// The game's own checks of the tutorials in the mission templates: every step names its texts,
// objects and steps, its arrows name crew roles the content has, and a controller prompt list is
// not shorter than its mouse list. Run by --check-content.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine

class TutorialContentCheck {
public:
    // One "object [kind]: field: problem" line per problem below `root`.
    static std::vector<std::string> CheckHierarchy(const engine::GameObject& root, const std::set<std::string>& roles);
    // Builds each mission template (nothing runs) and checks it; lines start with its path.
    static std::vector<std::string> Check(engine::ContentLibrary& content);
};
