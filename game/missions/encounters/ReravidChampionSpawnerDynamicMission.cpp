/*
 * Sends in the champion named by the generated mission's own data, in a routine that starts once
 * per component. The routine passes a chain of waits before it asks MissionManager whether a
 * champion has already spawned. It shares that flag and CreateChampionShip with
 * ReravidChampionSpawner, so a champion sent by one keeps the other from sending its own.
 */
#include "game/missions/encounters/ReravidChampionSpawnerDynamicMission.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/missions/data/MissionDataDynamicPassthrough.h"
#include "game/missions/encounters/EnemyChampionInMission.h"
#include "game/missions/encounters/ReravidChampionSpawner.h"
#include "game/missions/events/MissionEventConditionHelpers.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/spawners/SpawnedFighters.h"

VX_REGISTER_COMPONENT(ReravidChampionSpawnerDynamicMission);

void ReravidChampionSpawnerDynamicMission::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_distance", m_distance);
    engine::Field(v, "m_verticality", m_verticality);
    engine::Field(v, "m_spawnDelay", m_spawnDelay);
    engine::Field(v, "m_passthroughData", m_passthroughData);
}

void ReravidChampionSpawnerDynamicMission::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_passthroughData, "m_passthroughData", problems);
}

void ReravidChampionSpawnerDynamicMission::Start() { PerformAction(); }

void ReravidChampionSpawnerDynamicMission::PerformAction() {
    // The flag is not cleared when the routine ends, so performing the action again does nothing,
    // even if no ship came.
    if (m_routineStarted) return;
    m_routineStarted = true;
    StartRoutine(SpawnRoutine());
}

engine::Routine ReravidChampionSpawnerDynamicMission::SpawnRoutine() {
    // The mission is handed over at its start-up, which may come after this object's start.
    const MissionDataDynamic* mission = nullptr;
    while (!(mission = m_passthroughData ? m_passthroughData->GetMissionData() : nullptr)) co_await engine::NextFrame();
    const engine::Asset* champion = mission->GetReravidChampion();
    AreaData* target = mission->GetTargetArea();
    while (!ObjectiveQueries::ShipIsIn(target)) co_await engine::NextFrame();
    // The delay keeps running while the ship is elsewhere, hence the second area check. With a
    // delay of 15, a ship that leaves and is back at 12 meets the champion at 15; one back at 20
    // meets it at 20.
    for (float t = m_spawnDelay; t > 0.0f; t -= MissionEventConditionHelpers::DeltaTime()) co_await engine::NextFrame();
    while (!ObjectiveQueries::ShipIsIn(target)) co_await engine::NextFrame();
    while (SpawnedFighters::IsPlayerShipJumping()) co_await engine::NextFrame();
    MissionManager* manager = MissionManager::Instance();
    // Asked after all the waits and right before the flag is set, so a champion that came in
    // during them is noticed.
    if (!manager || manager->HasChampionSpawned()) co_return;
    manager->SetChampionHasSpawned();
    if (EnemyChampionInMission* made =
            ReravidChampionSpawner::CreateChampionShip(champion, m_distance, m_verticality)) {
        made->SetUp(true, false, false);
        // Raised after SetUp, and only when there is a ship, so listeners find it already set up.
        OnChampionSpawn.Invoke();
    }
}
