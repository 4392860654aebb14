// Brings in the champion a generated champion hunt is about: once the ship has reached the
// mission's target area and been there again after a delay, and is not jumping, the mission's
// champion arrives as its primary objective and never runs away. One champion per mission.
#pragma once

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/missions/events/MissionEventAction.h"

class MissionDataDynamicPassthrough;

class ReravidChampionSpawnerDynamicMission : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    float m_distance = 1500.0f;
    float m_verticality = 0.5f;
    float m_spawnDelay = 15.0f;
    engine::Handle<MissionDataDynamicPassthrough> m_passthroughData;
    engine::Event<> OnChampionSpawn;

private:
    engine::Routine SpawnRoutine();

    bool m_routineStarted = false;
};
