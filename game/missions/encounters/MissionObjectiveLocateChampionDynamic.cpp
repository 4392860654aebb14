/*
 * Completes in two stages: the spawner's event marks the champion as arrived, then a later update
 * check finds the ship in the mission's target area. The event handler sets a flag and nothing
 * more, so completion waits for RunUpdateCheck. SetUp supplies the mission data that both the area
 * and the champion's name are read from.
 */
#include "game/missions/encounters/MissionObjectiveLocateChampionDynamic.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/encounters/ReravidChampionSpawnerDynamicMission.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/manager/MissionGenerationCampaign.h"
#include "game/missions/objectives/ObjectiveQueries.h"

VX_REGISTER_COMPONENT(MissionObjectiveLocateChampionDynamic);

void MissionObjectiveLocateChampionDynamic::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveDynamic::VisitFields(v);
    engine::Field(v, "m_spawner", m_spawner);
}

void MissionObjectiveLocateChampionDynamic::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_spawner, "m_spawner", problems);
}

// m_spawner must be assigned before Start runs; with an empty handle no subscription is made and
// the objective stays in progress.
void MissionObjectiveLocateChampionDynamic::Start() {
    if (ReravidChampionSpawnerDynamicMission* spawner = m_spawner.Get())
        spawner->OnChampionSpawn.Subscribe(this, &MissionObjectiveLocateChampionDynamic::OnChampionSpawned);
}

// Removes the subscription before the base class is torn down, so the event can't call into a
// destroyed objective. If the spawner went first, the handle is empty and there is nothing to
// undo.
void MissionObjectiveLocateChampionDynamic::OnDestroy() {
    if (ReravidChampionSpawnerDynamicMission* spawner = m_spawner.Get())
        spawner->OnChampionSpawn.Unsubscribe(this, &MissionObjectiveLocateChampionDynamic::OnChampionSpawned);
    MissionObjectiveDynamic::OnDestroy();
}

void MissionObjectiveLocateChampionDynamic::SetUp(MissionDataDynamic* missionData, MissionPrefab*) {
    m_missionData = missionData;
}

void MissionObjectiveLocateChampionDynamic::RunUpdateCheck() {
    // Being in the target area before the champion arrives doesn't count, and once completed the
    // area is no longer looked at, so leaving can't undo it.
    if (m_hasBeenCompleted || !m_hasSpawned) return;
    if (ObjectiveQueries::ShipIsIn(GetAssociatedArea())) m_hasBeenCompleted = true;
}

AreaData* MissionObjectiveLocateChampionDynamic::GetAssociatedArea() const {
    const MissionDataDynamic* mission = m_missionData.Get();
    // Null once the mission's data is gone, so callers have to cope with an objective that has no
    // area.
    return mission ? mission->GetTargetArea() : nullptr;
}

ProcessedStringPtr MissionObjectiveLocateChampionDynamic::GetText() const {
    const MissionDataDynamic* mission = m_missionData.Get();
    // Without mission data a null champion is described; when no description comes back the text
    // is built with an empty name.
    const auto champion =
        MissionGenerationCampaign::DescribeChampion(mission ? mission->GetReravidChampion() : nullptr);
    const ProcessedStringPtr name = champion ? ObjectiveQueries::Text(champion->m_nameKey) : ProcessedString::Empty();
    return ObjectiveQueries::Text(c_textKey, {name});
}
