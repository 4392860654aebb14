/*
 * Counts the living enemies each tick and picks one of three states: full, topping up to the
 * minimum, or adding the minimum batch. Start primes the inherited timer, Tick fills it, and a
 * spawn restarts it and hands m_spawnedEnemies to Spawn for the next count.
 */
#include "game/awayteam/enemies/AwayTeamSpawnGroupTimer.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/enemies/AwayTeamEnemySpawnPod.h"

VX_REGISTER_COMPONENT(AwayTeamSpawnGroupTimer);

void AwayTeamSpawnGroupTimer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_pods", m_pods);
    engine::Field(v, "m_timeToSpawnUnderMin", m_timeToSpawnUnderMin);
    engine::Field(v, "m_timeToSpawnOverMin", m_timeToSpawnOverMin);
    engine::Field(v, "m_minBatchSize", m_minBatchSize);
    engine::Field(v, "m_minEnemies", m_minEnemies);
    engine::Field(v, "m_maxEnemies", m_maxEnemies);
    engine::Field(v, "m_spawnOnStart", m_spawnOnStart);
}

void AwayTeamSpawnGroupTimer::Start() {
    if (m_spawnOnStart) m_timer = m_timeToSpawnUnderMin;
}

void AwayTeamSpawnGroupTimer::Tick(float deltaTime) {
    const int alive = CountAlive(m_spawnedEnemies);
    if (alive + m_minBatchSize > m_maxEnemies) {
        m_timer = 0.0f;
        SetHighlight(0, 0.0f);
        return;
    }
    // With the defaults, none alive gives a batch of 3 after 10 * 3 = 30 s; three alive gives 2
    // after 12.5 * 2 = 25 s.
    const bool overMin = alive + m_minBatchSize > m_minEnemies;
    const float period = overMin ? m_timeToSpawnOverMin : m_timeToSpawnUnderMin;
    const int batch = overMin ? m_minBatchSize : m_minEnemies - alive;
    if (batch <= 0 || period <= 0.0f) return;
    m_timer += deltaTime / static_cast<float>(batch);
    if (m_timer > period) {
        const int left = std::max(0, Spawn(batch, &m_spawnedEnemies));
        // If nothing was raised the timer stays at the full period, so the next tick tries again.
        m_timer = period * static_cast<float>(left) / static_cast<float>(batch);
    } else {
        SetHighlight(batch, std::clamp(m_timer / period, 0.0f, 1.0f));
    }
}
