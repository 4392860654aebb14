// Keeps an away level populated: tops the number of enemies it raised up to a minimum in one
// batch, then adds smaller batches more slowly up to a maximum. A bigger batch fills its timer
// more slowly; what the pods could not take is carried to the next batch.
#pragma once

#include "game/awayteam/enemies/AwayTeamPodSpawner.h"

class AwayTeamSpawnGroupTimer : public AwayTeamPodSpawner {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Tick(float deltaTime) override;

    float m_timeToSpawnUnderMin = 10.0f;
    float m_timeToSpawnOverMin = 12.5f;
    int m_minBatchSize = 2;
    int m_minEnemies = 3;
    int m_maxEnemies = 6;
    bool m_spawnOnStart = true;
    std::vector<engine::Handle<engine::GameObject>> m_spawnedEnemies;
};
