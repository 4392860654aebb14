// An asteroid belt of 40,000 records (2,000 squares of 20) with the player ship among them:
// - BM_AsteroidBeltSetUp: the one-time set-up. Target: at most 50 ms.
// - BM_AsteroidBeltFrame/4: one frame's streaming of physics asteroids (the ship drifts through the
//   belt), both jobs, the copies back and the batching into draws, on four workers. Target: at most
//   1 ms a frame.
// - BM_AsteroidBeltJobs/1 against BM_AsteroidBeltPlainLoop: the two jobs on one worker against a
//   plain loop running the same job bodies over the same arrays, same run. Target: at most 1.3x.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/jobs/JobSystem.h"
#include "engine/math/SharedRandom.h"
#include "engine/model/Model.h"
#include "game/combat/asteroids/AsteroidBeltArea.h"
#include "game/combat/asteroids/AsteroidBeltGrid.h"
#include "game/combat/asteroids/AsteroidBeltJobs.h"
#include "game/combat/asteroids/AsteroidBeltTypeData.h"
#include "game/frame/pools/PoolManager.h"

namespace {

using engine::Vector3;

// The scene shared by the benchmarks. The content library is declared before the runtime because
// members are destroyed in reverse order, so it is still alive while the runtime shuts down.
struct Belt {
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};  // pools copy through it
    engine::Runtime runtime;
    engine::Model meshes[3];
    AsteroidBeltTypeData type;
    AsteroidBeltArea* area = nullptr;

    Belt() {
        // A fixed seed gives every run the same random sequence, so timings compare like with
        // like.
        engine::SharedRandom::InitState(40000);
        runtime.SetContent(&content);
        runtime.CreateScene("InGameMission");
        runtime.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        type.m_asteroidMeshes = {&meshes[0], &meshes[1], &meshes[2]};
        type.m_asteroidLodType = {{{0, 1, 2}, 6.0f, 5.0f, true}, {{0, 1, 2}, 10.0f, 9.0f, false}};
        type.m_maxDensity = 20;
        type.m_asteroidsPerGridThresholdAntagonisticMin = 10;
        engine::GameObject* rock = runtime.CreateGameObject("AsteroidPhysics");
        // Switched off before it becomes the pool's template, so the template itself is not an
        // active rock in the scene.
        rock->SetActive(false);
        type.m_asteroidPhysicsPrefab = PoolTemplate(rock);
        // 20 x 10 x 10 squares at full density: 40,000 asteroids.
        area = runtime.CreateGameObject("BeltArea")->AddComponent<AsteroidBeltArea>();
        area->GetTransform().SetPosition({-75.0f, -75.0f, -75.0f});
        area->m_extents = {1500.0f, 750.0f, 750.0f};
        area->m_density = 1.0f;
    }

    // The grid is disabled and the benchmarks never step the runtime, so its work is driven by
    // their direct calls. It points at this Belt's type data and area, so the Belt must outlive
    // it.
    AsteroidBeltGrid* Grid() {
        auto* grid = runtime.CreateGameObject("Belt")->AddComponent<AsteroidBeltGrid>();
        grid->SetEnabled(false);
        grid->m_asteroidBeltTypeData = &type;
        grid->m_beltAreas.emplace_back(area);
        return grid;
    }

    // The view depends on the frame number alone, so a run can be repeated exactly. The ship goes
    // from x = -600 at frame 0 to 595 at frame 239 and jumps back to -600 at frame 240, while the
    // time keeps rising.
    static AsteroidBeltGrid::FrameView View(int frame) {
        AsteroidBeltGrid::FrameView view;
        view.hasShip = true;
        // Drifting along x at 150 units a second: a new row of squares every 30 frames.
        view.shipPosition = {-600.0f + 5.0f * static_cast<float>(frame % 240), 0.0f, 0.0f};
        view.shipState = CurrentShipState::NormalFlight;
        view.cameraPosition = view.shipPosition + Vector3{0, 40, -120};
        view.cameraDirection = Vector3{0, -0.3f, 1}.Normalized();
        view.time = static_cast<float>(frame) / 30.0f;
        view.deltaTime = 1.0f / 30.0f;
        return view;
    }
};

// Creating and destroying the grid happen with the clock paused, which leaves SpawnAsteroids as
// the timed work. Each grid is destroyed before the next is made, so belts do not pile up in the
// runtime. The size check stops a belt of the wrong size from passing as a valid timing.
void BM_AsteroidBeltSetUp(benchmark::State& state) {
    Belt belt;
    for (auto _ : state) {
        state.PauseTiming();
        AsteroidBeltGrid* grid = belt.Grid();
        state.ResumeTiming();
        grid->SpawnAsteroids();
        benchmark::DoNotOptimize(grid->GetAsteroids().data());
        state.PauseTiming();
        if (grid->GetAsteroids().size() != 40000) state.SkipWithError("the belt should hold 40,000 asteroids");
        belt.runtime.DestroyImmediate(&grid->GetGameObject());
        state.ResumeTiming();
    }
    state.SetLabel("40000 asteroids");
}
BENCHMARK(BM_AsteroidBeltSetUp)->Unit(benchmark::kMillisecond);

// Spawning and the first 60 frames lie outside the timed loop. Measuring therefore starts at frame
// 60, with the ship at x = -300, and growth of the pool during the warm-up is not charged to a
// frame.
void BM_AsteroidBeltFrame(benchmark::State& state) {
    Belt belt;
    engine::JobSystem::Of(belt.runtime).SetWorkerCount(static_cast<int>(state.range(0)));
    AsteroidBeltGrid* grid = belt.Grid();
    grid->SpawnAsteroids();
    int frame = 0;
    for (int i = 0; i < 60; ++i) grid->UpdateAsteroids(Belt::View(frame++));  // the pool filled
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        grid->UpdateAsteroids(Belt::View(frame++));
        // The counter covers the whole process, so allocations made on worker threads during the
        // update are included.
        allocations += bench::AllocationCount() - before;
        benchmark::DoNotOptimize(grid->GetBatchCount(0));
    }
    // This is the number after the last frame, not an average; the allocations beside it are a
    // mean per frame.
    state.counters["physics"] = grid->GetPhysicsAsteroidCount();
    state.counters["allocations"] = static_cast<double>(allocations) /
                                    static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_AsteroidBeltFrame)->Arg(4)->Unit(benchmark::kMicrosecond);

// The job arrays as the belt holds them: a transform slot for every spinning asteroid.
struct JobArrays {
    std::vector<ActiveAsteroid> asteroids;
    std::vector<engine::Matrix4x4> matrices;
    std::vector<AsteroidBeltGridSquare> squares;
    // Sized from the asteroids member, not from the grid, so asteroids must stay declared before
    // it.
    std::vector<int32_t> lods;
    engine::TransformAccessArray transforms;
    std::vector<uint32_t> slotAsteroids;

    explicit JobArrays(const AsteroidBeltGrid& grid)
        : asteroids(grid.GetAsteroids()),
          matrices(grid.GetMatrices()),
          squares(grid.GetSquares()),
          lods(asteroids.size(), 0) {
        for (size_t i = 0; i < asteroids.size(); ++i)
            if (asteroids[i].m_ambientRotation > 0.0f) {
                // The two lists grow together, so slot k belongs to asteroid slotAsteroids[k]: if
                // only asteroids 0 and 2 of three spin, the slots map to {0, 2}. Every slot refers
                // to the grid's own transform, so no physics objects have to be spawned.
                transforms.Add(&grid.GetTransform());
                slotAsteroids.push_back(static_cast<uint32_t>(i));
            }
    }
    // Both jobs hold raw pointers into these vectors, so the arrays must stay alive and must not
    // be resized until the jobs have finished.
    CopyToAsteroidJob Copy(float time) {
        return {asteroids.data(), matrices.data(), squares.data(), time, slotAsteroids.data()};
    }
    GetLodJob Lod(const AsteroidBeltGrid::FrameView& view) {
        GetLodJob job;
        job.m_asteroidTargetLod = lods.data();
        job.m_asteroids = asteroids.data();
        job.m_cameraPosition = view.cameraPosition;
        job.m_cameraDirection = view.cameraDirection;
        return job;
    }
};

// Runs the two jobs through the scheduler on private copies of the belt's data, without the
// streaming and batching that UpdateAsteroids brings.
void BM_AsteroidBeltJobs(benchmark::State& state) {
    Belt belt;
    engine::JobSystem& jobs = engine::JobSystem::Of(belt.runtime);
    jobs.SetWorkerCount(static_cast<int>(state.range(0)));
    AsteroidBeltGrid* grid = belt.Grid();
    grid->SpawnAsteroids();
    JobArrays arrays(*grid);
    int frame = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        const AsteroidBeltGrid::FrameView view = Belt::View(frame++);
        const uint64_t before = bench::AllocationCount();
        engine::JobHandle copied = engine::ScheduleTransformJob(jobs, arrays.Copy(view.time), arrays.transforms);
        // The LOD job takes the copy as its dependency, so it starts after the copy has ended, and
        // completing it waits for both.
        engine::ScheduleParallelFor(jobs, arrays.Lod(view), arrays.asteroids.size(), AsteroidBeltGrid::c_lodJobBatch,
                                    copied)
            .Complete();
        // Lets go of the finished copy's handle inside the counted stretch, so any cost of
        // releasing it belongs to this frame.
        copied = {};
        // View(frame++) has already raised the number, so the first pass sees 1 and is left out.
        // The average below divides by one less than the iterations to match: 1,000 passes give
        // 999 counted frames. Its floor of 2 keeps the divisor at 1 or more.
        if (frame > 1) allocations += bench::AllocationCount() - before;  // the first grows the bookkeeping
        benchmark::ClobberMemory();
    }
    state.counters["allocations"] = static_cast<double>(allocations) /
                                    static_cast<double>(std::max<benchmark::IterationCount>(2, state.iterations()) - 1);
}
BENCHMARK(BM_AsteroidBeltJobs)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// Keeps the order of the scheduled version, all copies and then all LODs, but calls Execute
// directly on this thread. The gap to the one-worker run is thus the price of scheduling.
void BM_AsteroidBeltPlainLoop(benchmark::State& state) {
    Belt belt;
    AsteroidBeltGrid* grid = belt.Grid();
    grid->SpawnAsteroids();
    JobArrays arrays(*grid);
    int frame = 0;
    for (auto _ : state) {
        const AsteroidBeltGrid::FrameView view = Belt::View(frame++);
        const CopyToAsteroidJob copy = arrays.Copy(view.time);
        // Here i is a transform slot, which the job maps to an asteroid through slotAsteroids; in
        // the LOD loop below it is the asteroid's own index.
        for (size_t i = 0; i < arrays.transforms.GetLength(); ++i) {
            engine::TransformAccess access(arrays.transforms.Get(i));
            copy.Execute(i, access);
        }
        const GetLodJob lod = arrays.Lod(view);
        for (size_t i = 0; i < arrays.asteroids.size(); ++i) lod.Execute(i);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AsteroidBeltPlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
