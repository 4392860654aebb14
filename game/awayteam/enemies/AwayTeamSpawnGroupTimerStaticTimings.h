// Raises batches of enemies at fixed times: the first after the first listed time, each next
// after the next one, the last repeating, while it has raised fewer than its maximum still alive.
#pragma once

#include "game/awayteam/enemies/AwayTeamPodSpawner.h"

class AwayTeamSpawnGroupTimerStaticTimings : public AwayTeamPodSpawner {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Tick(float deltaTime) override;

    std::vector<float> m_spawnTime;
    int m_batchSize = 2;
    int m_maxEnemies = 6;
    std::vector<engine::Handle<engine::GameObject>> m_spawnedEnemies;
    int m_numSpawned = 0;

protected:
    void OnSpawnerDisabled() override;
};
