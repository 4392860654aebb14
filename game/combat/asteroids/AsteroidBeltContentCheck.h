// The game's own checks of the shipped asteroid belts, run by --check-content: every belt of an
// area template names sound belt data (problems, each naming the file and the field), and a belt
// that holds more than eight batches of asteroids able to take one mesh is a warning: in a frame
// that shows them all, those past 8000 are not drawn.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
}
class AsteroidBeltGrid;

class AsteroidBeltContentCheck {
public:
    static constexpr const char* c_areaTemplateFolder = "templates/space/areas";

    // Of a set-up belt: one warning per mesh that more than 8000 of its asteroids may draw.
    static std::vector<std::string> FindOverfullMeshes(const AsteroidBeltGrid& grid);
    // Builds and sets up every area template's belts in a scratch runtime.
    static std::vector<std::string> Check(engine::ContentLibrary& content, std::vector<std::string>& warnings);
};
