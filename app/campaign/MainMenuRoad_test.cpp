// The main road's input scripts of content/input played on the shipped scenes from "InitialLoad",
// headless, as `veltranix --input-script` plays them: two launches on one fresh data folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>
#include <unistd.h>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Launch {
    std::vector<std::string> flow;    // screens, routes and mission starts, in order
    std::vector<std::string> errors;  // error lines
    std::string finalScene;
};

// One launch of the game with the named script, a fresh process's worth of state.
Launch Play(const std::filesystem::path& dataDir, const std::string& scriptName, int frames) {
    engine::Application::SetPersistentDataPath(dataDir);
    engine::Application::SetHeadless(true);
    engine::InputScript script;
    EXPECT_EQ(script.Parse(ReadFile(std::filesystem::path(VELTRANIX_CONTENT_DIR) / "input" / scriptName)),
              std::nullopt);
    engine::LogCapture log;
    Launch launch;
    {
        engine::Runtime runtime;
        engine::InputSystem input(runtime, &script);
        engine::AudioLayer audio;
        engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
        runtime.SetContent(&content);
        runtime.LoadScene("InitialLoad");
        for (int frame = 0; frame < frames && !runtime.IsQuitRequested(); ++frame) runtime.Step(1.0 / 30);
        launch.finalScene = (runtime.GetActiveScene() ? runtime.GetActiveScene()->GetName() : std::string());
        runtime.SendApplicationQuit();
    }
    for (const engine::LogLine& line : log.GetLines()) {
        if (line.level == engine::LogLevel::Error) launch.errors.push_back(line.message);
        for (const char* prefix : {"[UI] Screen: ", "[MENU] Route: ", "[MISSION START] "})
            if (line.message.rfind(prefix, 0) == 0) launch.flow.push_back(line.message);
    }
    return launch;
}

TEST(MainMenuRoadTest, PlayStartsANewCampaignsFirstMissionAndContinueReturnsToTheSlot) {
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("veltranix-main-road-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);

    const Launch first = Play(dataDir, "MainRoad.txt", 1500);
    EXPECT_TRUE(first.errors.empty()) << first.errors.front();
    EXPECT_EQ(first.flow,
              (std::vector<std::string>{"[UI] Screen: Holding", "[UI] Screen: Home", "[UI] Screen: SlotSelect",
                                        "[MENU] Route: straight to the first offered mission",
                                        "[MISSION START] C01_M01 with seed 0"}));
    EXPECT_EQ(first.finalScene, "InGameMission");
    const std::filesystem::path slot = dataDir / "Veltranix_Main_0.dat";
    ASSERT_TRUE(std::filesystem::exists(slot));

    // Until the mission is played to its end here, its win is written into the save.
    nlohmann::json save = nlohmann::json::parse(ReadFile(slot));
    save["m_completedMissions"] = {"C01_M01"};
    std::ofstream(slot, std::ios::binary) << save.dump();
    std::filesystem::remove(slot.string() + ".backup");

    const Launch second = Play(dataDir, "MainRoadContinue.txt", 1500);
    EXPECT_TRUE(second.errors.empty()) << second.errors.front();
    EXPECT_EQ(second.flow, (std::vector<std::string>{"[UI] Screen: Holding", "[UI] Screen: Home",
                                                     "[UI] Screen: SlotSelect", "[MENU] Route: the home base"}));
    EXPECT_EQ(second.finalScene, "InGameBase");

    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

}  // namespace
