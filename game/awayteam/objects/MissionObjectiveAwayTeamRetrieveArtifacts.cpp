/*
 * Progress is counted afresh from where the items are, and the state getter compares it with the
 * number of items listed. While the team is away, that getter also records whether the last
 * comparison succeeded, and this record decides the outcome afterwards if the count no longer
 * matches. The result therefore depends on the state being asked for during the away mission.
 */
#include "game/awayteam/objects/MissionObjectiveAwayTeamRetrieveArtifacts.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/rooms/ShipRoomArea.h"

VX_REGISTER_COMPONENT(MissionObjectiveAwayTeamRetrieveArtifacts);

void MissionObjectiveAwayTeamRetrieveArtifacts::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_objectiveText", m_objectiveText);
    engine::Field(v, "m_items", m_items);
    engine::Field(v, "m_returnToRoom", m_returnToRoom);
}

void MissionObjectiveAwayTeamRetrieveArtifacts::RunUpdateCheck() {
    if (AwayTeamManager::IsAwayTeamMode()) m_awayTeamModeActivated = true;
}

int32_t MissionObjectiveAwayTeamRetrieveArtifacts::GetProgressValue() const {
    const ShipRoomArea* room = m_returnToRoom.Get();
    int32_t in = 0;
    // An item that is gone counts as not delivered, while the maximum stays at the list's size:
    // with 3 listed and 1 gone, the value can reach only 2.
    for (const auto& h : m_items)
        if (const CarryableItem* item = h.Get(); item && room && item->GetRoomArea() == room) ++in;
    return in;
}

MissionObjectiveState MissionObjectiveAwayTeamRetrieveArtifacts::GetCurrentObjectiveStateInternal() const {
    const bool away = AwayTeamManager::IsAwayTeamMode();
    // An empty list compares 0 with 0 and is complete.
    if (GetProgressValue() == GetProgressMaxValue()) {
        if (away) m_wasComplete = true;
        return MissionObjectiveState::Complete;
    }
    if (away) {
        m_wasComplete = false;
        return MissionObjectiveState::InProgress;
    }
    if (!m_awayTeamModeActivated) return MissionObjectiveState::InProgress;
    // Reached only after the mission, with the count short: 3 of 3 at the last check away still
    // gives Complete, 2 of 3 gives Failed.
    return m_wasComplete ? MissionObjectiveState::Complete : MissionObjectiveState::Failed;
}

ProcessedStringPtr MissionObjectiveAwayTeamRetrieveArtifacts::GetText() const {
    if (!m_cachedText) m_cachedText = ObjectiveQueries::Text(m_objectiveText);
    return m_cachedText;
}

AreaData* MissionObjectiveAwayTeamRetrieveArtifacts::GetAssociatedArea() const {
    return ObjectiveQueries::CurrentArea();
}
