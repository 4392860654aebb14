// The check of the shipped end of the campaign that loading alone does not make: every victory card
// of the home base must have crew panels enough for the largest crew the game modes ask for.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
class Scene;
}  // namespace engine

class EndGameContentCheck {
public:
    // Builds the home base scene and checks it; one line per problem.
    static std::vector<std::string> Check(engine::ContentLibrary& content);
    // The check on a built scene, for a crew of up to `largestCrew` members.
    static std::vector<std::string> CheckScene(const engine::Scene& scene, size_t largestCrew);
};
