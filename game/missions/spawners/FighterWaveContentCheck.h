// The content check of fighter waves: every preset has waves and every wave ships; every wave
// spawner in the mission templates has waves, each performing fighter spawners. Run by
// --check-content; at run time such data spawns nothing.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
}

class FighterWaveContentCheck {
public:
    static constexpr const char* c_presetFolder = "spawners";

    // One "path: [object: ]field: problem" line per problem.
    static std::vector<std::string> Check(engine::ContentLibrary& content);
};
