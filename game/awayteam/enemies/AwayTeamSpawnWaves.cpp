/*
 * Steps through the wave list with m_waveIndex, at most one wave per tick, filling the inherited
 * timer against that wave's delay and passing the progress to SetHighlight.
 */
#include "game/awayteam/enemies/AwayTeamSpawnWaves.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/enemies/AwayTeamEnemySpawnPod.h"

VX_REGISTER_COMPONENT(AwayTeamSpawnWaves);

void AwayTeamSpawnWaves::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_pods", m_pods);
    engine::Field(v, "m_enemiesPerWave", m_enemiesPerWave);
    engine::Field(v, "m_preDelayPerWave", m_preDelayPerWave);
}

void AwayTeamSpawnWaves::Tick(float deltaTime) {
    // The two lists pair up; a wave without a delay of its own comes at once.
    const int waves = static_cast<int>(m_enemiesPerWave.size());
    if (m_waveIndex >= waves) {
        SetHighlight(0, 0.0f);
        return;
    }
    const size_t w = static_cast<size_t>(m_waveIndex);
    const float delay = w < m_preDelayPerWave.size() ? m_preDelayPerWave[w] : 0.0f;
    SetHighlight(m_enemiesPerWave[w], delay > 0.0f ? std::clamp(m_timer / delay, 0.0f, 1.0f) : 1.0f);
    m_timer += deltaTime;
    if (m_timer > delay) {
        // What Spawn returns is not looked at: the wave counts as done however many the pods took,
        // and the next delay starts from zero.
        Spawn(m_enemiesPerWave[w]);
        m_timer = 0.0f;
        ++m_waveIndex;
    }
}
