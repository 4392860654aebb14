// The content check refuses a level room with no fog region: the level view could not tell
// whether it is revealed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/content/ContentLibrary.h"
#include "game/awayteam/AwayTeamLevelContentCheck.h"

namespace {

// Two rooms differ in one thing: "Fogged" has a region and a reference to it, "Open" has neither.
// The check must name the second and leave the first alone.
TEST(AwayTeamRoomFogContentCheck, ARoomWithoutAFogRegionIsNamed) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "veltranix_room_fog_check";
    // Clears what an aborted run may have left, so that the library reads just the level written
    // below.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / AwayTeamLevelContentCheck::c_levelFolder);
    // The stream is a temporary and is destroyed at the end of this statement, which flushes and
    // closes the file before the library opens the folder.
    std::ofstream(root / AwayTeamLevelContentCheck::c_levelFolder / "Bare.json") << R"({"root": {
        "name": "Bare", "active": false, "components": [{"type": "AwayTeamLevel"}],
        "children": [{"name": "Rooms", "children": [
            {"name": "Fogged", "components": [{"type": "AwayTeamRoomArea",
                "fields": {"m_fogOfWar": {"object": "Rooms/Fogged", "component": "AwayTeamFogOfWar"}}},
                {"type": "AwayTeamFogOfWar"}]},
            {"name": "Open", "components": [{"type": "AwayTeamRoomArea"}]}]}]}})";
    std::vector<std::string> problems;
    {
        // The inner scope ends the library's life before its folder is deleted; the problems are
        // kept outside it.
        engine::ContentLibrary content{root.string()};
        problems = AwayTeamLevelContentCheck::Check(content);
    }
    std::filesystem::remove_all(root);
    const auto has = [&](const std::string& line) {
        // Compares whole lines, so a changed wording would make the negative expectation pass for
        // nothing. The positive one beside it fails in that case and gives the change away.
        return std::find(problems.begin(), problems.end(), line) != problems.end();
    };
    EXPECT_TRUE(has("templates/awayteam/levels/Bare.json: room Open has no fog region"));
    EXPECT_FALSE(has("templates/awayteam/levels/Bare.json: room Fogged has no fog region"));
}

// Which room a console belongs to is settled by position here: the consoles stand under their own
// node, not under a room. The boxes are 4 m wide around x = 0, 4 and 8, so they cover -2 to 2, 2
// to 6 and 6 to 10. Console A at 0.5 falls into "Grouped", B at 4.5 into "Ungrouped", and "Dark"
// gets none.
TEST(AwayTeamRoomFogContentCheck, ARoomWithLightingObjectsButNoLightingGroupIsNamed) {
    // A folder name of its own keeps this test apart from the one above if the two run at the same
    // time.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "veltranix_room_lighting_check";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / AwayTeamLevelContentCheck::c_levelFolder);
    // Three rooms side by side: one with a group and a lit console, one with a lit console and no
    // group, one with neither.
    std::ofstream(root / AwayTeamLevelContentCheck::c_levelFolder / "Lit.json") << R"({"root": {
        "name": "Lit", "active": false, "components": [{"type": "AwayTeamLevel"}],
        "children": [{"name": "Rooms", "children": [
            {"name": "Grouped", "position": [0, 1.5, 0], "components": [
                {"type": "BoxCollider", "fields": {"m_size": [4, 3, 4], "m_isTrigger": true}},
                {"type": "AwayTeamLightingGroup"},
                {"type": "AwayTeamRoomArea", "fields": {
                    "m_lightingGroup": {"object": "Rooms/Grouped", "component": "AwayTeamLightingGroup"}}}]},
            {"name": "Ungrouped", "position": [4, 1.5, 0], "components": [
                {"type": "BoxCollider", "fields": {"m_size": [4, 3, 4], "m_isTrigger": true}},
                {"type": "AwayTeamRoomArea"}]},
            {"name": "Dark", "position": [8, 1.5, 0], "components": [
                {"type": "BoxCollider", "fields": {"m_size": [4, 3, 4], "m_isTrigger": true}},
                {"type": "AwayTeamRoomArea"}]}]},
            {"name": "Consoles", "children": [
                {"name": "A", "position": [0.5, 0, 0.5], "components": [{"type": "AwayTeamLightingObject"}]},
                {"name": "B", "position": [4.5, 0.5, -1], "components": [{"type": "AwayTeamLightingObject"}]}]}]}})";
    std::vector<std::string> problems;
    {
        // As above, the library must be gone before the folder is removed.
        engine::ContentLibrary content{root.string()};
        problems = AwayTeamLevelContentCheck::Check(content);
    }
    std::filesystem::remove_all(root);
    // Takes just the room's name, since the path and the complaint are the same for the three
    // rooms.
    const auto has = [&](const std::string& room) {
        return std::find(problems.begin(), problems.end(),
                         "templates/awayteam/levels/Lit.json: room " + room +
                             " has lighting objects but no lighting group") != problems.end();
    };
    EXPECT_TRUE(has("Ungrouped"));
    EXPECT_FALSE(has("Grouped"));
    // A missing lighting group is no problem by itself; it takes a lighting object inside the room
    // as well.
    EXPECT_FALSE(has("Dark"));
}

}  // namespace
