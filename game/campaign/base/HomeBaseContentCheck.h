// The checks of the shipped home base that loading alone does not make: every crew of the largest
// size the game modes ask for must find a starting node and, on each screen that lines the crew
// up, a walk and a starting position; the extras that only sit need seats.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
class Scene;
}  // namespace engine

class HomeBaseContentCheck {
public:
    static constexpr const char* c_scene = "InGameBase";

    // Builds the base scene and checks it; one line per problem.
    static std::vector<std::string> Check(engine::ContentLibrary& content);
    // The checks on a built scene, for a crew of up to `largestCrew` members.
    static std::vector<std::string> CheckScene(const engine::Scene& scene, size_t largestCrew);
    // The most crew members any game mode of the content asks for.
    static size_t LargestCrew(engine::ContentLibrary& content);
};
