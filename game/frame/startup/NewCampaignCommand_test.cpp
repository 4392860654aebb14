/*
 * Runs the whole command against the real content folder and a fresh data folder, then inspects
 * the files it leaves: the save's values against the game mode's own JSON, the backup after a
 * second run, and the absence of a save when content is missing. The command redirects the
 * persistent data path for the whole process, so the tests note the old path beforehand and set it
 * again once the command has returned.
 */
#include "game/frame/startup/NewCampaignCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/persistence/JsonSaveWriter.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/frame/persistence/SaveData.h"

namespace {

// Binary mode keeps line endings exactly as written, which the byte-for-byte comparisons below
// rely on. A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(NewCampaignCommandTest, WritesTheStandardNewCampaignOfTheMainMode) {
    std::filesystem::path dir = PersistenceTestWorld::MakeEmptyFolder();
    std::filesystem::path previous = engine::Application::GetPersistentDataPath();
    std::ostringstream out;
    int result = StartNewCampaign(VELTRANIX_CONTENT_DIR, dir.string(), 0, out);
    // Restored ahead of the first ASSERT, because a failing ASSERT returns from the test at once
    // and would leave the temporary path in force.
    engine::Application::SetPersistentDataPath(previous);
    ASSERT_EQ(result, 0) << out.str();
    EXPECT_NE(out.str().find("New campaign of GameMode_MainCampaign written to"), std::string::npos) << out.str();

    const std::string text = ReadAll(dir / "Veltranix_Main_0.dat");
    ASSERT_FALSE(text.empty());
    // Expected values come from the mode's asset instead of literals, so rebalancing the starting
    // credits or crew does not break the test. A field absent from the asset counts as 0 or as an
    // empty list.
    nlohmann::json mode = nlohmann::json::parse(
        ReadAll(std::filesystem::path(VELTRANIX_CONTENT_DIR) / "gamemodes/GameMode_MainCampaign.json"))["fields"];
    nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_EQ(json.size(), 44u + 3u);
    EXPECT_EQ(json["m_creditsCurrency"], mode.value("m_startingCredits", 0));
    EXPECT_EQ(json["m_researchCurrency"], mode.value("m_startingResearch", 0));
    const auto roles = mode.value("m_roleRequirements", nlohmann::json::array());
    // One crew member is expected for each role requirement.
    ASSERT_EQ(json["m_allCrewMembers"].size(), roles.size());
    // News items are capped at five: a mode listing eight gives 5, one listing three gives 3.
    EXPECT_EQ(json["m_currentTVItems"].size(),
              std::min<size_t>(mode.value("m_startingNewsItems", nlohmann::json::array()).size(), 5));

    // The mode's ship: a name from the language texts, every slot of its layout, the
    // starting extra laid over it.
    const nlohmann::json& ship = json["m_shipUpgradeData"];
    ASSERT_TRUE(ship["m_shipName"].is_string());
    // With position 0, rfind can match only at the start, so npos means the name does not begin
    // with the key prefix: the save holds the looked-up text, not the language key.
    EXPECT_EQ(ship["m_shipName"].get<std::string>().rfind("playership_", 0), std::string::npos) << ship["m_shipName"];
    EXPECT_EQ(ship["m_shipUpgradeSlots"]["Reactor"], "ShipUpgrade_Reactor_Mk1");
    EXPECT_EQ(ship["m_shipUpgradeSlots"]["Rack01"], "ShipUpgrade_Rack_FireSuppression");

    // Loading and saving again gives the same bytes.
    SaveData loaded;
    JsonSaveReader reader(text);
    reader.ReadRecord(loaded);
    EXPECT_EQ(JsonSaveWriter::Write(loaded), text);
    std::filesystem::remove_all(dir);
}

// The slot is written once, with the whole campaign: the backup then holds the campaign it
// replaced, never a blank record.
TEST(NewCampaignCommandTest, ASecondNewCampaignKeepsTheFirstAsTheBackup) {
    std::filesystem::path dir = PersistenceTestWorld::MakeEmptyFolder();
    std::filesystem::path previous = engine::Application::GetPersistentDataPath();
    std::ostringstream out;
    ASSERT_EQ(StartNewCampaign(VELTRANIX_CONTENT_DIR, dir.string(), 0, out), 0) << out.str();
    EXPECT_FALSE(std::filesystem::exists(dir / "Veltranix_Main_0.dat.backup")) << "one write, nothing to back up";
    // Held in memory because the next run replaces this file.
    const std::string first = ReadAll(dir / "Veltranix_Main_0.dat");
    // The same folder and slot as before, so this run has an existing save to move aside.
    ASSERT_EQ(StartNewCampaign(VELTRANIX_CONTENT_DIR, dir.string(), 0, out), 0) << out.str();
    engine::Application::SetPersistentDataPath(previous);
    EXPECT_EQ(ReadAll(dir / "Veltranix_Main_0.dat.backup"), first);
    EXPECT_FALSE(nlohmann::json::parse(ReadAll(dir / "Veltranix_Main_0.dat"))["m_allCrewMembers"].empty());
    std::filesystem::remove_all(dir);
}

TEST(NewCampaignCommandTest, AMissingContentFolderFails) {
    std::filesystem::path dir = PersistenceTestWorld::MakeEmptyFolder();
    std::filesystem::path previous = engine::Application::GetPersistentDataPath();
    std::ostringstream out;
    // The data folder was just made empty, so a path below it cannot exist.
    int result = StartNewCampaign((dir / "no-content").string(), dir.string(), 0, out);
    engine::Application::SetPersistentDataPath(previous);
    EXPECT_EQ(result, 1);
    // A failed run must not leave even an empty slot file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "Veltranix_Main_0.dat"));
    std::filesystem::remove_all(dir);
}

}  // namespace
