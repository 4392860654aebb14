// Hands a random event back to its area's standard spawns: the mission sets the evaluator that
// asked for the event on every such action inside it.
#pragma once

#include "engine/core/Handle.h"
#include "game/missions/events/MissionEventAction.h"

class MissionEventEvaluateBalanceState;

class MissionEventActionAreaStandardSpawns : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void SetSpawnedFrom(MissionEventEvaluateBalanceState* spawner);
    MissionEventEvaluateBalanceState* GetSpawner() const { return m_spawner.Get(); }

    engine::Handle<MissionEventEvaluateBalanceState> m_spawner;
};
