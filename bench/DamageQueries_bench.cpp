// Shots and splashes of a busy fight: 1,000 damaging rays and 100 splashes among 300 receivers,
// through the damage utilities (ring of hit buffers, one collider buffer), against the same
// choices made from the allocating all-hits queries (same run). The target: no allocation per
// query in steady state, and no slower than the reference.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/frame/core/DamageReceiver.h"

namespace {

constexpr int kReceivers = 300;
constexpr int kRays = 1000;
constexpr int kSplashes = 100;

// A small repeatable number source. The fixed seed gives every Fight the same sequence, so both
// benchmarks build identical receivers, rays and splash centres. Range drops the low 8 bits, the
// weakest ones in a generator that wraps at 32 bits, and divides the remaining 24 by 2^24: a state
// of 0x80000000 gives 0.5, so Range(-200, 200) returns 0.
struct Lcg {
    uint32_t state = 57u;
    float Range(float a, float b) {
        state = state * 1664525u + 1013904223u;
        return a + (b - a) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

// Only adds up what it is dealt. It keeps no health that could run out, so repeated iterations do
// not wear the receivers down.
class CountingReceiver : public DamageReceiver {
public:
    void DoDirectDamage(const DamageHitInfo&, const DamageInformation& info) override { taken += info.m_maxDamage; }
    void DoPassThroughDamage(const DamageInformation&, float amount) override { taken += amount; }
    float taken = 0.0f;
};

struct Fight {
    engine::Runtime runtime;
    DamageUtils* utils = nullptr;
    std::vector<engine::Vector3> from, direction, centres;
    DamageInformation shot, blast;

    Fight() {
        utils = runtime.CreateGameObject("DamageUtils")->AddComponent<DamageUtils>();
        Lcg rng;
        for (int i = 0; i < kReceivers; ++i) {
            engine::GameObject* o = runtime.CreateGameObject("Ship");
            // Braced initialisers are evaluated left to right, so the draws reach x, y and z in a
            // fixed order. Adding or reordering a draw shifts every later value.
            o->GetTransform().SetPosition({rng.Range(-200, 200), rng.Range(-30, 30), rng.Range(-200, 200)});
            o->AddComponent<engine::BoxCollider>()->SetSize({rng.Range(2, 10), rng.Range(1, 4), rng.Range(2, 10)});
            // Indexes 0, 5, 10 and so on go without, which leaves 240 of the 300 boxes with a
            // receiver.
            if (i % 5 != 0) o->AddComponent<CountingReceiver>();  // some debris has no receiver
        }
        // No frame is stepped here, so the new positions are handed to physics explicitly before
        // the first query.
        engine::Physics::SyncTransforms();
        for (int i = 0; i < kRays; ++i) {
            from.push_back({rng.Range(-200, 200), rng.Range(-30, 30), rng.Range(-200, 200)});
            direction.push_back(
                engine::Vector3{rng.Range(-1, 1), rng.Range(-0.2f, 0.2f), rng.Range(-1, 1)}.Normalized());
        }
        for (int i = 0; i < kSplashes; ++i) centres.push_back({rng.Range(-200, 200), 0, rng.Range(-200, 200)});
        shot.m_maxDamage = 5.0f;
        blast.m_maxDamage = 20.0f;
        blast.m_minDamage = 2.0f;
        blast.m_splashSize = 25.0f;
    }
};

// Averages the count over the iterations. One iteration is 1,000 rays plus 100 splashes, so a
// single allocation in every ray would show as 1000.
void Report(benchmark::State& state, uint64_t allocations) {
    state.counters["allocs_per_iteration"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_DamageQueriesThroughDamageUtils(benchmark::State& state) {
    Fight fight;
    engine::Vector3 at;
    // Fires every ray once, untimed, before the counter is read, so that whatever the ray path
    // allocates on first use stays out of the steady-state figure.
    for (int i = 0; i < kRays; ++i)
        fight.utils->DoRaycastDamageExternal(fight.from[i], fight.direction[i], 150.0f, fight.shot, at);
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kRays; ++i)
            benchmark::DoNotOptimize(
                fight.utils->DoRaycastDamageExternal(fight.from[i], fight.direction[i], 150.0f, fight.shot, at));
        for (const engine::Vector3& c : fight.centres)
            fight.utils->DoSphereDamageSecondary(c, fight.blast, 1.0f, nullptr);
    }
    Report(state, bench::AllocationCount() - before);
}
BENCHMARK(BM_DamageQueriesThroughDamageUtils)->Unit(benchmark::kMillisecond);

// The reference: the same nearest-accepting choice and splash from the all-hits queries.
void BM_DamageQueriesAllocatingReference(benchmark::State& state) {
    Fight fight;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kRays; ++i) {
            DamageReceiver* best = nullptr;
            // Starting at the largest float lets the first accepting hit win, whatever its
            // distance.
            float nearest = std::numeric_limits<float>::max();
            for (const engine::RaycastHit& hit :
                 engine::Physics::RaycastAll(engine::Ray(fight.from[i], fight.direction[i]), 150.0f)) {
                DamageReceiver* r = hit.GetCollider() ? DamageReceiver::On(*hit.GetCollider()) : nullptr;
                // Compares distances instead of relying on the order of the hits. With a box
                // lacking a receiver at 40 and accepting ones at 90 and 60, the first is skipped,
                // 90 is taken and then 60 replaces it.
                if (r && r->AcceptsDamage() && hit.distance < nearest) {
                    nearest = hit.distance;
                    best = r;
                }
            }
            // A ray that met no accepting receiver deals nothing. The empty hit information is
            // enough because CountingReceiver ignores it.
            if (best) best->DoDirectDamage({}, fight.shot);
        }
        for (const engine::Vector3& c : fight.centres)
            DamageSphere::DoSphereDamageSecondary(c, fight.blast, 1.0f, nullptr, ~0);
    }
    Report(state, bench::AllocationCount() - before);
}
BENCHMARK(BM_DamageQueriesAllocatingReference)->Unit(benchmark::kMillisecond);

}  // namespace
