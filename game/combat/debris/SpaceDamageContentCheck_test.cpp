/*
 * Tests the checks at two levels: Check is run on a small content folder written to disk, and
 * CheckPlaylist on a fighter from the test world. Both look for the field's name within the
 * returned lines rather than for whole messages.
 */
#include "game/combat/debris/SpaceDamageContentCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "game/combat/npc/testing/NonPlayerShipTestWorld.h"

namespace {

// A fault in a template is named once, whether it lies in the space folder or in a subfolder of it.
TEST(SpaceDamageContentCheck, AFaultInASpaceTemplateIsNamedOnceAtAnyDepth) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("vx-space-damage-check-" + std::to_string(getpid()));
    // A divider with no fields set, so its list of parts is empty. The folder gets no mission
    // scene, so Check returns after the templates.
    const char* broken = R"({"root": {"name": "Wreck", "components": [{"type": "FighterDestroyDivider"}]}})";
    for (const char* path : {"templates/space/Wreck.json", "templates/space/ships/fighters/Wreck.json"}) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << broken;
    }
    engine::LogCapture log;
    engine::ContentLibrary content(root);
    const std::vector<std::string> problems = SpaceDamageContentCheck::Check(content);
    for (const std::string path : {"templates/space/Wreck.json", "templates/space/ships/fighters/Wreck.json"}) {
        EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                                [&](const std::string& p) {
                                    // rfind with position 0 matches only at the start of the line,
                                    // which ties each problem to its own file. A count of 2 would
                                    // mean that the template was visited twice.
                                    return p.rfind(path + ": ", 0) == 0 &&
                                           p.find("m_reparentableObjects is empty") != std::string::npos;
                                }),
                  1)
            << path;
    }
    std::error_code ec;
    // The error code overload keeps a failed clean-up from throwing and failing the test.
    fs::remove_all(root, ec);
}

TEST(SpaceDamageContentCheck, AShipWhoseDestroyBehaviourHasNoHullToStartItIsNamed) {
    npc_test::World world;
    npc_test::Fighter& f = world.AddFighter({0.0f, 0.0f, 500.0f});
    EXPECT_TRUE(SpaceDamageContentCheck::CheckPlaylist(*f.playlist).empty()) << "a hull that answers for it";

    struct Case {
        const char* what;
        engine::Component* hull;
    };
    for (const Case& c : {Case{"no hull named", nullptr}, Case{"a component that is no hull", f.model}}) {
        SCOPED_TRACE(c.what);
        f.playlist->m_damageableHull = c.hull;
        const std::vector<std::string> problems = SpaceDamageContentCheck::CheckPlaylist(*f.playlist);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("m_damageableHull"), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find("EnemyFighter"), std::string::npos) << "the object's path: " << problems[0];
    }
    // The hull field still holds the model from the last case, so the empty result comes from the
    // missing instruction alone.
    f.playlist->m_destroyInstruction = nullptr;
    EXPECT_TRUE(SpaceDamageContentCheck::CheckPlaylist(*f.playlist).empty()) << "nothing to start";
}

}  // namespace
