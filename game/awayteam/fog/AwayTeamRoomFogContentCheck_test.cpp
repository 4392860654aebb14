// The content check refuses a level room with no fog region: the level view could not tell
// whether it is revealed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/content/ContentLibrary.h"
#include "game/awayteam/AwayTeamLevelContentCheck.h"

namespace {

TEST(AwayTeamRoomFogContentCheck, ARoomWithoutAFogRegionIsNamed) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "veltranix_room_fog_check";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / AwayTeamLevelContentCheck::c_levelFolder);
    std::ofstream(root / AwayTeamLevelContentCheck::c_levelFolder / "Bare.json") << R"({"root": {
        "name": "Bare", "active": false, "components": [{"type": "AwayTeamLevel"}],
        "children": [{"name": "Rooms", "children": [
            {"name": "Fogged", "components": [{"type": "AwayTeamRoomArea",
                "fields": {"m_fogOfWar": {"object": "Rooms/Fogged", "component": "AwayTeamFogOfWar"}}},
                {"type": "AwayTeamFogOfWar"}]},
            {"name": "Open", "components": [{"type": "AwayTeamRoomArea"}]}]}]}})";
    std::vector<std::string> problems;
    {
        engine::ContentLibrary content{root.string()};
        problems = AwayTeamLevelContentCheck::Check(content);
    }
    std::filesystem::remove_all(root);
    const auto has = [&](const std::string& line) {
        return std::find(problems.begin(), problems.end(), line) != problems.end();
    };
    EXPECT_TRUE(has("templates/awayteam/levels/Bare.json: room Open has no fog region"));
    EXPECT_FALSE(has("templates/awayteam/levels/Bare.json: room Fogged has no fog region"));
}

}  // namespace
