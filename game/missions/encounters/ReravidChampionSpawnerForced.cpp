/*
 * Sends in the champion set on the component after a delay, without asking MissionManager or
 * looking at the area. Two flags guard it: m_routineStarted covers the wait and m_hasSpawned,
 * which HasSpawned reports, turns true only at the end of it.
 */
#include "game/missions/encounters/ReravidChampionSpawnerForced.h"

#include "engine/content/Asset.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/missions/encounters/EnemyChampionInMission.h"
#include "game/missions/encounters/ReravidChampionSpawner.h"
#include "game/missions/events/MissionEventConditionHelpers.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/spawners/SpawnedFighters.h"

VX_REGISTER_COMPONENT(ReravidChampionSpawnerForced);

void ReravidChampionSpawnerForced::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_distance", m_distance);
    engine::Field(v, "m_verticality", m_verticality);
    engine::Field(v, "m_spawnDelay", m_spawnDelay);
    engine::Field(v, "m_championToSpawn", m_championToSpawn);
}

void ReravidChampionSpawnerForced::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(m_championToSpawn != nullptr, "m_championToSpawn", problems);
}

void ReravidChampionSpawnerForced::OnEnable() {
    // Enabling can happen more than once. After the spawn this check ends it here; during the wait
    // the started flag in PerformAction does.
    if (!m_hasSpawned) PerformAction();
}

void ReravidChampionSpawnerForced::PerformAction() {
    // One champion per spawner: performed again while waiting, it does not send a second.
    if (m_hasSpawned || m_routineStarted) return;
    m_routineStarted = true;
    StartRoutine(SpawnRoutine());
}

engine::Routine ReravidChampionSpawnerForced::SpawnRoutine() {
    for (float t = m_spawnDelay; t > 0.0f; t -= MissionEventConditionHelpers::DeltaTime()) co_await engine::NextFrame();
    while (SpawnedFighters::IsPlayerShipJumping()) co_await engine::NextFrame();
    // Set before the ship is made, so listeners of OnChampionSpawn already get true from
    // HasSpawned. It is also true when no ship could be made, and the event then stays silent.
    m_hasSpawned = true;
    if (EnemyChampionInMission* champion =
            ReravidChampionSpawner::CreateChampionShip(m_championToSpawn, m_distance, m_verticality)) {
        champion->SetUp(true, false, true);
        OnChampionSpawn.Invoke();
    }
}
