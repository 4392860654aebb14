// The non-player ships' per-step work: 100 fighters, each circling the player ship from its
// playlist (the playlist's state machine, the runner, the orbit behaviour storing its wish, the
// steering layer's avoidance check and its turn and speed requests on the motion model), against
// a plain loop doing the same orbit maths and the same requests on the same motion models
// (BM_NonPlayerShipSteeringPlainLoop), same run. The motion batch's integration, the same for
// both, is left out. The target: at most 1.5x the plain loop, and at most 0.5 ms a step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/combat/npc/testing/NonPlayerShipTestWorld.h"

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using npc_test::kDt;

constexpr int kShips = 100;

struct Fleet {
    npc_test::World world;

    Fleet() {
        for (int i = 0; i < kShips; ++i) {
            const float f = static_cast<float>(i);
            npc_test::Fighter& fighter =
                world.AddFighter({std::cos(f) * (60.0f + f), std::sin(f * 0.7f) * 20.0f, std::sin(f) * (60.0f + f)});
            fighter.playlist->m_playlist = {fighter.orbit};
            fighter.orbit->m_maxTimeToOperate = 1e9f;
            fighter.finder->See(world.playerRecord);
        }
        for (int i = 0; i < 3; ++i) Step();
    }
    void Step() {
        for (const auto& f : world.fighters) {
            f->playlist->TickFor(kDt);
            f->runner->DoUpdate();
            f->movement->TickFor(kDt);
        }
    }
};

void BM_NonPlayerShipFixedTick(benchmark::State& state) {
    Fleet fleet;
    for (auto _ : state) {
        fleet.Step();
        benchmark::ClobberMemory();
    }
    state.counters["ships"] = kShips;
}
BENCHMARK(BM_NonPlayerShipFixedTick)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The orbit wish and its requests written out straight, as one loop over the ships.
void BM_NonPlayerShipSteeringPlainLoop(benchmark::State& state) {
    Fleet fleet;
    std::vector<float> time(kShips, 0.0f);
    const engine::AnimationCurve& curve = fleet.world.fighters.front()->movement->m_orbitSatisfactionCurve;
    for (auto _ : state) {
        const TargetIdentifier& player = *fleet.world.playerRecord;
        for (size_t i = 0; i < fleet.world.fighters.size(); ++i) {
            const npc_test::Fighter& f = *fleet.world.fighters[i];
            const Vector3 target = player.GetPosition();
            const Vector3 orbitVelocity = player.GetVelocity();
            const engine::Transform& own = f.object->GetTransform();
            const Vector3 position = own.GetPosition();
            const Vector3 d = (target - position).Normalized();
            const float dist = (target - position).Magnitude();
            const Vector3 c = Vector3::Cross(d, Vector3::Up);
            const Vector3 t = Vector3{c.x, target.y - position.y, c.z}.Normalized();
            const float s = curve.Evaluate(Mathf::Clamp01((dist - 50.0f) / 100.0f));
            Vector3 direction =
                s < 0.5f ? -d + (t + d) * Mathf::Clamp01(2.0f * s) : t + (d - t) * Mathf::Clamp01(2.0f * (s - 0.5f));
            direction = direction.Normalized();
            const float maxSpeed = f.model->GetMaxSpeed();
            const Vector3 wish = orbitVelocity + direction * (maxSpeed - orbitVelocity.Magnitude());
            const Vector3 heading = wish.Normalized();
            if (heading != Vector3{}) f.model->RotateTowards(Quaternion::LookRotation(heading, own.GetUp()));
            f.model->Accelerate(wish.Magnitude() - f.model->GetVelocity().Magnitude());
            time[i] += kDt;
        }
        benchmark::DoNotOptimize(time.data());
        benchmark::ClobberMemory();
    }
    state.counters["ships"] = kShips;
}
BENCHMARK(BM_NonPlayerShipSteeringPlainLoop)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
