/*
 * Completes objectives by where the ship is. The two area objectives latch a flag when an update
 * check finds the ship inside, and Uncomplete clears it again; one takes its area from a field,
 * the other from SetUp. The waypoint objective measures its distance in each check and its state
 * reads the stored result, so that state is as recent as the last check.
 */
#include "game/missions/objectives/MissionObjectiveReachArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaData.h"
#include "engine/math/Vector3.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/objectives/ObjectiveQueries.h"

VX_REGISTER_COMPONENT(MissionObjectiveReachArea);
VX_REGISTER_COMPONENT(MissionObjectiveReachAreaDynamic);
VX_REGISTER_COMPONENT(MissionObjectiveReachWaypoint);

namespace {
ProcessedStringPtr ReachText(const AreaData* area) {
    return ObjectiveQueries::Text(MissionObjectiveReachArea::c_textKey, {ObjectiveQueries::AreaShortName(area)});
}
}  // namespace

void MissionObjectiveReachArea::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_forArea", m_forArea);
}

void MissionObjectiveReachArea::RunUpdateCheck() {
    if (!m_hasBeenCompleted && ObjectiveQueries::ShipIsIn(m_forArea)) m_hasBeenCompleted = true;
}

void MissionObjectiveReachArea::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(m_forArea != nullptr, "m_forArea", problems);
}

ProcessedStringPtr MissionObjectiveReachArea::GetText() const { return ReachText(m_forArea); }

void MissionObjectiveReachAreaDynamic::SetUp(MissionDataDynamic* missionData, MissionPrefab*) {
    m_targetArea = missionData ? missionData->GetTargetArea() : nullptr;
}

void MissionObjectiveReachAreaDynamic::RunUpdateCheck() {
    if (!m_hasBeenCompleted && ObjectiveQueries::ShipIsIn(m_targetArea)) m_hasBeenCompleted = true;
}

ProcessedStringPtr MissionObjectiveReachAreaDynamic::GetText() const { return ReachText(m_targetArea); }

void MissionObjectiveReachWaypoint::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_transformToReach", m_transformToReach);
    engine::Field(v, "m_range", m_range);
    engine::Field(v, "m_reachOnce", m_reachOnce);
    engine::Field(v, "m_enableWhileInRange", m_enableWhileInRange);
}

void MissionObjectiveReachWaypoint::RunUpdateCheck() {
    // With m_reachOnce the first check in range is final: returning before the measurement keeps
    // m_inRange true after the ship leaves.
    if (m_reachOnce && m_inRange) {
        ShowInRangeHierarchy(true);
        return;
    }
    const engine::Transform* target = m_transformToReach.Get();
    engine::Vector3 ship;
    // A missing target or an unknown ship position counts as out of range, and the position is
    // used only once the query has filled it in. The limit is inclusive: with a range of 50, a
    // ship exactly 50 away is in range and one 51 away is not.
    m_inRange = target && ObjectiveQueries::PlayerShipPosition(ship) &&
                engine::Vector3::Distance(ship, target->GetPosition()) <= m_range;
    ShowInRangeHierarchy(m_inRange || m_completedTaskAtWaypoint);
}

void MissionObjectiveReachWaypoint::ShowInRangeHierarchy(bool shown) {
    if (SetActiveWrapper* wrapper = m_enableWhileInRange.Get()) wrapper->SetActiveFast(shown);
}

void MissionObjectiveReachWaypoint::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_transformToReach, "m_transformToReach", problems);
}

AreaData* MissionObjectiveReachWaypoint::GetAssociatedArea() const {
    // A separate flag lets null be remembered as an answer. Testing the pointer instead would ask
    // again and could pick up an area entered later.
    if (!m_areaCached) {
        m_cachedArea = ObjectiveQueries::CurrentArea();
        m_areaCached = true;
    }
    return m_cachedArea;
}

ProcessedStringPtr MissionObjectiveReachWaypoint::GetText() const {
    if (!m_cachedText) m_cachedText = ObjectiveQueries::Text(c_textKey);
    return m_cachedText;
}
