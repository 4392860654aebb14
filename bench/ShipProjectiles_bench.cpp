// The projectile batch in a fight: 2,000 live shots of the shipped starting cannon (its pooled
// template) flying through the shipped target area of the first mission among 60 ships' hulls,
// one fixed step per iteration (every shot's move and its ray, cast in batches of 128 on the job
// workers, hits damaging through the hull receivers). The same run's reference is a plain loop
// over plain arrays of the same shots: the same moves, the same rays through the same batched
// raycasts, the same hit test. Every 64 steps (untimed) all shots are fired afresh.
// The targets: at most 0.5 ms a fixed step, and at most 1.3x the plain loop.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/jobs/JobSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastCommand.h"
#include "game/combat/DamageableStandard.h"
#include "game/combat/weapons/ShipProjectile.h"
#include "game/combat/weapons/ShipProjectileBatch.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/pools/PoolManager.h"

namespace {

using engine::Vector3;

constexpr int kShots = 2000;
constexpr int kHulls = 60;
constexpr int kRefire = 64;
constexpr double kStep = 0.02;

struct Lcg {
    uint32_t state = 58u;
    float Range(float a, float b) {
        state = state * 1664525u + 1013904223u;
        return a + (b - a) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

struct ShotStart {
    Vector3 from;
    Vector3 direction;
};

struct Fight {
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    PoolManager* pools = nullptr;
    ShipProjectileBatch* batch = nullptr;
    const WeaponDefinition* cannon = nullptr;
    std::vector<ShotStart> starts;
    std::vector<ShipProjectile*> live;

    Fight() {
        runtime.SetContent(&content);
        engine::Time::SetFixedDeltaTime(kStep);
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        pools = runtime.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        batch = runtime.CreateGameObject("ShipProjectileBatch")->AddComponent<ShipProjectileBatch>();
        if (auto* area = content.Load<engine::Template>("templates/space/areas/TarnCrossing.json")) {
            engine::GameObject* o = content.Instantiate(*area);
            o->SetActive(true);
        }
        Lcg rng;
        for (int i = 0; i < kHulls; ++i) {
            engine::GameObject* hull = runtime.CreateGameObject("Hull");
            hull->GetTransform().SetPosition({rng.Range(-400, 400), rng.Range(-40, 40), rng.Range(-400, 400)});
            hull->AddComponent<engine::BoxCollider>()->SetSize({8, 4, 10});
            hull->AddComponent<DamageableStandard>();
        }
        engine::Physics::SyncTransforms();
        cannon = content.Load<WeaponDefinition>("weapons/PlayerStartingCannon.json");
        for (int i = 0; i < kShots; ++i)
            starts.push_back({{rng.Range(-500, 500), rng.Range(-50, 50), rng.Range(-500, 500)},
                              Vector3{rng.Range(-1, 1), rng.Range(-0.1f, 0.1f), rng.Range(-1, 1)}.Normalized()});
        runtime.Step(kStep);  // the step's delta time is the fixed one from here on
    }

    void FireAll() {
        for (ShipProjectile* shot : live)
            if (shot->GetGameObject().IsActiveInHierarchy()) pools->ReturnToPool(&shot->GetGameObject());
        live.clear();
        for (const ShotStart& s : starts) {
            engine::GameObject* o =
                pools->GetFromPoolNoReparent(cannon->GetProjectile(), cannon->GetProjectileObjectId());
            o->GetTransform().SetParent(nullptr, true);  // as fired with no mission area: the scene root
            auto* shot = o->GetComponent<ShipProjectile>();
            shot->SetUp(*cannon, s.from, s.direction, {}, 1.0f, DamageTeam::PlayerSource, nullptr, 1.0f, nullptr, 0.0f);
            live.push_back(shot);
        }
    }
};

void BM_ShipProjectileBatchStep(benchmark::State& state) {
    Fight fight;
    if (!fight.cannon) {
        state.SkipWithError("no shipped cannon");
        return;
    }
    fight.FireAll();
    int steps = 0;
    for (auto _ : state) {
        fight.batch->Tick();
        if (++steps % kRefire == 0) {
            state.PauseTiming();
            fight.FireAll();
            state.ResumeTiming();
        }
    }
    state.counters["live"] = fight.batch->GetActiveCount();
}
BENCHMARK(BM_ShipProjectileBatchStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The reference: the same shots as plain arrays, the same rays through the same batched raycasts.
void BM_ShipProjectilesPlainLoop(benchmark::State& state) {
    Fight fight;
    if (!fight.cannon) {
        state.SkipWithError("no shipped cannon");
        return;
    }
    const float speed = fight.cannon->GetMovementSpeed();
    const float lifetime = 1000.0f / speed;
    const int32_t mask = DamageLayers::Get().ForTeam(DamageTeam::PlayerSource);
    std::vector<Vector3> position(kShots), direction(kShots);
    std::vector<float> age(kShots);
    std::vector<uint8_t> alive(kShots);
    std::vector<int> order;
    auto refire = [&] {
        for (int i = 0; i < kShots; ++i) {
            position[i] = fight.starts[i].from;
            direction[i] = fight.starts[i].direction;
            age[i] = 0.0f;
            alive[i] = 1;
        }
    };
    refire();
    std::array<engine::RaycastCommand, ShipProjectileBatch::m_maxProjectiles> commands{};
    std::array<engine::RaycastHit, ShipProjectileBatch::m_maxProjectiles> results{};
    std::array<Vector3, ShipProjectileBatch::m_maxProjectiles> moves{};
    engine::JobSystem& jobs = engine::JobSystem::Of(fight.runtime);
    int steps = 0;
    for (auto _ : state) {
        const float dt = static_cast<float>(engine::Time::DeltaTime());
        order.clear();
        for (int i = 0; i < kShots; ++i)
            if (alive[i]) order.push_back(i);
        for (size_t start = 0; start < order.size(); start += ShipProjectileBatch::m_maxProjectiles) {
            const size_t size = std::min<size_t>(ShipProjectileBatch::m_maxProjectiles, order.size() - start);
            for (size_t c = 0; c < size; ++c) {
                const int i = order[start + c];
                moves[c] = direction[i] * (dt * speed);
                commands[c] = {position[i] - moves[c] * 0.75f, direction[i], 1.75f * moves[c].Magnitude(), mask};
            }
            for (size_t c = size; c < commands.size(); ++c) commands[c].distance = 0.0f;
            engine::RaycastCommand::ScheduleBatch(jobs, commands, results, ShipProjectileBatch::c_commandsPerJob)
                .Complete();
            for (size_t c = 0; c < size; ++c) {
                const int i = order[start + c];
                const engine::Collider* collider = results[c].GetCollider();
                DamageReceiver* receiver = collider ? DamageReceiver::On(*collider) : nullptr;
                if (receiver && receiver->AcceptsDamage()) {
                    alive[i] = 0;
                    continue;
                }
                position[i] = position[i] + moves[c];
                age[i] += dt;
                if (age[i] > lifetime) alive[i] = 0;
            }
        }
        if (++steps % kRefire == 0) {
            state.PauseTiming();
            refire();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(position.data());
}
BENCHMARK(BM_ShipProjectilesPlainLoop)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
