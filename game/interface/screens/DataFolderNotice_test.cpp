// A data folder that cannot be written: the game starts and plays on, tells the player once (one
// warning line headless, a one-button popup in a window) and logs no error for the saves it
// cannot keep.
#include "game/interface/screens/DataFolderNotice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/interface/testing/ShippedMenuRun.h"

namespace {

class DataFolderNoticeTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("veltranix-readonly-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        // Permissions do not stop the superuser: below a plain file no folder can be made by anyone.
        if (::geteuid() == 0) {
            std::ofstream(root / "file") << "not a folder";
            data = root / "file" / "data";
        } else {
            data = root / "data";
            std::filesystem::create_directories(data);
            std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        }
        engine::Application::SetPersistentDataPath(data);
    }
    void TearDown() override {
        engine::Application::SetHeadless(true);
        std::error_code ec;
        if (std::filesystem::is_directory(data, ec))
            std::filesystem::permissions(data, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root, data;
};

TEST_P(DataFolderNoticeTest, ThePlayerIsToldOnceAndPlayGoesOnWithoutErrors) {
    const bool headless = GetParam();
    engine::Application::SetHeadless(headless);
    engine::LogCapture log;
    {
        ShippedMenuRun run;
        ASSERT_TRUE(run.ReachMenu()) << "the menu comes up all the same";
        run.Frames(90);
        // An option changed and the options closed: the save it asks for cannot be kept.
        run.Show("Options");
        SaveTypeAccess::CurrentSystemData()->SetSFXVolume(0.4f);
        run.Show("Home");
        run.Frames(30);
    }
    int notices = 0, popups = 0;
    for (const engine::LogLine& line : log.GetLines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
        if (line.message.find("Nothing of this run will be kept") != std::string::npos) {
            EXPECT_EQ(line.level, engine::LogLevel::Warning);
            EXPECT_NE(line.message.find(data.string()), std::string::npos) << "names the folder: " << line.message;
            ++notices;
        }
        if (line.message == "[POPUP] Shown: StandardPopupOKOnly") ++popups;
    }
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(popups, headless ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndInAWindow, DataFolderNoticeTest, ::testing::Bool());

}  // namespace
