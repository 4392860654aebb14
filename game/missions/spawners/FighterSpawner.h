// The mission event action that brings enemy fighters in: each action draws one or more waves from
// the next preset of its list and places each wave as one wing in a row around the player ship
// (or behind a scenery marker near it), facing the ship, arriving with their intro movement.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/missions/events/MissionEventAction.h"

class FighterSpawnerPreset;
class TargetIdentifier;

class FighterSpawner : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override { PerformAction(1.0f); }
    // `amount` below 1 creates only the leading share of each wave (at least one ship).
    void PerformAction(float amount) override;
    void CheckContent(std::vector<std::string>& problems) const override;

    // The records of the fighters of the last action (refilled by each action).
    const std::vector<engine::Handle<TargetIdentifier>>& GetLastActionSpawnedFighters() const {
        return m_lastActionSpawnedFighters;
    }
    int GetSpawnIndex() const { return m_spawnIndex; }

    std::vector<FighterSpawnerPreset*> m_orderedPresets;
    std::vector<int32_t> m_wavesToSpawn;
    bool m_repeat = false;
    int32_t m_repeatFromIndex = 0;
    float m_distance = 1500.0f;
    float m_verticality = 0.5f;
    bool m_setNoXp = false;
    bool m_noXpUnlessFirstSpawner = false;

private:
    void SpawnWave(FighterSpawnerPreset& preset, const engine::Vector3& centre, float amount);
    void Advance();

    int32_t m_spawnIndex = 0;
    std::vector<engine::Handle<TargetIdentifier>> m_lastActionSpawnedFighters;
};
