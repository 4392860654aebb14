/*
 * Runs the content check against the real content folder, which must give no problems, and against
 * a deliberately broken one, which must give exactly the listed lines.
 */
#include "game/campaign/upgrades/ShipUpgradeContentCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/content/ContentLibrary.h"

namespace {

TEST(ShipUpgradeContentCheck, TheShippedCatalogueIsSound) {
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    const std::vector<std::string> problems = ShipUpgradeContentCheck::Check(content);
    // Each problem becomes its own failure, so one run shows the full list.
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST(ShipUpgradeContentCheck, EachFaultOfBrokenContentIsReported) {
    engine::ContentLibrary content{
        (std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game/campaign/upgrades/testdata").string()};
    const std::vector<std::string> problems = ShipUpgradeContentCheck::Check(content);
    // These must match the messages of the check word for word, so rewording a message means
    // changing it here too.
    const std::vector<std::string> expected = {
        "ships/BrokenMasterList.json: ship upgrade Pod is listed more than once",
        "ships/BrokenMasterList.json: m_colourGroupItems is empty",
        "ships/BrokenLayout.json: slot Hull m_defaultAdditionalKeys holds an odd number of entries",
        "ships/BrokenLayout.json: slot Reactor names Unlisted, which no master list holds",
        "ships/BrokenLayout.json: slot Reactor value !nothingToDraw begins with \"!\" but has no \"_\"",
    };
    for (const std::string& line : expected)
        EXPECT_NE(std::find(problems.begin(), problems.end(), line), problems.end()) << line;
    // Together with the search above, which ignores order, the equal count rules out any extra
    // problem.
    EXPECT_EQ(problems.size(), expected.size());
}

}  // namespace
