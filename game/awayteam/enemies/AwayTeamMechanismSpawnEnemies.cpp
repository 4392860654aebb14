/*
 * Runs a wave as one routine that moves all its pods along a shared clock. Whichever switch signal
 * is selected starts it, and m_spawning blocks a second start until the routine reaches its end.
 * On each frame the routine updates the lights and raises enemies from the pods whose delay has
 * run out.
 */
#include "game/awayteam/enemies/AwayTeamMechanismSpawnEnemies.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/awayteam/enemies/AwayTeamEnemySpawnPod.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismSpawnEnemies);

void AwayTeamMechanismSpawnEnemies::SpawnPodSetup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_pod", m_pod);
    engine::Field(v, "m_numToSpawnFromPod", m_numToSpawnFromPod);
    engine::Field(v, "m_spawnDelay", m_spawnDelay);
}

void AwayTeamMechanismSpawnEnemies::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_doSpawnWhenSwitchedOn", m_doSpawnWhenSwitchedOn);
    engine::Field(v, "m_podSpawns", m_podSpawns);
}

void AwayTeamMechanismSpawnEnemies::StartWave() {
    if (m_spawning) return;
    m_spawning = true;
    StartRoutine(Wave());
}

engine::Routine AwayTeamMechanismSpawnEnemies::Wave() {
    // Flags match m_podSpawns by index and are sized once, so the list must keep its length while
    // a wave runs.
    std::vector<bool> done(m_podSpawns.size(), false);
    size_t doneCount = 0;
    float t = 0.0f;
    co_await engine::NextFrame();
    while (doneCount < m_podSpawns.size()) {
        const float dt = static_cast<float>(engine::Time::DeltaTime());
        for (size_t i = 0; i < m_podSpawns.size(); ++i) {
            const SpawnPodSetup& setup = m_podSpawns[i];
            AwayTeamEnemySpawnPod* pod = setup.m_pod.Get();
            if (done[i]) {
                if (pod) pod->SetSpawnT(0.0f);
                continue;
            }
            // A delay of 0 or less raises its enemies at once rather than never, which would
            // hold the wave open for good.
            const bool due = setup.m_spawnDelay <= 0.0f || t + dt >= setup.m_spawnDelay;
            // The light is set before the spawn, using the time before this frame. With a delay of
            // 1 and frames of 0.25, the fourth pass shows 0.75 and then spawns.
            if (pod) pod->SetSpawnT(setup.m_spawnDelay > 0.0f ? t / setup.m_spawnDelay : 0.0f);
            if (due) {
                // Marked done even if the pod is gone or busy, otherwise the loop would never end.
                done[i] = true;
                ++doneCount;
                if (pod) pod->Spawn(setup.m_numToSpawnFromPod);
            }
        }
        t += dt;
        if (doneCount < m_podSpawns.size()) co_await engine::NextFrame();
    }
    for (const SpawnPodSetup& setup : m_podSpawns)
        if (AwayTeamEnemySpawnPod* pod = setup.m_pod.Get()) pod->SetSpawnT(0.0f);
    m_spawning = false;
}
