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
    std::vector<std::string> generation;
    for (const auto& p : problems)
        if (p.find("missions/Generated") != std::string::npos) generation.push_back(p);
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
    EXPECT_EQ(problems.size() - generation.size(), 5u) << "the sound areas and missions pass";
}

// Every mission template is generated for a spread of seeds; a template that cannot generate, or
// a seed whose mission draws contents that do not load, is named.
TEST(SectorContentCheckTest, GeneratesEveryTemplateForASpreadOfSeeds) {
    engine::LogCapture log;
    engine::ContentLibrary content(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game/missions/testdata/SmallSector");
    std::vector<std::string> generation;
    for (const std::string& p : SectorContentCheck::Check(content, "areas", "missions"))
        if (p.find("missions/Generated") != std::string::npos) generation.push_back(p);
    const std::vector<int32_t> seeds = SectorContentCheck::CheckedSeeds();
    EXPECT_EQ(seeds.front(), 0);
    EXPECT_EQ(seeds.back(), 99999);
    ASSERT_EQ(generation.size(), 1 + seeds.size()) << "GeneratedSound passes";
    auto has = [&](const std::string& text) {
        for (const auto& p : generation)
            if (p.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("missions/GeneratedUnreachable.json: m_potentialTargetAreas[1]: U cannot be reached"));
    EXPECT_TRUE(has("missions/GeneratedLostContents.json: seed 0: \"templates/Nope.json\" for T is no template"));
    EXPECT_TRUE(has("missions/GeneratedLostContents.json: seed 99999: "));
}

}  // namespace
