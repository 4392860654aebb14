/*
 * Settles the objective by comparing the ship's area with the one the probe's locator records.
 * RunUpdateCheck is the sole writer of m_state, and once that leaves InProgress no later check
 * changes it. GetAssociatedArea supplies the probe's side of the comparison and is also the area
 * the objective reports to its callers.
 */
#include "game/missions/objectives/MissionObjectiveWaitForProbe.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/probes/GenericProbe.h"

VX_REGISTER_COMPONENT(MissionObjectiveWaitForProbe);

void MissionObjectiveWaitForProbe::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_probe", m_probe);
}

AreaData* MissionObjectiveWaitForProbe::GetAssociatedArea() const {
    const GenericProbe* probe = m_probe.Get();
    const MissionObjectLocator* locator = probe ? probe->GetObjectLocator() : nullptr;
    return locator ? locator->GetCurrentAreaData() : nullptr;
}

void MissionObjectiveWaitForProbe::RunUpdateCheck() {
    if (m_state != MissionObjectiveState::InProgress) return;
    const GenericProbe* probe = m_probe.Get();
    if (!probe) return;
    // SameArea treats two nulls as equal, so with neither a probe area nor a current area the ship
    // counts as being with the probe.
    const bool shipWithProbe = ObjectiveQueries::SameArea(GetAssociatedArea(), ObjectiveQueries::CurrentArea());
    // Leaving while the probe works loses its readings for good.
    if (probe->GetStartedProbing() && !shipWithProbe) {
        m_state = MissionObjectiveState::Failed;
        return;
    }
    if (probe->GetFinishedProbing() && shipWithProbe) m_state = MissionObjectiveState::Complete;
}

ProcessedStringPtr MissionObjectiveWaitForProbe::GetText() const {
    // Looked up on first use, then kept for the later calls.
    if (!m_cachedString) m_cachedString = ObjectiveQueries::Text(c_textKey);
    return m_cachedString;
}

void MissionObjectiveWaitForProbe::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_probe, "m_probe", problems);
}
