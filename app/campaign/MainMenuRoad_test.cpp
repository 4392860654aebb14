// The main road's input scripts of content/input played on the shipped scenes from "InitialLoad",
// headless, as the game's default headless run plays them: two launches on one fresh data folder.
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
#include "engine/math/SharedRandom.h"
#include "engine/platform/Application.h"
#include "app/MainRoadRun.h"
#include "app/MissionSoakRun.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Launch {
    std::vector<std::string> flow;    // screens, routes, the campaign, mission starts and ends, in order
    std::vector<std::string> errors;  // error lines
    std::string finalScene;
    bool debriefingFinished = false;
};

// One launch of the game with the named script, a fresh process's worth of state, as the game's
// headless road run plays it: the random draws seeded at its first frame, the weapons' soak run
// looking at each frame.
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
        MissionSoakRun soak;
        for (int frame = 0; frame < frames && !runtime.IsQuitRequested(); ++frame) {
            runtime.Step(1.0 / 30);
            if (frame == 0) engine::SharedRandom::InitState(MainRoadRun::c_seed);
            soak.Update(runtime);
            const BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
            const DebriefingScreenController* debriefing = flow ? flow->GetDebriefingScreen() : nullptr;
            if (debriefing && debriefing->IsFinished()) launch.debriefingFinished = true;
        }
        launch.finalScene = (runtime.GetActiveScene() ? runtime.GetActiveScene()->GetName() : std::string());
        runtime.SendApplicationQuit();
    }
    for (const engine::LogLine& line : log.GetLines()) {
        if (line.level == engine::LogLevel::Error) launch.errors.push_back(line.message);
        for (const char* prefix : {"[UI] Screen: ", "[MENU] Route: ", "[MENU] Campaign: ", "[MISSION START] ",
                                   "[MISSION] Mission ended: ", "GoToDebrief: "})
            if (line.message.rfind(prefix, 0) == 0) launch.flow.push_back(line.message);
    }
    return launch;
}

int FrameLimit(const std::string& script) {
    for (const MainRoadRun::Launch& launch : MainRoadRun::Launches())
        if (launch.script == script) return launch.frames;
    ADD_FAILURE() << script << " is not a launch of the road";
    return 0;
}

// Both launches of the game's default headless run, in its frame limits: the second finds the
// first's won mission and its reward in the campaign it continues.
TEST(MainMenuRoadTest, PlayWinsTheNewCampaignsFirstMissionAndContinueFindsItDone) {
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("veltranix-main-road-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);

    const Launch first = Play(dataDir, "MainRoad.txt", FrameLimit("MainRoad.txt"));
    EXPECT_TRUE(first.errors.empty()) << first.errors.front();
    ASSERT_GE(first.flow.size(), 8u) << ::testing::PrintToString(first.flow);
    EXPECT_EQ(std::vector<std::string>(first.flow.begin(), first.flow.begin() + 6),
              (std::vector<std::string>{"[UI] Screen: Holding", "[UI] Screen: Home", "[UI] Screen: SlotSelect",
                                        "[MENU] Route: straight to the first offered mission",
                                        "[MENU] Campaign: 0 mission(s) complete, 1000 credits, 0 research",
                                        "[MISSION START] C01_M01 with seed 0"}));
    EXPECT_EQ(first.flow[6].rfind("[MISSION] Mission ended: won, ", 0), 0u) << first.flow[6];
    EXPECT_EQ(first.flow[7].rfind("GoToDebrief: mission MissionDataTemplate_C01_M01_0, seed 0, complete", 0), 0u)
        << first.flow[7];
    EXPECT_TRUE(first.debriefingFinished) << "the debriefing was played through to the hub";
    EXPECT_EQ(first.finalScene, "InGameBase");
    const std::filesystem::path slot = dataDir / "Veltranix_Main_0.dat";
    ASSERT_TRUE(std::filesystem::exists(slot));
    const nlohmann::json save = nlohmann::json::parse(ReadFile(slot));
    EXPECT_EQ(save["m_completedMissions"], nlohmann::json::array({"C01_M01"}));

    const auto savedFirst = std::filesystem::last_write_time(slot);
    const Launch second = Play(dataDir, "MainRoadContinue.txt", FrameLimit("MainRoadContinue.txt"));
    EXPECT_TRUE(second.errors.empty()) << second.errors.front();
    // Continue into the hub, out through "return to main menu", and Continue into it again.
    ASSERT_EQ(second.flow.size(), 10u) << ::testing::PrintToString(second.flow);
    for (size_t visit : {0u, 5u}) {
        EXPECT_EQ(std::vector<std::string>(second.flow.begin() + visit, second.flow.begin() + visit + 4),
                  (std::vector<std::string>{"[UI] Screen: Holding", "[UI] Screen: Home", "[UI] Screen: SlotSelect",
                                            "[MENU] Route: the home base"}));
        const std::string& campaign = second.flow[visit + 4];
        EXPECT_EQ(campaign.rfind("[MENU] Campaign: 1 mission(s) complete (C01_M01), ", 0), 0u) << campaign;
        EXPECT_EQ(campaign.find(", 1000 credits"), std::string::npos) << "the mission's reward is in the credits";
    }
    EXPECT_GT(std::filesystem::last_write_time(slot), savedFirst) << "the second launch saved the campaign again";
    EXPECT_EQ(second.finalScene, "InGameBase");

    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

}  // namespace
