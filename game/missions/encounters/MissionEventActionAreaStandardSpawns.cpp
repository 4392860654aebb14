/*
 * Lets an action list run an evaluator's groupings again through a stored handle, and does nothing
 * when that handle is empty.
 */
#include "game/missions/encounters/MissionEventActionAreaStandardSpawns.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/encounters/MissionEventEvaluateBalanceState.h"

VX_REGISTER_COMPONENT(MissionEventActionAreaStandardSpawns);

void MissionEventActionAreaStandardSpawns::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_spawner", m_spawner);
}

void MissionEventActionAreaStandardSpawns::SetSpawnedFrom(MissionEventEvaluateBalanceState* spawner) {
    m_spawner = spawner;
}

void MissionEventActionAreaStandardSpawns::PerformAction() {
    // TriggerEvent picks by the filters as they stand now and leaves the evaluator's timer and
    // repeat count alone.
    if (MissionEventEvaluateBalanceState* spawner = m_spawner.Get()) spawner->TriggerEvent();
}
