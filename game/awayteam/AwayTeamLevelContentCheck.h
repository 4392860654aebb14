// The game's own checks of the shipped away levels, run by --check-content: a level that names a
// mechanism kind this build does not have yet is refused (it would load as nothing and switch
// nothing), and every level must be playable with sound mechanism links. Lines start with the
// level's file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
}

class AwayTeamLevelContentCheck {
public:
    static constexpr const char* c_levelFolder = "templates/awayteam/levels";

    // Reads the level files themselves, so it runs even when they do not load.
    static std::vector<std::string> CheckKinds(const std::filesystem::path& contentRoot);
    static std::vector<std::string> Check(engine::ContentLibrary& content);
};
