// Bakes a ship template's tactical grid from its colliders: builds the ship in a scratch runtime
// at the origin, runs the grid's RebuildGrid and answers the squares as the grid data file's text.
// The gridbake tool writes that text into content; its check compares it with the shipped file.
#pragma once

#include <string>

namespace engine {
class ContentLibrary;
}

class TacticalGridBake {
public:
    // False with the reason in `error` when the template is missing or has no grid.
    static bool Bake(engine::ContentLibrary& content, const std::string& shipTemplatePath, std::string& gridFileText,
                     std::string& error);
};
