/*
 * Checks how start-up ends, on two kinds of set-up. The first test builds the start-up object by
 * hand and controls the one load step and the splash itself, so it can see what happens before and
 * after each is released. The others load the shipped InitialLoad scene and let its own steps run,
 * stepping frames by hand with a fixed delta so that no real time matters. Results are read from
 * the captured log, the scenes, the engine's global time settings and the singletons, and each
 * shipped run first points the persistent data path at a temporary folder.
 */
#include "game/frame/startup/GameStartup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include <unistd.h>

#include "engine/platform/Application.h"

#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/frame/startup/LoadableSystem.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/testing/TestScenes.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/persistence/SaveTypeAccess.h"

namespace {

// A load step whose completion the test decides. It does no work of its own and has no
// dependencies, so the loader stays incomplete exactly until done is set. It is also a component
// because the loader holds its steps through handles.
class SwitchStep : public engine::Component, public LoadableSystem {
public:
    bool done = false;
    bool IsLoadComplete() override { return done; }
    void StartLoad() override {}
    void ContinueLoad() override {}
    std::string GetName() override { return "Switch"; }
    std::vector<LoadableSystem*> GetDependencies() override { return {}; }
};

// Holds start-up back first by the unfinished step, then by the splash alone, and checks that
// neither release on its own is enough to load the menu.
TEST(GameStartupTest, WaitsForTheLoaderAndTheSplashThenLoadsTheMainMenu) {
    engine::LogCapture log;
    engine::AudioLayer audio;
    engine::Runtime runtime;
    TestScenes scenes;
    scenes.Add("MainMenu");
    runtime.SetSceneSource(&scenes);

    // All components are added and the scene names filled in before the batch ends, so no frame
    // runs with a half-built start-up object.
    runtime.BeginCreationBatch();
    engine::GameObject* system = runtime.CreateGameObject("SystemPrefab", runtime.CreateScene("InitialLoad"));
    auto* loader = system->AddComponent<SystemLoader>();
    auto* state = system->AddComponent<CurrentGameState>();
    system->AddComponent<GameSceneLoader>();
    auto* startup = system->AddComponent<GameStartup>();
    auto* step = system->AddComponent<SwitchStep>();
    TestFields fields;
    EXPECT_EQ(
        fields.Apply(*startup, {{"m_postLoadSceneToLoad", "MainMenu"}, {"m_postLoadSceneToLoadSkip", "InGameMission"}}),
        "");
    runtime.EndCreationBatch();
    // The menu replaces the scene this object was created in, while loader, state and start-up
    // must live through the change.
    runtime.DontDestroyOnLoad(system);
    loader->RegisterLoadableSystem(step);
    loader->SetSplashSequence(true);
    // The mode hint and the time scale are given values that start-up must replace. Without this,
    // the later checks for BaseOrMenu and 1.0 could pass on values that were there from the
    // beginning.
    state->SetModeHint(CurrentGameState::ModeHint::InMission);
    engine::Time::SetTimeScale(0.5);

    runtime.StepFrames(5, 1.0 / 60);
    // The time scale is already back at 1 while the step is still loading, so this reset does not
    // wait for the loader, unlike the frame rate checked below.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);
    step->done = true;
    runtime.StepFrames(10, 1.0 / 60);
    // Every step has loaded, but the splash still shows.
    EXPECT_FALSE(loader->IsLoadComplete());
    // Still the unset value: the target of 30 is applied only after the splash has gone as well.
    EXPECT_EQ(engine::Time::TargetFrameRate(), -1);
    EXPECT_FALSE(log.Contains("[GAMEFLOW] LOADING TO SCENE"));

    loader->SetSplashSequence(false);
    // One frame after the splash ends is enough for the time settings, the mode hint and the scene
    // request. The scene itself gets 120 further frames, 4 s of game time, to become active.
    runtime.StepFrames(1, 1.0 / 60);
    EXPECT_DOUBLE_EQ(engine::Time::FixedDeltaTime(), 1.0 / 30);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
    EXPECT_EQ(audio.GetGlobalParameter("TIME_SCALE", -1), 1.0f);
    EXPECT_EQ(state->GetModeHint(), CurrentGameState::ModeHint::BaseOrMenu);
    EXPECT_TRUE(log.Contains("[GAMEFLOW] LOADING TO SCENE MainMenu"));

    runtime.StepFrames(120, 1.0 / 30);
    EXPECT_EQ(scenes.GetBuilt(), (std::vector<std::string>{"MainMenu"}));
    EXPECT_EQ(runtime.GetActiveScene()->GetName(), "MainMenu");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The shipped content's start-up road, as the headless game runs it.
TEST(GameStartupTest, TheShippedStartUpSceneReachesTheMainMenu) {
    // The shipped scene saves system data: keep it out of the user's folder.
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "veltranix-startup-test";
    std::filesystem::remove_all(dataDir);
    engine::Application::SetPersistentDataPath(dataDir);
    engine::LogCapture log;
    engine::AudioLayer audio;
    engine::Runtime runtime;
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    runtime.SetContent(&content);
    runtime.LoadScene("InitialLoad");
    // 300 frames of 1/30 s give the whole road 10 s of game time.
    for (int frame = 0; frame < 300; ++frame) runtime.Step(1.0 / 30);

    std::vector<std::string> errors;
    for (const engine::LogLine& line : log.GetLines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    std::vector<std::string> loaderLines;
    // Cuts the variable tail that begins with " -- (" so lines can be compared as fixed text. A
    // line without that tail stays whole, because find then returns npos and substr takes
    // everything.
    for (const std::string& m : log.Messages())
        if (m.rfind("[SYSTEM LOADER] ", 0) == 0) loaderLines.push_back(m.substr(0, m.find(" -- (")));
    // Every registered step starts and finishes, one at a time, in registration order, and the
    // loader then reports that everything has loaded.
    std::vector<std::string> registered, expected;
    // The expected sequence is derived from the log's own registration lines, so adding a step to
    // the shipped scene needs no change here. "[SYSTEM LOADER] Registering system: Asset Bundle
    // Loader" yields "Asset Bundle Loader".
    for (const std::string& line : loaderLines) {
        const std::string prefix = "[SYSTEM LOADER] Registering system: ";
        if (line.rfind(prefix, 0) == 0) registered.push_back(line.substr(prefix.size()));
    }
    ASSERT_FALSE(registered.empty());
    EXPECT_EQ(registered.front(), "Asset Bundle Loader") << "catalogue loaders depend on the built-in bundles";
    for (const std::string& name : registered) {
        expected.push_back("[SYSTEM LOADER] Starting loading " + name);
        expected.push_back("[SYSTEM LOADER] Finished loading " + name);
    }
    expected.push_back("[SYSTEM LOADER] Everything has finished loading!");
    std::vector<std::string> progress;
    for (const std::string& line : loaderLines)
        if (line.find("Starting loading") != std::string::npos || line.find("Finished loading") != std::string::npos ||
            line.find("Everything has finished") != std::string::npos)
            progress.push_back(line);
    // Comparing the whole ordered list catches a step that is skipped, started twice, or started
    // before the previous one finished. Two steps A and B must give start A, finish A, start B,
    // finish B, then the closing line.
    EXPECT_EQ(progress, expected);
    EXPECT_TRUE(log.Contains("[GAMEFLOW] LOADING TO SCENE MainMenu"));
    ASSERT_NE(runtime.GetSceneByName("MainMenu"), nullptr);
    EXPECT_EQ(runtime.GetSceneByName("InitialLoad"), nullptr);
    EXPECT_NE(runtime.FindGameObject("SystemPrefab"), nullptr);
    EXPECT_EQ(runtime.FindGameObject("SplashScreen"), nullptr);
    EXPECT_DOUBLE_EQ(engine::Time::FixedDeltaTime(), 1.0 / 30);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);

    CurrentGameState* state = CurrentGameState::Instance();
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->GetCurrentGameMode(), nullptr);
    EXPECT_EQ(state->GetCurrentGameMode()->GetIdentifierName(), "GameMode_MainCampaign");
    for (const char* mode : {"GameMode_MainCampaign", "GameMode_DLC1", "GameMode_DLC2"})
        EXPECT_TRUE(state->HasGameMode(mode));

    // The main campaign's fixed missions lead back to the main mode.
    GameMode* main = state->GetMainGameMode();
    ASSERT_NE(main->GetCampaignData(), nullptr);
    std::vector<CampaignMissionDataBase*> missions = main->GetCampaignData()->GetAllMissionData();
    ASSERT_FALSE(missions.empty());
    // Moves away from the main mode first, so that finding it current again at the end proves the
    // mission lookup switched it.
    state->SetGameMode("GameMode_DLC2");
    auto fixed =
        std::find_if(missions.begin(), missions.end(), [](CampaignMissionDataBase* m) { return !m->IsDynamic(); });
    ASSERT_NE(fixed, missions.end());
    state->TrySetGameModeForMission((*fixed)->GetMissionData(0));
    EXPECT_EQ(state->GetCurrentGameMode(), main);
}

// The development road on the shipped start-up scene, for the cases the command line never takes.
class SkipMissionRoad : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes running side by side apart, and
    // clearing it removes saves left by an earlier run. The data path is set before the scene
    // loads because start-up already touches saved data. One frame is stepped so that the tests
    // can then reach GameStartup through its instance while loading is still under way.
    SkipMissionRoad() {
        dataDir = std::filesystem::temp_directory_path() / ("veltranix-skip-mission-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
        runtime.SetContent(&content);
        runtime.LoadScene("InitialLoad");
        runtime.Step(1.0 / 30);
    }
    ~SkipMissionRoad() override {
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    // Gives up after 1800 frames, which is 60 s of game time, so a road that never reaches the
    // mission fails the test instead of hanging it.
    bool RunUntilMission() {
        for (int frame = 0; frame < 30 * 60; ++frame) {
            runtime.Step(1.0 / 30);
            if (runtime.GetActiveScene() && runtime.GetActiveScene()->GetName() == "InGameMission") return true;
        }
        return false;
    }

    std::filesystem::path dataDir;
    engine::LogCapture log;
    engine::AudioLayer audio;
    // Declared before the runtime, which is given a pointer to it: members are destroyed in
    // reverse order, so the runtime goes first.
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
};

TEST_F(SkipMissionRoad, AMissingSaveSlotIsReportedAndTheMissionStillStarts) {
    // A null mission picks the default test mission. Slot 2 has no file, since the constructor
    // emptied the folder.
    GameStartup::Instance()->SetSkipMission(static_cast<MissionDataBase*>(nullptr), 2, false, nullptr);
    ASSERT_TRUE(RunUntilMission());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Save Data Corruption: FileNotFound"));
    // The named slot becomes the current one even though its load failed.
    EXPECT_EQ(SaveTypeAccess::Instance()->GetCampaignData()->GetCurrentSlot(), 2);
    EXPECT_FALSE(std::filesystem::exists(dataDir / SaveDataContainer::GetSlotFilename(2))) << "nothing was written";
    EXPECT_EQ(CurrentGameState::Instance()->GetModeHint(), CurrentGameState::ModeHint::InMission);
    const std::vector<std::string> events = audio.GetPostedEventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "LOADING_DRONE_STOP"), events.end());
}

TEST_F(SkipMissionRoad, AMissionOutsideEveryCampaignIsPlayedWithoutItsCampaignMission) {
    MissionDataBase loose;
    // With no slot named, the run falls back to slot 999 and, unlike the case above, writes a new
    // save there.
    GameStartup::Instance()->SetSkipMission(&loose, std::nullopt, false, nullptr);
    ASSERT_TRUE(RunUntilMission());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[SKIP MISSION] mission not found in campaign - debrief will not function!"));
    const CurrentGameState::CurrentMissionInfo* info = CurrentGameState::Instance()->GetCurrentMissionData();
    ASSERT_NE(info, nullptr);
    // The mission is still recorded as the current one; only the campaign link stays null.
    EXPECT_EQ(info->m_missionData, &loose);
    EXPECT_EQ(info->m_campaignMissionData, nullptr);
    EXPECT_EQ(SaveTypeAccess::Instance()->GetCampaignData()->GetCurrentSlot(), GameStartup::c_skipMissionSlot);
    EXPECT_TRUE(std::filesystem::exists(dataDir / SaveDataContainer::GetSlotFilename(GameStartup::c_skipMissionSlot)))
        << "a fresh standard save";
}

}  // namespace
