// Brings a set champion in as a scripted challenge: no chance, no announcement and no balance draw.
// After its delay, and once the ship is not jumping, the champion arrives as the mission's primary
// objective; it never runs away and is not reported to the debriefing. It leaves the mission's own
// champion draw alone.
#pragma once

#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "game/missions/events/MissionEventAction.h"

namespace engine {
class Asset;
}
class EnemyChampionInMission;

class ReravidChampionSpawnerForced : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    bool HasSpawned() const { return m_hasSpawned; }

    float m_distance = 1500.0f;
    float m_verticality = 0.5f;
    float m_spawnDelay = 15.0f;
    const engine::Asset* m_championToSpawn = nullptr;
    engine::Event<> OnChampionSpawn;

private:
    engine::Routine SpawnRoutine();

    bool m_hasSpawned = false;
    bool m_routineStarted = false;
};
