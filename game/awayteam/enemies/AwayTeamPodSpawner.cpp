/*
 * Hands batches of enemies round a ring of pods, each batch starting where the last one stopped.
 * SetHighlight walks the same ring from the same index without moving it, so the lit pods are
 * those Spawn would reach next.
 */
#include "game/awayteam/enemies/AwayTeamPodSpawner.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/awayteam/enemies/AwayTeamEnemySpawnPod.h"

void AwayTeamPodSpawner::OnDisable() { OnSpawnerDisabled(); }

void AwayTeamPodSpawner::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

int AwayTeamPodSpawner::CountAlive(std::vector<engine::Handle<engine::GameObject>>& spawned) {
    spawned.erase(std::remove_if(spawned.begin(), spawned.end(), [](const auto& h) { return !h.Get(); }),
                  spawned.end());
    return static_cast<int>(spawned.size());
}

void AwayTeamPodSpawner::SetHighlight(int count, float t) {
    const int pods = static_cast<int>(m_pods.size());
    for (int k = 0; k < pods; ++k) {
        AwayTeamEnemySpawnPod* pod = m_pods[static_cast<size_t>((m_lastSpawnedIndex + k) % pods)].Get();
        if (!pod) continue;
        pod->SetSpawnT(count > 0 ? t : 0.0f);
        // Once this falls to zero or below the remaining pods go dark: a count of 5 over pods of 3
        // lights two.
        count -= pod->GetMaxSpawns();
    }
}

int AwayTeamPodSpawner::Spawn(int count, std::vector<engine::Handle<engine::GameObject>>* spawned) {
    const int pods = static_cast<int>(m_pods.size());
    if (pods == 0) return count;
    for (int k = 0; k < pods && count > 0; ++k) {
        // Brings the index into range for the current list: -1 with 4 pods becomes 3.
        m_lastSpawnedIndex = ((m_lastSpawnedIndex % pods) + pods) % pods;
        AwayTeamEnemySpawnPod* pod = m_pods[static_cast<size_t>(m_lastSpawnedIndex)].Get();
        // Moves on before the null check, so a missing pod is passed over.
        m_lastSpawnedIndex = (m_lastSpawnedIndex + 1) % pods;
        if (!pod) continue;
        pod->SetSpawnT(0.0f);
        const int capacity = pod->GetMaxSpawns();
        if (pod->CanSpawn())
            for (engine::GameObject* enemy : pod->Spawn(std::min(count, capacity)))
                if (spawned) spawned->emplace_back(enemy);
        count -= capacity;
    }
    return count;
}
