// One seed, one run: `--mission NAME --seed S` twice brings the same fresh crew aboard and, in a
// bounded window run, draws the same frames; another seed brings another crew.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/MissionRequest.h"
#include "app/WindowedGame.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"

namespace {

constexpr double kFrame = 1.0 / 30;

// A fresh data folder for each run, as a new player's would be.
std::filesystem::path FreshDataFolder(const std::string& name) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("veltranix-seeded-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

// What tells two crews apart: the name and role of every crew member.
std::vector<std::string> Describe(const CrewSpawner& crew) {
    std::vector<std::string> out;
    for (const auto& avatar : crew.GetSpawnedCrew()) {
        CrewMemberData* record = avatar ? avatar->GetCrewMemberData() : nullptr;
        if (!record) continue;
        out.push_back(record->GetFullName() + " / " + record->GetRolePrimary()->GetRoleType());
    }
    return out;
}

// A headless start-up road into the mission, stepped until the crew is aboard.
std::vector<std::string> HeadlessCrew(const std::string& mission, int seed) {
    const std::filesystem::path data = FreshDataFolder("headless");
    engine::Application::SetPersistentDataPath(data);
    engine::Application::SetHeadless(true);
    std::vector<std::string> crew;
    {
        engine::AudioLayer audio;
        engine::Runtime runtime;
        engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
        runtime.SetContent(&content);
        runtime.LoadScene("InitialLoad");
        runtime.Step(kFrame);
        EXPECT_EQ(RequestMission(content, mission, seed), std::nullopt);
        for (int frame = 0; frame < 30 * 60 && crew.empty(); ++frame) {
            runtime.Step(kFrame);
            if (const CrewSpawner* spawner = runtime.FindObjectOfType<CrewSpawner>()) crew = Describe(*spawner);
        }
        runtime.SendApplicationQuit();
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return crew;
}

TEST(SeededMission, OneSeedBringsOneCrewAboardAndAnotherSeedAnother) {
    engine::LogCapture log;
    const std::vector<std::string> first = HeadlessCrew("C01_M01", 5);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(HeadlessCrew("C01_M01", 5), first);
    EXPECT_NE(HeadlessCrew("C01_M01", 6), first);
    // The default test mission takes its crew from the seed too.
    EXPECT_EQ(HeadlessCrew("", 11), HeadlessCrew("", 11));
    bool seedLogged = false;
    for (const engine::LogLine& line : log.GetLines())
        seedLogged = seedLogged || line.message == "[SKIP MISSION] C01_M01 with seed 5";
    EXPECT_TRUE(seedLogged) << "the seed is in the log, so a run can be repeated";
}

// A bounded window run of a seeded mission, as `--windowed --frames N --mission C01_M01 --seed 5`
// runs it: the frame after N frames, and the crew aboard.
struct WindowRun {
    std::vector<uint8_t> rgba;
    int32_t width = 0, height = 0;
    std::vector<std::string> crew;
};

WindowRun RunWindowed(int seed, int frames) {
    WindowRun run;
    const std::filesystem::path data = FreshDataFolder("windowed");
    engine::Application::SetPersistentDataPath(data);
    WindowedGameSettings settings;
    settings.contentDir = VELTRANIX_CONTENT_DIR;
    settings.scale = 0.5f;  // a small window draws quicker, and shows the same
    {
        WindowedGame game(settings);
        std::string error;
        EXPECT_TRUE(game.Start(&error)) << error;
        if (!error.empty()) return run;
        for (int frame = 0; frame < frames; ++frame) {
            EXPECT_TRUE(game.Frame(kFrame));
            if (frame == 0) {
                EXPECT_EQ(RequestMission(*engine::ContentLibrary::Current(), "C01_M01", seed), std::nullopt);
            }
            if (frame + 1 == frames) {
                EXPECT_TRUE(game.Capture(run.rgba, run.width, run.height));
            }
            game.Present();
        }
        if (const CrewSpawner* spawner = game.GetRuntime().FindObjectOfType<CrewSpawner>())
            run.crew = Describe(*spawner);
        game.GetRuntime().SendApplicationQuit();
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return run;
}

TEST(WindowedSeededMission, TwoBoundedRunsWithOneSeedDrawTheSameFrames) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    // Nine seconds: the crew is aboard and the seated crew have sat down.
    const WindowRun first = RunWindowed(5, 270);
    const WindowRun second = RunWindowed(5, 270);
    ASSERT_FALSE(first.crew.empty()) << "the crew never came aboard";
    EXPECT_EQ(second.crew, first.crew);
    ASSERT_FALSE(first.rgba.empty());
    EXPECT_EQ(second.width, first.width);
    EXPECT_EQ(second.height, first.height);
    size_t differing = 0;
    for (size_t i = 0; i < std::min(first.rgba.size(), second.rgba.size()); ++i)
        if (first.rgba[i] != second.rgba[i]) ++differing;
    EXPECT_EQ(differing, 0u) << "bytes that differ between the two frames";
}

}  // namespace
