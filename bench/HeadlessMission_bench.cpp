// The shipped default test mission run headless, as the mission tests play it: the cost of one
// simulation step once the crew are aboard and seated, with the scene walks per frame beside it
// (services come from the runtime's slots, so none is expected). The reference plays the same
// mission with the slot lookups walking the scenes as they did before the slots. Saves go to a
// scratch folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "MissionHarness.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/SceneSlot.h"

namespace {

constexpr double kFrame = bench::MissionHarness::kFrame;

// range(0): 1 for the reference, whose lookups walk the scenes from the start on.
void BM_HeadlessMissionFrame(benchmark::State& state) {
    auto mission = std::make_unique<bench::MissionHarness>("veltranix-bench-mission");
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
