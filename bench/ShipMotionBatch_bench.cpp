// The ships' fixed step: 500 ships (every fifth docked to the ship before it, so the job groups
// them by root) stepped by the motion batch at 1, 4 and 8 workers, against the same motion code in
// a plain loop on the calling thread (BM_ShipMotionSerialLoop), same run. Each step gives every
// ship the same one-step inputs (strafe, RCS move, a blend on every fourth) in both.
// The target: the batch at 8 workers at most 0.4x the plain loop, and at most 0.3 ms a step.
// "allocations" counts the batch's heap allocations a step (0 in steady state).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/jobs/JobSystem.h"
#include "game/flight/motion/ShipMotionBatch.h"
#include "game/flight/motion/testing/ShipMotionSerialLoop.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using Ship = GenericShipMotionController;

constexpr int kShips = 500;
constexpr float kFixedStep = 1.0f / 30.0f;

struct Space {
    engine::Runtime runtime;
    ShipMotionBatch* batch = nullptr;
    std::vector<Ship*> ships;

    Space() {
        runtime.GetTime().deltaTime = kFixedStep;
        batch = runtime.CreateGameObject("ShipMotionBatch")->AddComponent<ShipMotionBatch>();
        runtime.BeginCreationBatch();
        for (int i = 0; i < kShips; ++i) {
            const float f = static_cast<float>(i);
            engine::GameObject* parent = i % 5 == 4 ? &ships.back()->GetGameObject() : nullptr;
            engine::GameObject* o = runtime.CreateGameObject("Ship", nullptr, parent);
            o->GetTransform().SetPositionAndRotation({f * 30.0f, std::sin(f) * 50.0f, f * -7.0f},
                                                     Quaternion::Euler(std::sin(f) * 30.0f, f * 13.0f, 0));
            Ship* ship = o->AddComponent<Ship>();
            ship->m_maxSpeed = 150.0f;
            ship->m_slowdown = 0.05f;
            ship->m_maxRotateVel = 60.0f;
            ship->m_returnToUpSpeed = 10.0f;
            ship->m_rcsMovementMaxSpeed = 10.0f;
            ship->m_rcsMovementAcceleration = 20.0f;
            ships.push_back(ship);
        }
        runtime.EndCreationBatch();
        for (int i = 0; i < kShips; ++i) {
            Ship& ship = *ships[i];
            const float f = static_cast<float>(i);
            ship.GetShipInfo().m_currentVelocity = {std::cos(f) * 40.0f, 0, 80.0f};
            ship.GetShipInfo().m_currentAngularVelocity = Quaternion::AngleAxis(20.0f + f * 0.1f, {0.2f, 1, 0.1f});
            if (i % 5 == 4) ship.EnterParentedMode(ship.GetTransform().GetParent(), {0, 3, -6});
        }
    }

    void Command() {
        for (size_t i = 0; i < ships.size(); ++i) {
            Ship& ship = *ships[i];
            ship.SetStrafeSpeedForFrame(0.2f);
            ship.SetRCSMove({0, 1, 0});
            if (i % 4 == 1)
                ship.SetBlendStateForFrame(*ships[i - 1], 0.5f, 0.5f, {0, 0, 20}, Quaternion::Identity, 1.0f);
        }
    }
};

void BM_ShipMotionSerialLoop(benchmark::State& state) {
    Space space;
    ShipMotionSerialLoop loop;
    for (auto _ : state) {
        state.PauseTiming();
        space.Command();
        state.ResumeTiming();
        loop.Step(space.ships, kFixedStep);
        benchmark::ClobberMemory();
    }
    state.counters["ships"] = kShips;
}
BENCHMARK(BM_ShipMotionSerialLoop)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ShipMotionBatch(benchmark::State& state) {
    Space space;
    engine::JobSystem& jobs = engine::JobSystem::Of(space.runtime);
    jobs.SetWorkerCount(static_cast<int>(state.range(0)));
    state.counters["workers"] = jobs.GetWorkerCount();
    state.counters["ships"] = static_cast<double>(space.batch->GetShips().size());
    space.batch->Tick();  // the arrays and the job's bookkeeping reach their size
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        space.Command();
        state.ResumeTiming();
        const uint64_t before = bench::AllocationCount();
        space.batch->Tick();
        allocations += bench::AllocationCount() - before;
        benchmark::ClobberMemory();
    }
    state.counters["allocations"] = static_cast<double>(allocations) /
                                    static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_ShipMotionBatch)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
