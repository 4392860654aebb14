/*
 * Runs the settings against a real file in a data folder of the test's own, putting the former
 * folder back at the end. Because loading happens at the first access, the tests change the file
 * first, then call Unload, then look at what the next call returns. Content on disk is checked
 * through standard streams and the JSON library, separately from PlayerSettings. Warnings are
 * counted through a log capture that is set up before the access expected to cause them.
 */
#include "engine/platform/PlayerSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerSettings;

// Each test gets its own data folder, and the settings are read from it afresh.
class PlayerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::Application::GetPersistentDataPath();
        dir = fs::temp_directory_path() / ("veltranix-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Application::SetPersistentDataPath(dir);
        // Settings are reloaded by themselves only when the path changes. A test repeated in one
        // process gets the same path again, so the values are dropped explicitly.
        PlayerSettings::Unload();
    }
    void TearDown() override {
        PlayerSettings::Unload();
        // The former folder is put back before this one is deleted, so the application is not left
        // pointing at a removed folder.
        engine::Application::SetPersistentDataPath(previous);
        fs::remove_all(dir);
    }

    void Put(const std::string& bytes) {
        std::ofstream out(dir / PlayerSettings::kFileName, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string Get(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path previous;
    fs::path dir;
};

TEST_F(PlayerSettingsTest, ValuesAreKeptInMemoryUntilSavedAndReadBackFromTheFile) {
    EXPECT_FALSE(PlayerSettings::HasKey("AppVersionInstalled"));
    EXPECT_EQ(PlayerSettings::GetString("AppVersionInstalled", "none"), "none");

    PlayerSettings::SetString("AppVersionInstalled", "1.0");
    PlayerSettings::SetString("DirtyExit", "2024-03-05T17:04:09Z");
    PlayerSettings::SetString("empty", "");
    PlayerSettings::SetString("text", "caf\xC3\xA9 \"quoted\"\n");
    EXPECT_TRUE(PlayerSettings::HasKey("empty")) << "an empty value is still a value";
    EXPECT_FALSE(fs::exists(PlayerSettings::GetFilePath())) << "nothing is written before Save";

    PlayerSettings::DeleteKey("DirtyExit");
    // Deleting a key that was never set does nothing.
    PlayerSettings::DeleteKey("never-set");
    ASSERT_TRUE(PlayerSettings::Save());
    EXPECT_EQ(PlayerSettings::GetFilePath(), dir / "settings.json");
    for (const auto& entry : fs::directory_iterator(dir)) EXPECT_NE(entry.path().extension(), ".tmp") << "left behind";

    const nlohmann::json onDisk = nlohmann::json::parse(Get(dir / "settings.json"));
    // Comparing the whole object also shows that the deleted key was not written.
    EXPECT_EQ(onDisk,
              (nlohmann::json{{"AppVersionInstalled", "1.0"}, {"empty", ""}, {"text", "caf\xC3\xA9 \"quoted\"\n"}}));

    // Without this the checks below would be answered from memory and prove nothing about the
    // file.
    PlayerSettings::Unload();
    EXPECT_EQ(PlayerSettings::GetString("AppVersionInstalled"), "1.0");
    EXPECT_EQ(PlayerSettings::GetString("text"), "caf\xC3\xA9 \"quoted\"\n");
    EXPECT_TRUE(PlayerSettings::HasKey("empty"));
    EXPECT_FALSE(PlayerSettings::HasKey("DirtyExit"));

    PlayerSettings::SetString("AppVersionInstalled", "1.1");
    // Drops the 1.1 set above before any Save, so the file's 1.0 comes back.
    PlayerSettings::Unload();
    EXPECT_EQ(PlayerSettings::GetString("AppVersionInstalled"), "1.0") << "unsaved changes are not on disk";
}

TEST_F(PlayerSettingsTest, AFileThatIsNotSettingsIsMovedAsideWithAWarningAndTheSettingsStartEmpty) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The first case lacks its closing brace. The last two are valid JSON objects refused for a
    // value that is not a string; in the nested one a good entry comes before the bad one, and it
    // must not survive either.
    const Case cases[] = {
        {"not JSON", "{\"AppVersionInstalled\": \"1.0\""},
        {"empty file", ""},
        {"an array", "[\"1.0\"]"},
        {"a value that is not a text", "{\"AppVersionInstalled\": 1.0}"},
        {"a nested object", "{\"a\": \"b\", \"c\": {}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the copy kept in the round before, so that the checks below cannot pass on an
        // old file.
        fs::remove(dir / "settings.json.corrupt");
        Put(c.bytes);
        // The round before left the settings loaded from the same path, so a file changed behind
        // their back would go unnoticed.
        PlayerSettings::Unload();
        engine::LogCapture log;

        // This first access loads the file, and so triggers the move and the warning.
        EXPECT_FALSE(PlayerSettings::HasKey("AppVersionInstalled"));
        ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
        EXPECT_NE(log.GetLines()[0].message.find("settings.json.corrupt"), std::string::npos)
            << log.GetLines()[0].message;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
        EXPECT_EQ(Get(dir / "settings.json.corrupt"), c.bytes) << "the broken file is kept as it was";
        EXPECT_FALSE(fs::exists(dir / "settings.json"));

        PlayerSettings::SetString("AppVersionInstalled", "1.0");
        // Saving is allowed because the move succeeded; a failed one would have blocked it.
        ASSERT_TRUE(PlayerSettings::Save());
        EXPECT_EQ(Get(dir / "settings.json.corrupt"), c.bytes) << "saving does not touch the kept copy";
        PlayerSettings::Unload();
        EXPECT_EQ(PlayerSettings::GetString("AppVersionInstalled"), "1.0");
        // Still the one warning from the first load: neither the save nor the second load added
        // another.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "the new file reads cleanly";
    }
}

TEST_F(PlayerSettingsTest, AMissingFileIsEmptySettingsWithoutAWarning) {
    engine::LogCapture log;
    EXPECT_FALSE(PlayerSettings::HasKey("x"));
    EXPECT_TRUE(log.GetLines().empty());
}

TEST_F(PlayerSettingsTest, TheSettingsFollowTheDataFolder) {
    PlayerSettings::SetString("k", "first");
    ASSERT_TRUE(PlayerSettings::Save());

    const fs::path other = dir / "other";
    engine::Application::SetPersistentDataPath(other);
    // No Unload here: the changed path alone makes this call load again, and the new folder has no
    // file yet.
    EXPECT_FALSE(PlayerSettings::HasKey("k"));
    PlayerSettings::SetString("k", "second");
    ASSERT_TRUE(PlayerSettings::Save()) << "a missing folder is made";
    EXPECT_TRUE(fs::exists(other / "settings.json"));

    engine::Application::SetPersistentDataPath(dir);
    // Going back reads the first folder's file again. "second" went only to the other folder.
    EXPECT_EQ(PlayerSettings::GetString("k"), "first");
}

TEST_F(PlayerSettingsTest, AFailedSaveIsReportedAndLogged) {
    // A folder where the file should be: it can be neither written nor replaced.
    fs::create_directories(dir / "settings.json" / "inside");
    // Exists answers false for a folder, so the next load finds no file, starts empty and does not
    // block saving.
    PlayerSettings::Unload();
    engine::LogCapture log;
    PlayerSettings::SetString("k", "v");
    // The failure comes at the very end of the write, when the finished temporary file cannot be
    // renamed over a folder.
    EXPECT_FALSE(PlayerSettings::Save());
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(fs::is_directory(dir / "settings.json" / "inside")) << "nothing was overwritten";
}

}  // namespace
