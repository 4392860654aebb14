// The engine's frame loop against the plain loop it has to keep up with: one frame (Step) of a
// scene of idle components beside a loop calling one empty virtual on as many objects, the same
// frame with a crowd of inactive components added, and a frame of idle sprites that override no
// per-frame call. Game time stands still (time scale 0) so no fixed step runs: what is left is
// the frame's own dispatch.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "FrameLoopReference.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

constexpr int kActive = 3000;
constexpr int kInactive = 18000;

void BM_PlainEmptyVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<bench::PlainTicked>> owned;
    std::vector<bench::PlainTicked*> objects;
    for (int i = 0; i < kActive; ++i) {
        owned.push_back(bench::MakePlainTicked());
        objects.push_back(owned.back().get());
    }
    for (auto _ : state) {
        bench::PlainUpdateLoop(objects);
        benchmark::ClobberMemory();
    }
}

// The reference closest to the frame: the same 3000 idle components, built the same way, their
// Update called by a plain loop.
void BM_PlainLoopOverTheSameComponents(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.CreateScene("Bench");
    std::vector<engine::Component*> components;
    for (int i = 0; i < kActive; ++i) {
        engine::GameObject* object = runtime.CreateGameObject("idle", scene);
        bench::AddIdleUpdater(*object);
        components.push_back(object->GetComponents().back().get());
    }
    for (auto _ : state) {
        bench::PlainComponentLoop(components);
        benchmark::ClobberMemory();
    }
}

// range(0): inactive components beside the 3000 active ones; range(1): 1 when the active ones
// override Update, 0 for idle sprites.
void BM_FrameOfIdleComponents(benchmark::State& state) {
    engine::Runtime runtime;
    runtime.GetTime().timeScale = 0.0;
    engine::Scene* scene = runtime.CreateScene("Bench");
    const bool updaters = state.range(1) != 0;
    for (int i = 0; i < kActive; ++i) {
        engine::GameObject* object = runtime.CreateGameObject("idle", scene);
        if (updaters)
            bench::AddIdleUpdater(*object);
        else
            bench::AddIdleSprite(*object);
    }
    // Inactive ones sit under a few switched-off parents, as hidden screens do.
    for (int group = 0; group < 6 && state.range(0) > 0; ++group) {
        engine::GameObject* parent = runtime.CreateGameObject("hidden", scene);
        for (int i = 0; i < state.range(0) / 6; ++i) {
            engine::GameObject* object = runtime.CreateGameObject("inactive", scene, parent);
            bench::AddIdleUpdater(*object);
        }
        parent->SetActive(false);
    }
    runtime.Step(1.0 / 60.0);  // every Start runs here
    for (auto _ : state) {
        runtime.Step(1.0 / 60.0);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_PlainEmptyVirtualLoop);
BENCHMARK(BM_PlainLoopOverTheSameComponents);
BENCHMARK(BM_FrameOfIdleComponents)
    ->ArgNames({"inactive", "updaters"})
    ->Args({0, 1})
    ->Args({kInactive, 1})
    ->Args({0, 0})
    ->Args({kInactive, 0});
