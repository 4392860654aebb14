/*
 * Counts the destroyed parts in a list of targets. RunUpdateCheck recounts the list and stores the
 * total, which both the progress and the state then use, so they agree with each other but change
 * only when a check runs.
 */
#include "game/missions/objectives/MissionObjectiveDestroySpecificTargets.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/areas/AreaData.h"

VX_REGISTER_COMPONENT(MissionObjectiveDestroySpecificTargets);

void MissionObjectiveDestroySpecificTargets::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_allTargets", m_allTargets);
    engine::Field(v, "m_objectiveTextKey", m_objectiveTextKey);
    engine::Field(v, "m_associatedArea", m_associatedArea);
}

void MissionObjectiveDestroySpecificTargets::Start() {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    m_cachedText =
        (catalogue ? catalogue->GetNamedText(m_objectiveTextKey) : PreProcessedString::Missing())->GetProcessed();
}

// A target whose object is gone counts as destroyed.
void MissionObjectiveDestroySpecificTargets::RunUpdateCheck() {
    // Counted from zero each time instead of adding up kills, so a part is not counted twice
    // across checks.
    int32_t dead = 0;
    for (const auto& handle : m_allTargets) {
        const DamageableHierarchy* target = handle.Get();
        if (!target || target->IsDestroyed()) ++dead;
    }
    m_numDead = dead;
}

MissionObjectiveState MissionObjectiveDestroySpecificTargets::GetCurrentObjectiveStateInternal() const {
    // With three targets, two dead stays in progress and three completes.
    return m_numDead >= static_cast<int32_t>(m_allTargets.size()) ? MissionObjectiveState::Complete
                                                                  : MissionObjectiveState::InProgress;
}
