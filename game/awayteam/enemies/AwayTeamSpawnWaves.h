// Raises a fixed list of waves, each after its own delay from the one before, whatever the number
// of enemies still alive, then stops.
#pragma once

#include "game/awayteam/enemies/AwayTeamPodSpawner.h"

class AwayTeamSpawnWaves : public AwayTeamPodSpawner {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Tick(float deltaTime) override;

    std::vector<int> m_enemiesPerWave;
    std::vector<float> m_preDelayPerWave;
    int m_waveIndex = 0;
};
