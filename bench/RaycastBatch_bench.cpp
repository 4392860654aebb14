// The projectile batch's shape: 2,000 rays (shots of up to 300 units) among 400 colliders (boxes,
// spheres and mesh panels on three layers) cast as batches of 128 commands on the job system,
// against the same rays cast one by one in a plain loop on the calling thread (same run).
// The targets: on 4 workers at most half the loop's time, on 1 worker at most 1.2x of it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/jobs/JobSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastCommand.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::RaycastCommand;
using engine::RaycastHit;
using engine::Vector3;

constexpr int kColliders = 400;
constexpr int kRays = 2000;
constexpr size_t kPerJob = 128;

// A small generator with a fixed start, so every Battlefield has the same colliders and rays and
// the benchmarks can be compared. Changing the number or order of draws changes the whole scene
// after that point.
struct Lcg {
    uint32_t state = 2024u;
    float Range(float a, float b) {
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the fraction is at
        // least 0 and below 1. A fraction of 0.5 in Range(50, 300) gives 175.
        return a + (b - a) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

struct Battlefield {
    engine::Runtime runtime;
    std::vector<RaycastCommand> commands;
    std::vector<RaycastHit> results;

    Battlefield() {
        Lcg rng;
        for (int i = 0; i < kColliders; ++i) {
            engine::GameObject* o = runtime.CreateGameObject("Body");
            // Layers repeat every 3 bodies and shapes every 4, so each shape occurs on each layer
            // within any 12 bodies. Overall there are 100 spheres, 100 mesh panels and 200 boxes.
            o->SetLayer(i % 3 == 0 ? 0 : (i % 3 == 1 ? 8 : 9));
            o->GetTransform().SetPosition({rng.Range(-400, 400), rng.Range(-60, 60), rng.Range(-400, 400)});
            switch (i % 4) {
                case 0:
                    o->AddComponent<engine::SphereCollider>()->SetRadius(rng.Range(2, 12));
                    break;
                case 1:
                    // Both triangles of the 16 x 16 panel are listed again with reversed winding,
                    // so it has a front face towards either side.
                    o->AddComponent<engine::MeshCollider>()->SetMesh({{-8, -8, 0}, {-8, 8, 0}, {8, 8, 0}, {8, -8, 0}},
                                                                     {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2}, {});
                    break;
                default:
                    o->AddComponent<engine::BoxCollider>()->SetSize(
                        {rng.Range(2, 20), rng.Range(2, 20), rng.Range(2, 20)});
                    break;
            }
        }
        // No physics step runs in these benchmarks, so the placed transforms are synchronised
        // here, before the first ray.
        engine::Physics::SyncTransforms();
        // In turn: all layers, layers 8 and 9, and layer 0 alone. About a third of the rays use
        // each mask.
        const int32_t masks[] = {-1, (1 << 8) | (1 << 9), 1 << 0};
        for (int i = 0; i < kRays; ++i) {
            RaycastCommand c;
            c.from = {rng.Range(-400, 400), rng.Range(-60, 60), rng.Range(-400, 400)};
            // The small vertical range keeps shots nearly level in a field that is 800 wide but
            // only 120 high. Normalising makes the distance below a length in world units.
            c.direction = Vector3{rng.Range(-1, 1), rng.Range(-0.2f, 0.2f), rng.Range(-1, 1)}.Normalized();
            c.distance = rng.Range(50, 300);
            c.layerMask = masks[i % 3];
            commands.push_back(c);
        }
        // Result i belongs to command i in both benchmarks, so the two lists must have the same
        // length.
        results.resize(commands.size());
    }
};

void BM_RaycastsOneByOnePlainLoop(benchmark::State& state) {
    Battlefield field;
    engine::PhysicsWorld& world = *engine::PhysicsWorld::TryGet();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (size_t i = 0; i < field.commands.size(); ++i) {
            const RaycastCommand& c = field.commands[i];
            hits += world.Raycast(engine::Ray(c.from, c.direction), field.results[i], c.distance, c.layerMask);
        }
        benchmark::DoNotOptimize(field.results.data());
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_RaycastsOneByOnePlainLoop)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RaycastBatches(benchmark::State& state) {
    Battlefield field;
    engine::JobSystem& jobs = engine::JobSystem::Of(field.runtime);
    // The benchmark argument, 1 or 4, sets the workers. The counter then shows the number the job
    // system reports, not the one asked for.
    jobs.SetWorkerCount(static_cast<int>(state.range(0)));
    state.counters["workers"] = jobs.GetWorkerCount();
    for (auto _ : state) {
        // Complete waits for the batches, so each iteration times scheduling and casting together.
        // 2,000 rays in batches of 128 make 15 full ones and a last one of 80.
        RaycastCommand::ScheduleBatch(jobs, field.commands, field.results, kPerJob).Complete();
        benchmark::DoNotOptimize(field.results.data());
    }
    // Counted after timing, from the last pass. It should equal the plain loop's hits, since the
    // scene and the rays are the same.
    int hits = 0;
    for (const RaycastHit& h : field.results) hits += h.GetCollider() != nullptr;
    state.counters["hits"] = hits;
}
// Wall-clock time is needed because the calling thread's CPU time would leave out what the workers
// do. The plain loop uses it as well, so the figures compare directly.
BENCHMARK(BM_RaycastBatches)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
