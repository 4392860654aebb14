// The motion batch's shape on the job system: 200 ship records stepped once per fixed step on
// their transforms (a quarter of them drones on carriers, so grouped by root), each record a
// motion-like integration in 1/60 s damping sub-steps with steering, rotate-toward and thrust.
// The target: the transform job at 8 threads at least 3x faster than the plain loop beside it
// (BM_ShipMotionPlainLoop, the same work on the calling thread, same run).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/jobs/JobSystem.h"

namespace {

using engine::Quaternion;
using engine::TransformAccess;
using engine::Vector3;

constexpr int kShips = 200;
constexpr float kFixedStep = 1.0f / 30.0f;
constexpr int kSubSteps = 24;  // several simulated fixed steps' worth of 1/60 s sub-steps per record

struct ShipConstant {
    float maxSpeed;
    float acceleration;
    float turnRate;  // degrees a second
    float damping;   // velocity kept per second
};

struct ShipRecord {
    Vector3 velocity;
    Vector3 angularVelocity;
    Vector3 steerTarget;
    float throttle;
};

struct MotionStep {
    const ShipConstant* constants;
    ShipRecord* records;
    float dt;

    void Execute(size_t i, TransformAccess& t) const {
        const ShipConstant& c = constants[i];
        ShipRecord& r = records[i];
        Vector3 position = t.GetPosition();
        Quaternion rotation = t.GetRotation();
        const float h = dt / 2.0f;
        for (int s = 0; s < kSubSteps; ++s) {
            const Vector3 toTarget = r.steerTarget - position;
            const Quaternion wanted = Quaternion::LookRotation(toTarget);
            const Quaternion turned = Quaternion::RotateTowards(rotation, wanted, c.turnRate * h);
            r.angularVelocity = r.angularVelocity * std::pow(c.damping, h) +
                                Vector3{turned.x - rotation.x, turned.y - rotation.y, turned.z - rotation.z};
            rotation = Quaternion::Slerp(rotation, turned, 0.9f);
            const Vector3 facing = rotation * Vector3::Forward;
            r.velocity = r.velocity * std::pow(c.damping, h) + facing * (c.acceleration * r.throttle * h);
            const float speed = r.velocity.Magnitude();
            if (speed > c.maxSpeed) r.velocity = r.velocity * (c.maxSpeed / speed);
            position = position + r.velocity * h;
        }
        t.SetPositionAndRotation(position, rotation);
        if ((position - r.steerTarget).SqrMagnitude() < 100.0f) r.steerTarget = r.steerTarget * -0.5f;
    }
};

struct Space {
    engine::Runtime runtime;
    std::vector<ShipConstant> constants;
    std::vector<ShipRecord> records;
    std::vector<engine::Transform*> transforms;
    engine::TransformAccessArray slots;

    Space() {
        engine::Transform* carrier = nullptr;
        for (int i = 0; i < kShips; ++i) {
            const float f = static_cast<float>(i);
            // Every fourth ship is a drone on the carrier before it.
            engine::GameObject* parent = (i % 4 == 3 && carrier) ? &carrier->GetGameObject() : nullptr;
            engine::GameObject* ship = runtime.CreateGameObject("Ship", nullptr, parent);
            ship->GetTransform().SetLocalPosition({f * 30.0f, std::sin(f) * 50.0f, f * -7.0f});
            if (!parent) carrier = &ship->GetTransform();
            transforms.push_back(&ship->GetTransform());
            constants.push_back({60.0f + f, 20.0f, 45.0f + f * 0.1f, 0.6f});
            records.push_back({{0, 0, 1}, {}, {std::cos(f) * 2000.0f, 300.0f, std::sin(f) * 2000.0f}, 1.0f});
        }
        slots.SetTransforms(transforms);
    }
};

void BM_ShipMotionPlainLoop(benchmark::State& state) {
    Space space;
    for (auto _ : state) {
        const MotionStep step{space.constants.data(), space.records.data(), kFixedStep};
        for (size_t i = 0; i < space.transforms.size(); ++i) {
            TransformAccess access(space.transforms[i]);
            step.Execute(i, access);
        }
        benchmark::DoNotOptimize(space.records.data());
    }
}
BENCHMARK(BM_ShipMotionPlainLoop)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ShipMotionTransformJob(benchmark::State& state) {
    Space space;
    engine::JobSystem& jobs = engine::JobSystem::Of(space.runtime);
    jobs.SetWorkerCount(static_cast<int>(state.range(0)));
    state.counters["workers"] = jobs.GetWorkerCount();
    for (auto _ : state) {
        const MotionStep step{space.constants.data(), space.records.data(), kFixedStep};
        engine::ScheduleTransformJob(jobs, step, space.slots).Complete();
        benchmark::DoNotOptimize(space.records.data());
    }
}
BENCHMARK(BM_ShipMotionTransformJob)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
