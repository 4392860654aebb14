// The content check of encounters: every game mode's random event list has events, each with an
// identifier and, when it spawns, a template; every balance evaluator in the mission and area
// templates has groupings with actions. Run by --check-content; at run time such data spawns
// nothing.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
}

class EncounterContentCheck {
public:
    static constexpr const char* c_eventListFolder = "missions/events";

    // One "path: [object: ]field: problem" line per problem.
    static std::vector<std::string> Check(engine::ContentLibrary& content);
};
