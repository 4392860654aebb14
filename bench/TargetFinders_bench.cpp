// Target choice in a busy fight: 200 tagged enemy records, 60 fighter finders (each choosing
// every 0.5 to 1.5 s) and 6 player-turret finders (each every fourth frame, by index) over 300
// frames, against a plain loop making the same choices on the same schedule over plain arrays of
// the same positions, same run (BM_TargetChoicePlainLoop); the two check they chose alike.
// The registry's once-a-second clustering of the 200 tagged enemies, against a direct call of
// the clusterer on the same points (BM_ClustererDirect).
// The targets: at most 0.1 ms a frame and 1.3x the plain loop; clustering at most 0.3 ms and 1.2x.
// The finders choose without allocating: the run fails if any choice reaches the heap.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/finders/TargetFinderFighter.h"
#include "game/combat/finders/TargetFinderPlayerTurret.h"
#include "game/combat/targeting/KMeansClusterer.h"
#include "game/combat/targets/TargetManager.h"

namespace {

using engine::Vector3;

constexpr int kEnemies = 200;
constexpr int kFighters = 60;
constexpr int kTurrets = 6;
// Ten simulated seconds at kFrame. A fighter rechooses every 15 to 45 frames, so each one chooses
// several times per iteration, and each turret chooses 75 times.
constexpr int kFrames = 300;
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kSeed = 1234;

// Positions depend on the index alone, so the fight, the plain loop and the direct clusterer call
// get identical points without sharing storage.
Vector3 EnemyAt(int i) {
    const float f = static_cast<float>(i);
    return {std::sin(f * 1.7f) * 900.0f, std::cos(f * 0.3f) * 80.0f, std::cos(f * 2.3f) * 900.0f};
}
Vector3 FighterAt(int i) {
    const float f = static_cast<float>(i);
    return {std::cos(f) * 600.0f, 0.0f, std::sin(f) * 600.0f};
}
Vector3 TurretAt(int i) { return {static_cast<float>(i) * 4.0f - 10.0f, 2.0f, static_cast<float>(i % 2) * 6.0f}; }
// Staggers the first choices over one second so the fighters don't all choose in the same frame:
// fighter 1 starts at 0.137 and fighter 8 at 0.096, since 1.096 wraps.
float StartRefresh(int i) { return std::fmod(static_cast<float>(i) * 0.137f, 1.0f); }

struct Fight {
    engine::Runtime runtime;
    TargetManager* manager = nullptr;
    std::vector<TargetIdentifier*> enemies;
    std::vector<TargetFinderFighter*> fighters;
    std::vector<TargetFinderPlayerTurret*> turrets;

    Fight() {
        manager = runtime.CreateGameObject("Targets")->AddComponent<TargetManager>();
        for (int i = 0; i < kEnemies; ++i) {
            engine::GameObject* o = runtime.CreateGameObject("Enemy");
            o->GetTransform().SetPosition(EnemyAt(i));
            auto* record = o->AddComponent<TargetIdentifier>();
            record->m_requiresTag = false;
            manager->RegisterTarget(record);
            // The order here is the enemy's index in EnemyAt, which IndexOf relies on to make the
            // choices comparable with the plain loop's.
            enemies.push_back(record);
        }
        for (int i = 0; i < kFighters; ++i) {
            engine::GameObject* o = runtime.CreateGameObject("Fighter");
            o->GetTransform().SetPosition(FighterAt(i));
            auto* finder = o->AddComponent<TargetFinderFighter>();
            finder->m_targetTypeToLookFor = TargetIdentifier::TargetType::EnemyTeam;
            fighters.push_back(finder);
        }
        for (int i = 0; i < kTurrets; ++i) {
            engine::GameObject* o = runtime.CreateGameObject("Turret");
            o->GetTransform().SetPosition(TurretAt(i));
            auto* finder = o->AddComponent<TargetFinderPlayerTurret>();
            // Matches the t % 4 test in PlainChoices::Frame; turrets 4 and 5 share the turns of
            // turrets 0 and 1.
            finder->m_index = i % 4;
            // This range and the angles in Setup appear again as literals in
            // PlainChoices::BestScore. Change both together, or the two benchmarks stop choosing
            // alike.
            finder->m_maxVisibilityRange = 1200.0f;
            finder->Setup(120, -120, 60, -60, true, 170, -170, -90, 90);
            turrets.push_back(finder);
        }
    }
    // Puts every finder back to the same start before an iteration. A target kept from the last
    // run would be favoured in the next, and a generator not reseeded would give other refresh
    // times, so the final choices would differ from the plain loop's.
    void Reset() {
        engine::SharedRandom::InitState(kSeed);
        for (int i = 0; i < kFighters; ++i) {
            fighters[i]->Clear();
            fighters[i]->m_t = 0.0f;
            fighters[i]->m_refreshTime = StartRefresh(i);
        }
        for (TargetFinderPlayerTurret* t : turrets) {
            t->Clear();
            t->m_calc = 0;
        }
    }
    // Gives -1 for a null or unregistered target, the value the plain loop uses for no choice.
    int IndexOf(const TargetIdentifier* t) const {
        auto it = std::find(enemies.begin(), enemies.end(), t);
        return it == enemies.end() ? -1 : static_cast<int>(it - enemies.begin());
    }
    // A checksum of the choices at the end, to compare with the plain loop's.
    long Choices() const {
        // The weights differ by finder, so two finders swapping targets changes the sum. Adding 2
        // makes no choice count as 1: fighter 0 on enemy 5 adds 1 * 7, with no target 1 * 1. The
        // sum is therefore never 0. PlainChoices::Choices must keep the same formula.
        long sum = 0;
        for (int i = 0; i < kFighters; ++i) sum += (i + 1) * (IndexOf(fighters[i]->GetBestTarget()) + 2);
        for (int i = 0; i < kTurrets; ++i) sum += (i + 100) * (IndexOf(turrets[i]->GetBestTarget()) + 2);
        return sum;
    }
};

// Built on first use and shared by the benchmarks below, so the set-up is paid once, and state
// left by one run is visible to the next until Reset.
Fight& TheFight() {
    static Fight fight;
    return fight;
}

// The same choices over plain arrays.
struct PlainChoices {
    std::vector<Vector3> enemy;
    std::vector<Vector3> fighter;
    std::array<float, kFighters> refresh{};
    std::array<int, kFighters> fighterChoice{};
    std::array<int, kTurrets> turretChoice{};
    std::array<engine::Matrix4x4, kTurrets> toLocal{};
    std::array<Vector3, kTurrets> turretAt{};
    std::array<int, kTurrets> calc{};

    PlainChoices() {
        for (int i = 0; i < kEnemies; ++i) enemy.push_back(EnemyAt(i));
        for (int i = 0; i < kFighters; ++i) fighter.push_back(FighterAt(i));
        Fight& fight = TheFight();
        for (int i = 0; i < kTurrets; ++i) {
            // Read once, because the turrets stay where the constructor put them.
            toLocal[i] = fight.turrets[i]->GetTransform().GetWorldToLocalMatrix();
            turretAt[i] = TurretAt(i);
        }
    }
    void Reset() {
        engine::SharedRandom::InitState(kSeed);
        for (int i = 0; i < kFighters; ++i) refresh[i] = StartRefresh(i);
        fighterChoice.fill(-1);
        turretChoice.fill(-1);
        calc.fill(0);
    }
    int Nearest(int f) const {
        int best = -1;
        float bestLength = 0.0f;
        for (int e = 0; e < kEnemies; ++e) {
            float length = (enemy[e] - fighter[f]).Magnitude();
            // The target already held counts as 20% nearer, which stops flicker between near
            // equals: held at 500 it counts as 400, so a rival at 410 loses and one at 390 wins.
            // With no choice yet, -1 matches no enemy.
            if (e == fighterChoice[f]) length *= 0.8f;
            if (best < 0 || length < bestLength) {
                best = e;
                bestLength = length;
            }
        }
        return best;
    }
    static float Wrapped(float d) { return d > 180.0f ? d - 360.0f : (d < -180.0f ? d + 360.0f : d); }
    int BestScore(int t) const {
        constexpr float toDeg = 57.29577951308232f;
        int best = -1;
        float bestScore = 0.0f;
        for (int e = 0; e < kEnemies; ++e) {
            const Vector3 delta = enemy[e] - turretAt[t];
            const float u = delta.Magnitude();
            // Out of range is skipped altogether, so a turret with nothing within 1200 returns -1.
            if (!(u < 1200.0f)) continue;
            const Vector3 v = toLocal[t].MultiplyVector(delta);
            const float yaw = Wrapped(std::atan2(v.x, v.z) * toDeg);
            // Pitch is negative for a target above the turret.
            const float pitch = Wrapped(std::atan2(-v.y, std::sqrt(v.x * v.x + v.z * v.z)) * toDeg);
            // The yaw zone straddles the wrap at 180 degrees, directly behind the turret, hence
            // the "or" between its two limits.
            const bool inZone = (yaw >= 170.0f || yaw <= -170.0f) && pitch >= -90.0f && pitch <= 90.0f;
            const bool within = !(yaw > 120.0f || yaw < -120.0f || pitch > 60.0f || pitch < -60.0f);
            // Uses the world z axis, which equals the turret's own forward because the turrets are
            // created without rotation. Targets behind clamp to 0, and the length test avoids
            // dividing by zero.
            const float forward = std::clamp(u > 1e-5f ? delta.z / u : 0.0f, 0.0f, 1.0f);
            float score = (inZone ? 0.0f : 1.0f) + (within ? 2.0f : 0.0f) + 3.5f * forward;
            if (e == turretChoice[t] && u < 750.0f) score += 1.5f;
            // An enemy dead ahead at 100 scores 1 + 2 + 3.5 + 3 = 9.5, or 11 if already held. One
            // under 150 but outside the limits falls through to the next branch and gets 1.5.
            if (u < 150.0f && within && !inZone)
                score += u < 50.0f ? 5.0f : 3.0f;
            else if (u < 500.0f)
                score += within ? 2.0f : 1.5f;
            else if (u < 750.0f)
                score += 1.0f;
            if (best < 0 || score > bestScore) {
                best = e;
                bestScore = score;
            }
        }
        return best;
    }
    void Frame() {
        for (int f = 0; f < kFighters; ++f) {
            // One countdown stands in for the finder's timer and refresh time. Starting at 0.137,
            // it first drops below zero on the fifth frame.
            refresh[f] -= kFrame;
            if (refresh[f] < 0.0f) {
                fighterChoice[f] = Nearest(f);
                // Drawn once per choice in fighter order; another order would hand the seeded
                // values to different fighters and shift all later choices.
                refresh[f] = engine::SharedRandom::Range(0.5f, 1.5f);
            }
        }
        for (int t = 0; t < kTurrets; ++t) {
            // Turret 0 chooses on frames 0, 4, 8 and turret 1 on 1, 5, 9, which spreads the
            // scoring over four frames.
            if (calc[t] == t % 4) turretChoice[t] = BestScore(t);
            calc[t] = (calc[t] + 1) % 4;
        }
    }
    long Choices() const {
        long sum = 0;
        for (int i = 0; i < kFighters; ++i) sum += (i + 1) * (fighterChoice[i] + 2);
        for (int i = 0; i < kTurrets; ++i) sum += (i + 100) * (turretChoice[i] + 2);
        return sum;
    }
};

// Left by BM_TargetFinders for the plain loop to compare with. It stays 0 when that benchmark has
// not run, for instance when filtered out, and the comparison is then skipped.
long s_finderChoices = 0;

void BM_TargetFinders(benchmark::State& state) {
    Fight& fight = TheFight();
    uint64_t allocations = 0;
    for (auto _ : state) {
        fight.Reset();
        // Read after Reset, so only allocations made while ticking are counted.
        const uint64_t before = bench::AllocationCount();
        for (int frame = 0; frame < kFrames; ++frame) {
            for (TargetFinderFighter* f : fight.fighters) f->TickFor(kFrame);
            for (TargetFinderPlayerTurret* t : fight.turrets) t->Tick();
        }
        allocations += bench::AllocationCount() - before;
        benchmark::DoNotOptimize(fight.fighters.front()->GetBestTarget());
    }
    // Every iteration starts from the same Reset, so the last one's choices stand for all.
    s_finderChoices = fight.Choices();
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("a finder allocated while choosing");
    // Inverted rate gives time per frame: an iteration of 6 ms over 300 frames shows as 20
    // microseconds.
    state.counters["per_frame"] =
        benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TargetFinders)->Unit(benchmark::kMillisecond);

void BM_TargetChoicePlainLoop(benchmark::State& state) {
    static PlainChoices plain;
    for (auto _ : state) {
        plain.Reset();
        for (int frame = 0; frame < kFrames; ++frame) plain.Frame();
        benchmark::DoNotOptimize(plain.fighterChoice.data());
    }
    if (s_finderChoices != 0 && plain.Choices() != s_finderChoices) state.SkipWithError("the finders chose otherwise");
    state.counters["per_frame"] =
        benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TargetChoicePlainLoop)->Unit(benchmark::kMillisecond);

void BM_RegistryClustering(benchmark::State& state) {
    Fight& fight = TheFight();
    for (auto _ : state) {
        // The enemies never move, so each call works on the same 200 points as BM_ClustererDirect.
        fight.manager->UpdateTargets(1.01f);  // over a second: it clusters every call
        benchmark::DoNotOptimize(fight.manager->GetEnemyClustering());
    }
}
BENCHMARK(BM_RegistryClustering)->Unit(benchmark::kMillisecond);

void BM_ClustererDirect(benchmark::State& state) {
    std::vector<Vector3> points;
    for (int i = 0; i < kEnemies; ++i) points.push_back(EnemyAt(i));
    // Created outside the loop, so only the clustering itself is timed.
    std::unique_ptr<KMeansClusterer> clusterer = KMeansClusterer::Create();
    std::array<Vector3, 3> centres{};
    std::array<int, 3> counts{};
    for (auto _ : state) {
        clusterer->ClusterPositions(points, centres, counts);
        benchmark::DoNotOptimize(centres);
    }
}
BENCHMARK(BM_ClustererDirect)->Unit(benchmark::kMillisecond);

}  // namespace
