// The shipped default test mission run headless, as the mission tests play it: the cost of one
// simulation step once the crew are aboard and seated, with the scene walks per frame beside it
// (services come from the runtime's slots, so none is expected). The reference plays the same
// mission with the slot lookups walking the scenes as they did before the slots. Saves go to a
// scratch folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "MissionRequest.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/SceneSlot.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"

namespace {

constexpr double kFrame = 1.0 / 30;

struct HeadlessMission {
    HeadlessMission() {
        engine::Application::SetHeadless(true);
        engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "veltranix-bench-mission");
        runtime.SetContent(&content);
        runtime.LoadScene("InitialLoad");
        runtime.Step(kFrame);
    }
    ~HeadlessMission() { runtime.SendApplicationQuit(); }

    // Up once the crew are aboard, then three seconds for the seated ones to sit down.
    bool Play() {
        if (RequestMission(content, "", 0)) return false;
        for (int frame = 0; frame < 30 * 60; ++frame) {
            runtime.Step(kFrame);
            const ContextControl* hub = ContextControl::Instance();
            const CrewSpawner* crew = hub ? hub->GetCrewSpawner() : nullptr;
            if (crew && !crew->GetSpawnedCrew().empty()) {
                for (int settle = 0; settle < 90; ++settle) runtime.Step(kFrame);
                return true;
            }
        }
        return false;
    }

    engine::LogCapture quiet;  // keeps the game's log lines out of the figures
    engine::AudioLayer audio;
    engine::Runtime runtime;
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::InputSystem input{runtime};
};

// range(0): 1 for the reference, whose lookups walk the scenes from the start on.
void BM_HeadlessMissionFrame(benchmark::State& state) {
    auto mission = std::make_unique<HeadlessMission>();
    if (state.range(0) == 1) mission->runtime.GetServices().Get<engine::SceneWalkLookupReference>();
    if (!mission->Play()) {
        state.SkipWithError("the default test mission never got its crew aboard");
        return;
    }
    const uint64_t scansBefore = mission->runtime.GetSceneScanCount();
    for (auto _ : state) mission->runtime.Step(kFrame);
    state.counters["scans/frame"] = benchmark::Counter(
        static_cast<double>(mission->runtime.GetSceneScanCount() - scansBefore), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_HeadlessMissionFrame)
    ->ArgName("sceneWalkReference")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0);
