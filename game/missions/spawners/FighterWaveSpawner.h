// A scripted sequence of fighter waves: each wave waits on a timer or on how many enemies are left,
// then performs its fighter spawners together. While waves remain it counts as a running spawner
// in the target registry, so the clear objectives wait for it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "game/missions/events/MissionEventAction.h"

class FighterSpawner;
class TargetIdentifier;

class FighterWaveSequence : public engine::Component {
public:
    enum class WaveWaitState : int32_t {
        TimerOnly = 0,
        WaitForNoFightersPresent = 1,
        WaitForPreviousWaveGone = 2,
        WaitForHalfPreviousWaveGone = 3,
        WaitForXFightersOrFewerTotal = 4,
        WaitForXFightersOrFewerPreviousWave = 5,
    };
    struct FighterWave {
        void VisitFields(engine::FieldVisitor& v);
        WaveWaitState m_waitState = WaveWaitState::TimerOnly;
        float m_maxWaitTime = 0.0f;
        bool m_useTimer = false;
        int32_t m_xOrFewerCount = 0;
        std::vector<engine::Handle<FighterSpawner>> m_fighterSpawnActions;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Unregister(); }
    void Update() override;
    // One frame of `dt` seconds.
    void Step(float dt);
    void CheckContent(std::vector<std::string>& problems) const;

    int32_t GetCurrentWave() const { return m_currentWave; }
    float GetCurrentTimer() const { return m_currentTimer; }
    int32_t GetLastSpawnedWaveCount() const { return m_lastSpawnedWaveCount; }
    bool IsRegisteredSpawning() const { return m_isRegisteredSpawning; }

    std::vector<FighterWave> m_wavesToSpawn;
    bool m_resetOnAreaReset = false;
    bool m_countTowardsIncomingEnemies = true;

private:
    bool ConditionHolds(const FighterWave& wave, int active, int remaining) const;
    void StartWave(const FighterWave& wave);
    void ReportIncoming(const FighterWave& wave) const;
    void Unregister();

    std::vector<engine::Handle<TargetIdentifier>> m_previousWaveSpawnedFighters;
    int32_t m_currentWave = 0;
    float m_currentTimer = 0.0f;
    int32_t m_lastSpawnedWaveCount = 0;
    bool m_isRegisteredSpawning = false;
};

// The mission's wave spawner of an area's contents.
class FighterWaveSpawner : public FighterWaveSequence {};
// The same sequence as placed beside the fighter spawners it performs.
class FighterPresetSpawn : public FighterWaveSequence {};
