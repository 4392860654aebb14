/*
 * Runs a list of waves one after another, starting at most one wave per step. Update feeds frame
 * time to Step, which refreshes the counts, asks ConditionHolds about the current wave and calls
 * StartWave when the condition or the fallback timer allows it. StartWave records the fighters it
 * produced, and that record drives the conditions of the next wave. A flag pairs each registration
 * in TargetManager with one removal, whether the sequence finishes, is disabled or is destroyed.
 */
#include "game/missions/spawners/FighterWaveSpawner.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/missions/spawners/FighterSpawner.h"

VX_REGISTER_COMPONENT(FighterWaveSpawner);
VX_REGISTER_COMPONENT(FighterPresetSpawn);

void FighterWaveSequence::FighterWave::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_waitState", m_waitState);
    engine::Field(v, "m_maxWaitTime", m_maxWaitTime);
    engine::Field(v, "m_useTimer", m_useTimer);
    engine::Field(v, "m_xOrFewerCount", m_xOrFewerCount);
    engine::Field(v, "m_fighterSpawnActions", m_fighterSpawnActions);
}

void FighterWaveSequence::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_wavesToSpawn", m_wavesToSpawn);
    engine::Field(v, "m_resetOnAreaReset", m_resetOnAreaReset);
    engine::Field(v, "m_countTowardsIncomingEnemies", m_countTowardsIncomingEnemies);
}

// Indexes in the messages are zero-based: an unset first spawner in the second wave gives
// "m_wavesToSpawn[1].m_fighterSpawnActions[0]: names no fighter spawner".
void FighterWaveSequence::CheckContent(std::vector<std::string>& problems) const {
    if (m_wavesToSpawn.empty()) problems.push_back("m_wavesToSpawn: no wave");
    for (size_t i = 0; i < m_wavesToSpawn.size(); ++i) {
        const FighterWave& wave = m_wavesToSpawn[i];
        const std::string field = "m_wavesToSpawn[" + std::to_string(i) + "].m_fighterSpawnActions";
        if (wave.m_fighterSpawnActions.empty()) problems.push_back(field + ": no fighter spawner");
        for (size_t j = 0; j < wave.m_fighterSpawnActions.size(); ++j)
            if (!wave.m_fighterSpawnActions[j].Get())
                problems.push_back(field + "[" + std::to_string(j) + "]: names no fighter spawner");
    }
}

void FighterWaveSequence::OnEnable() {
    // Without this flag a re-enabled sequence resumes at the wave and timer value it had when
    // disabled.
    if (m_resetOnAreaReset) {
        m_currentWave = 0;
        m_currentTimer = 0.0f;
        m_lastSpawnedWaveCount = 0;
        m_previousWaveSpawnedFighters.clear();
    }
    // A finished sequence must not register again, since the removal in StartWave comes only with
    // the last wave.
    if (m_currentWave < static_cast<int32_t>(m_wavesToSpawn.size()) && !m_isRegisteredSpawning) {
        if (TargetManager* targets = TargetManager::Instance()) {
            targets->RegisterActiveSpawner();
            m_isRegisteredSpawning = true;
        }
    }
}

void FighterWaveSequence::OnDisable() { Unregister(); }

void FighterWaveSequence::Unregister() {
    // OnDisable, OnDestroy and the last wave can all arrive here; the flag lets only the first of
    // them lower the registry's count.
    if (!m_isRegisteredSpawning) return;
    m_isRegisteredSpawning = false;
    if (TargetManager* targets = TargetManager::InstanceDontFetch()) targets->RemoveActiveSpawner();
}

void FighterWaveSequence::Update() { Step(static_cast<float>(engine::Time::DeltaTime())); }

void FighterWaveSequence::Step(float dt) {
    if (m_currentWave >= static_cast<int32_t>(m_wavesToSpawn.size())) return;
    // Must come before the count below, which dereferences each handle without testing it.
    std::erase_if(m_previousWaveSpawnedFighters, [](const auto& handle) { return handle.Get() == nullptr; });
    const TargetManager* targets = TargetManager::Instance();
    const int active = targets ? targets->GetNumActiveEnemies() : 0;
    // Fleeing fighters are left out of this number but stay in the list, so
    // WaitForPreviousWaveGone still waits for them while the half and X conditions do not.
    const int remaining =
        static_cast<int>(std::count_if(m_previousWaveSpawnedFighters.begin(), m_previousWaveSpawnedFighters.end(),
                                       [](const auto& handle) { return !handle.Get()->IsFleeingMidDistance(); }));
    m_currentTimer += dt;
    const FighterWave& wave = m_wavesToSpawn[static_cast<size_t>(m_currentWave)];
    if (ConditionHolds(wave, active, remaining)) {
        // TimerOnly has already reported inside ConditionHolds, so it is excluded here.
        if (wave.m_waitState != WaveWaitState::TimerOnly && wave.m_useTimer) ReportIncoming(wave);
        StartWave(wave);
    } else if (wave.m_useTimer && m_currentTimer > wave.m_maxWaitTime) {
        StartWave(wave);
    }
}

bool FighterWaveSequence::ConditionHolds(const FighterWave& wave, int active, int remaining) const {
    switch (wave.m_waitState) {
        case WaveWaitState::TimerOnly:
            ReportIncoming(wave);
            return m_currentTimer > wave.m_maxWaitTime;
        case WaveWaitState::WaitForNoFightersPresent:
            return active == 0;
        case WaveWaitState::WaitForPreviousWaveGone:
            // Before the first wave the list is empty, so this holds at once.
            return m_previousWaveSpawnedFighters.empty();
        case WaveWaitState::WaitForHalfPreviousWaveGone:
            // Integer division rounds down: after a wave of 5, the next starts when 2 or fewer
            // remain. Before the first wave this compares 0 with 0 and holds.
            return remaining <= m_lastSpawnedWaveCount / 2;
        case WaveWaitState::WaitForXFightersOrFewerTotal:
            return active < wave.m_xOrFewerCount;
        case WaveWaitState::WaitForXFightersOrFewerPreviousWave:
            return remaining < wave.m_xOrFewerCount;
    }
    return false;
}

void FighterWaveSequence::ReportIncoming(const FighterWave& wave) const {
    if (!m_countTowardsIncomingEnemies) return;
    if (TargetManager* targets = TargetManager::Instance())
        targets->SetIncomingTime(std::max(0.0f, wave.m_maxWaitTime - m_currentTimer));
}

void FighterWaveSequence::StartWave(const FighterWave& wave) {
    // The list describes just the latest wave; survivors of earlier waves still count in the
    // active total but no longer in the previous-wave conditions.
    m_previousWaveSpawnedFighters.clear();
    for (const auto& handle : wave.m_fighterSpawnActions) {
        FighterSpawner* spawner = handle.Get();
        if (!spawner) continue;
        spawner->PerformAction();
        for (const auto& fighter : spawner->GetLastActionSpawnedFighters())
            if (fighter.Get()) m_previousWaveSpawnedFighters.push_back(fighter);
    }
    m_currentTimer = 0.0f;
    // Taken from the fighters that really appeared, not from the number of spawners. A wave that
    // produced none leaves 0, which satisfies the previous-wave-gone and half conditions on the
    // next step.
    m_lastSpawnedWaveCount = static_cast<int32_t>(m_previousWaveSpawnedFighters.size());
    ++m_currentWave;
    if (m_currentWave >= static_cast<int32_t>(m_wavesToSpawn.size())) Unregister();
}
