/*
 * Runs one timer against a list of waits, with m_numSpawned as the index into it. The living
 * enemies are counted first; while another whole batch would pass the maximum, the timer is held
 * at zero, so a full wait follows once there is room.
 */
#include "game/awayteam/enemies/AwayTeamSpawnGroupTimerStaticTimings.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/enemies/AwayTeamEnemySpawnPod.h"

VX_REGISTER_COMPONENT(AwayTeamSpawnGroupTimerStaticTimings);

void AwayTeamSpawnGroupTimerStaticTimings::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_pods", m_pods);
    engine::Field(v, "m_spawnTime", m_spawnTime);
    engine::Field(v, "m_batchSize", m_batchSize);
    engine::Field(v, "m_maxEnemies", m_maxEnemies);
}

void AwayTeamSpawnGroupTimerStaticTimings::Tick(float deltaTime) {
    const int alive = CountAlive(m_spawnedEnemies);
    if (alive + m_batchSize > m_maxEnemies || m_spawnTime.empty()) {
        m_timer = 0.0f;
        SetHighlight(0, 0.0f);
        return;
    }
    const size_t last = m_spawnTime.size() - 1;
    const float period = m_spawnTime[std::min(static_cast<size_t>(std::max(m_numSpawned, 0)), last)];
    m_timer += deltaTime;
    if (m_timer > period) {
        // The index counts batches, not enemies, and moves on only when Spawn reports fewer left
        // than were asked for; otherwise the same wait runs again.
        if (Spawn(m_batchSize, &m_spawnedEnemies) < m_batchSize) ++m_numSpawned;
        m_timer = 0.0f;
    } else {
        SetHighlight(m_batchSize, period > 0.0f ? std::clamp(m_timer / period, 0.0f, 1.0f) : 1.0f);
    }
}

void AwayTeamSpawnGroupTimerStaticTimings::OnSpawnerDisabled() {
    SetHighlight(0, 1.0f);
    for (const auto& handle : m_pods)
        if (AwayTeamEnemySpawnPod* pod = handle.Get()) pod->ShutdownAnimator();
}
