/*
 * Runs the spaceport defence as an objective that is worked out afresh at each update check.
 * Enabling it wakes the spaceport's parts, and each check makes sure they are awake before it
 * evaluates and stores the state. The completion reward reads that stored state, while the health
 * bar asks the spaceport directly.
 */
#include "game/missions/setpieces/MissionObjectiveDefendColonySpaceport.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/objectives/MissionObjectiveClearAllEnemies.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/setpieces/ColonySpaceport.h"

VX_REGISTER_COMPONENT(MissionObjectiveDefendColonySpaceport);

void MissionObjectiveDefendColonySpaceport::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_clearEnemiesObjective", m_clearEnemiesObjective);
    engine::Field(v, "m_optionalCompletion", m_optionalCompletion);
}

void MissionObjectiveDefendColonySpaceport::Awake() { m_text = ObjectiveQueries::Text(c_textKey); }

void MissionObjectiveDefendColonySpaceport::OnEnable() {
    MissionObjectiveBase::OnEnable();
    m_area = ObjectiveQueries::CurrentArea();
    m_hasWokenSpaceport = false;
    WakeSpaceport();
}

// Also on the first check: a spaceport that woke after the objective would otherwise put its
// parts back to sleep for good.
void MissionObjectiveDefendColonySpaceport::WakeSpaceport() {
    if (m_hasWokenSpaceport) return;
    ColonySpaceport* spaceport = ColonySpaceport::Instance();
    if (!spaceport) return;
    spaceport->SetDamageablesActive(true);
    // Before the first check this stores false, so the wake in OnEnable does not count as final
    // and the first check repeats it. From then on a successful wake is not repeated until the
    // objective is enabled again.
    m_hasWokenSpaceport = m_checkedOnce;
}

void MissionObjectiveDefendColonySpaceport::RunUpdateCheck() {
    m_checkedOnce = true;
    // Parts are woken before the state is taken. While no spaceport exists the wake stays pending
    // and is tried again at the next check.
    WakeSpaceport();
    m_state = Evaluate();
}

MissionObjectiveState MissionObjectiveDefendColonySpaceport::Evaluate() const {
    const ColonySpaceport* spaceport = ColonySpaceport::Instance();
    // Tested before completion, so a spaceport that falls after its attackers are cleared turns
    // Complete into Failed. A spaceport without parts counts as destroyed and fails here too.
    if (!spaceport || spaceport->IsDestroyed()) return MissionObjectiveState::Failed;
    const MissionObjectiveClearAllEnemies* clear = m_clearEnemiesObjective.Get();
    if (clear && clear->GetCurrentObjectiveState() == MissionObjectiveState::Complete)
        return MissionObjectiveState::Complete;
    return MissionObjectiveState::InProgress;
}

float MissionObjectiveDefendColonySpaceport::GetHealthBar() const {
    const ColonySpaceport* spaceport = ColonySpaceport::Instance();
    return spaceport ? spaceport->GetHealthNormalised() : 0.0f;
}

std::optional<OptionalObjectiveCompletion> MissionObjectiveDefendColonySpaceport::GetOptionalObjectiveCompletion(
    bool) const {
    // Follows the state of the last update check, so nothing is handed out while the defence is in
    // progress or failed.
    if (m_state != MissionObjectiveState::Complete) return std::nullopt;
    return m_optionalCompletion;
}

void MissionObjectiveDefendColonySpaceport::CheckContent(std::vector<std::string>& problems) const {
    // Without this objective Evaluate can never return Complete, so an unset reference is reported
    // as a content problem.
    ObjectiveQueries::RequireSet(!!m_clearEnemiesObjective, "m_clearEnemiesObjective", problems);
}
