// A one-off wave on a signal: each pod counts down its own delay with its light, then raises its
// share of enemies onto its default patrol. A wave still running ignores further signals.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamEnemySpawnPod;

class AwayTeamMechanismSpawnEnemies : public AwayTeamMechanism {
public:
    struct SpawnPodSetup {
        void VisitFields(engine::FieldVisitor& v);
        engine::Handle<AwayTeamEnemySpawnPod> m_pod;
        int m_numToSpawnFromPod = 1;
        float m_spawnDelay = 1.0f;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override {
        if (m_doSpawnWhenSwitchedOn) StartWave();
    }
    void DoSwitchOff() override {
        if (!m_doSpawnWhenSwitchedOn) StartWave();
    }
    bool IsSpawning() const { return m_spawning; }

    bool m_doSpawnWhenSwitchedOn = true;
    std::vector<SpawnPodSetup> m_podSpawns;

private:
    void StartWave();
    engine::Routine Wave();
    bool m_spawning = false;
};
