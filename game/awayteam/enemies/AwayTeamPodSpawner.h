// What the three pod spawners share: the pods they use in turn, the countdown lights of the pods
// the next batch will use, and handing a batch round the pods. A pod still lifting loses its
// share of a batch.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class AwayTeamEnemySpawnPod;

class AwayTeamPodSpawner : public engine::Component {
public:
    void OnDisable() override;
    void Update() override;
    virtual void Tick(float deltaTime) = 0;

    // The part of `count` that no pod took; the new enemies are added to `spawned` when given.
    int Spawn(int count, std::vector<engine::Handle<engine::GameObject>>* spawned = nullptr);
    // The pods the next `count` enemies would use flash at progress t; the others go dark.
    void SetHighlight(int count, float t);
    int GetLastSpawnedIndex() const { return m_lastSpawnedIndex; }

    std::vector<engine::Handle<AwayTeamEnemySpawnPod>> m_pods;
    float m_timer = 0.0f;
    int m_lastSpawnedIndex = 0;

protected:
    virtual void OnSpawnerDisabled() { SetHighlight(0, 0.0f); }
    // Live enemies kept in the list, the gone ones dropped.
    static int CountAlive(std::vector<engine::Handle<engine::GameObject>>& spawned);
};
