/*
 * Keeps two flags that are set during update checks and not cleared here: one for the bomb having
 * armed, one for the ship having left its area. The reported state is derived from them on
 * request.
 */
#include "game/missions/setpieces/MissionObjectiveWaitForBombToArm.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/setpieces/AntimatterBomb.h"

VX_REGISTER_COMPONENT(MissionObjectiveWaitForBombToArm);

void MissionObjectiveWaitForBombToArm::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_bomb", m_bomb);
}

void MissionObjectiveWaitForBombToArm::Start() { m_cachedText = ObjectiveQueries::Text(c_textKey); }

void MissionObjectiveWaitForBombToArm::RunUpdateCheck() {
    // The area is null until GetAssociatedArea has found one, and until then leaving cannot fail
    // the objective.
    if (m_cachedArea && !ObjectiveQueries::ShipIsIn(m_cachedArea)) m_failed = true;
    if (const AntimatterBomb* bomb = m_bomb.Get(); bomb && bomb->IsArmed()) m_success = true;
}

MissionObjectiveState MissionObjectiveWaitForBombToArm::GetCurrentObjectiveStateInternal() const {
    // Success is tested first, so flying off once the bomb has armed sets m_failed without
    // changing the result.
    if (m_success) return MissionObjectiveState::Complete;
    return m_failed ? MissionObjectiveState::Failed : MissionObjectiveState::InProgress;
}

AreaData* MissionObjectiveWaitForBombToArm::GetAssociatedArea() const {
    if (!m_cachedArea) m_cachedArea = ObjectiveQueries::CurrentArea();
    return m_cachedArea;
}

void MissionObjectiveWaitForBombToArm::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_bomb, "m_bomb", problems);
}
