// The game's own checks of scripted missions, beyond what loading checks: every mission event and
// event action in the mission object and area templates has sound design data
// (actions that name nothing, empty chance, timer or history arrays...), and every objective names
// the objects it watches. Run by --check-content.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine

class MissionEventContentCheck {
public:
    static constexpr const char* c_missionTemplateFolder = "templates/missions";
    static constexpr const char* c_areaTemplateFolder = "templates/space/areas";

    // One "object [kind]: field: problem" line per problem below `root`.
    static std::vector<std::string> CheckHierarchy(const engine::GameObject& root);
    // Builds each mission and area template (nothing runs) and checks it; lines start with its path.
    static std::vector<std::string> CheckMissionTemplates(engine::ContentLibrary& content);
};
