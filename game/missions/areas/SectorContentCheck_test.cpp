#include "game/missions/areas/SectorContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"

namespace {

TEST(SectorContentCheckTest, NamesMissingGatesBadNeighboursUnbuildableAreasAndMissingObjects) {
    engine::LogCapture log;
    engine::ContentLibrary content(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game/missions/testdata/SmallSector");
    const std::vector<std::string> problems = SectorContentCheck::Check(content, "areas", "missions");
    auto has = [&](const std::string& text) {
        for (const auto& p : problems)
            if (p.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("templates/areas/Lost.json: no gate to the neighbour S of areas/Lost.json"));
    EXPECT_TRUE(has("areas/Lost.json: m_paths[1]: \"areas/Nowhere.json\" is no area"));
    EXPECT_TRUE(has("areas/Broken.json: m_areaPrefabSoftReference: \"templates/pooled/Wreck.json\" builds no area"));
    EXPECT_TRUE(has("areas/Missing.json: m_areaPrefabSoftReference: \"templates/areas/Nope.json\" cannot be loaded"));
    EXPECT_TRUE(
        has("missions/NoObjects.json: m_missionObjectsSoftReference: \"templates/missions/Gone.json\" is no "
            "template"));
    EXPECT_EQ(problems.size(), 5u) << "the sound areas and missions pass";
}

}  // namespace
