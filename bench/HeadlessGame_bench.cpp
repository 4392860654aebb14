// The shipped game run headless, as `veltranix --headless` runs it: the cost of one frame once the
// main menu is up, and the start-up of `--frames 1` (platform, content, "InitialLoad", one frame,
// quit and tear-down). Saves go to a scratch folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "ScratchFolder.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"

namespace {

struct HeadlessGame {
    HeadlessGame() {
        engine::Application::SetHeadless(true);
        engine::Application::SetPersistentDataPath(folder);
        runtime.SetContent(&content);
        runtime.LoadScene("InitialLoad");
    }
    ~HeadlessGame() {
        runtime.SendApplicationQuit();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    void Step() {
        const int fps = runtime.GetTime().targetFrameRate;
        runtime.Step(1.0 / (fps > 0 ? fps : 30));
    }

    std::filesystem::path folder = bench::ScratchFolder("veltranix-bench");
    engine::LogCapture quiet;  // keeps the game's log lines out of the figures
    engine::Runtime runtime;
    engine::InputSystem input{runtime};
    engine::AudioLayer audio;
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
};

void BM_HeadlessMainMenuFrame(benchmark::State& state) {
    auto game = std::make_unique<HeadlessGame>();
    // The menu is up once its title exists; a few more seconds let its opening animations end.
    int frames = 0;
    while (frames < 900 && !game->runtime.FindGameObject("Title")) {
        game->Step();
        ++frames;
    }
    if (!game->runtime.FindGameObject("Title")) {
        state.SkipWithError("the main menu never came up");
        return;
    }
    for (int i = 0; i < 150; ++i) game->Step();
    for (auto _ : state) game->Step();
}

void BM_HeadlessStartUpOneFrame(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessGame game;
        game.Step();
    }
}

}  // namespace

BENCHMARK(BM_HeadlessMainMenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessStartUpOneFrame)->Unit(benchmark::kMillisecond);
