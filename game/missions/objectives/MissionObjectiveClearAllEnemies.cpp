/*
 * Completes an objective once the ship has been in its area for an unbroken quiet spell, with no
 * enemies and no spawners running. Each fixed step passes its length to Check, which adds to the
 * quiet time or sets it back to zero. The target is a set area, the current area, the first area
 * seen, or the one named by a generated mission. Leaving the area can fail the authored objective
 * or reopen a linked one, while the generated kind only loses its quiet time.
 */
#include "game/missions/objectives/MissionObjectiveClearAllEnemies.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetManager.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionDataDynamic.h"

VX_REGISTER_COMPONENT(MissionObjectiveClearAllEnemies);
VX_REGISTER_COMPONENT(MissionObjectiveClearAllEnemiesCurrentArea);
VX_REGISTER_COMPONENT(MissionObjectiveClearAllEnemiesDynamic);

namespace {

AreaData* CurrentArea() {
    const AreaManager* areas = AreaManager::Instance();
    return areas ? areas->GetCurrentArea() : nullptr;
}

// Without a target manager this reads as no enemies, and the spawner check below likewise reads as
// none running.
bool EnemiesPresent() {
    const TargetManager* targets = TargetManager::Instance();
    return targets && !targets->GetTargetList(TargetManager::TargetType::EnemyTeam).empty();
}

bool SpawnersRunning() {
    const TargetManager* targets = TargetManager::Instance();
    return targets && targets->GetActiveSpawnersRunning();
}

ProcessedStringPtr ClearText() {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return (catalogue ? catalogue->GetNamedText(MissionObjectiveClearAllEnemies::c_textKey)
                      : PreProcessedString::Missing())
        ->GetProcessed();
}

// Two null areas count as the same, so a caller for whom a missing target must not match has to
// test for null first.
bool SameArea(const AreaData* a, const AreaData* b) { return a == b || (a && a->SameAreaAs(b)); }

}  // namespace

void MissionObjectiveClearAllEnemies::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_forArea", m_forArea);
    engine::Field(v, "m_waitForEnemiesToExist", m_waitForEnemiesToExist);
    engine::Field(v, "m_minimumTime", m_minimumTime);
    engine::Field(v, "m_reachAreaOptional", m_reachAreaOptional);
}

void MissionObjectiveClearAllEnemies::RunUpdateCheck() { Check(static_cast<float>(engine::Time::FixedDeltaTime())); }

// With no area set the target follows the ship: the current area is compared with itself, so the
// ship counts as inside wherever it is.
AreaData* MissionObjectiveClearAllEnemies::GetAssociatedArea() const { return m_forArea ? m_forArea : CurrentArea(); }

ProcessedStringPtr MissionObjectiveClearAllEnemies::GetText() const { return ClearText(); }

bool MissionObjectiveClearAllEnemies::IsShipInArea() const { return SameArea(CurrentArea(), GetAssociatedArea()); }

// Leaving is forgiven only when the linked objective can be reopened. An unset link or one of
// another kind makes the cast null, and the objective fails.
void MissionObjectiveClearAllEnemies::OnOutsideArea() {
    auto* reach = dynamic_cast<IReopenableObjective*>(m_reachAreaOptional.Get());
    if (!reach) {
        m_state = MissionObjectiveState::Failed;
        return;
    }
    // Runs again on each step spent outside. Clearing the start flag means that, when waiting for
    // enemies is asked for, they must be seen again after the return.
    reach->Uncomplete();
    m_hasStarted = false;
}

void MissionObjectiveClearAllEnemies::Check(float dt) {
    // Complete and Failed are final here; later steps change nothing.
    if (m_state != MissionObjectiveState::InProgress) return;
    // Counts every step in progress, including those outside the area, so the minimum time is not
    // measured from arrival.
    m_timer += dt;
    if (!m_waitForEnemiesToExist) m_hasStarted = true;
    if (!IsShipInArea()) {
        OnOutsideArea();
        if (m_state != MissionObjectiveState::InProgress) return;
    } else if (EnemiesPresent()) {
        m_hasStarted = true;
    } else if (m_hasStarted && m_timer > m_minimumTime && !SpawnersRunning()) {
        m_completionTime += dt;
        // Strictly greater: a total that just equals the quiet time needs one more step.
        if (m_completionTime > c_quietSeconds) m_state = MissionObjectiveState::Complete;
        return;
    }
    // Reached by every step that is still in progress and not quiet: outside, enemies present, not
    // started, too early, or spawners running. Quiet time must therefore be continuous, and one
    // enemy appearing restarts it.
    m_completionTime = 0.0f;
}

void MissionObjectiveClearAllEnemiesCurrentArea::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_waitForEnemiesToExist", m_waitForEnemiesToExist);
    engine::Field(v, "m_minimumTime", m_minimumTime);
    engine::Field(v, "m_isOptional", m_isOptional);
    engine::Field(v, "m_optionalCompletion", m_optionalCompletion);
}

AreaData* MissionObjectiveClearAllEnemiesCurrentArea::GetAssociatedArea() const {
    // Fixes the area at the first call that finds one, so the target does not move with the ship
    // afterwards. While there is no current area it stays null and the next call tries again.
    if (!m_area) m_area = CurrentArea();
    return m_area;
}

std::optional<OptionalObjectiveCompletion> MissionObjectiveClearAllEnemiesCurrentArea::GetOptionalObjectiveCompletion(
    bool) const {
    // The landed flag is ignored, so the reward reads the same before and after landing.
    return m_optionalCompletion;
}

void MissionObjectiveClearAllEnemiesDynamic::SetUp(MissionDataDynamic* missionData, MissionPrefab*) {
    // Without mission data the target is null, and Check then makes no progress.
    m_targetArea = missionData ? missionData->GetTargetArea() : nullptr;
}

void MissionObjectiveClearAllEnemiesDynamic::RunUpdateCheck() {
    Check(static_cast<float>(engine::Time::FixedDeltaTime()));
}

AreaData* MissionObjectiveClearAllEnemiesDynamic::GetAssociatedArea() const { return m_targetArea; }

ProcessedStringPtr MissionObjectiveClearAllEnemiesDynamic::GetText() const { return ClearText(); }

// Has no minimum time and no setting for waiting: enemies must have been seen in the target area
// at least once, so an area that is empty from the start does not complete. Unlike the authored
// kind, leaving keeps the start flag and loses only the quiet time.
void MissionObjectiveClearAllEnemiesDynamic::Check(float dt) {
    if (m_hasBeenCompleted) return;
    const AreaData* target = GetAssociatedArea();
    // The null test is needed because SameArea would match a missing target with a missing current
    // area.
    if (target && SameArea(CurrentArea(), target)) {
        if (EnemiesPresent()) {
            m_hasStarted = true;
        } else if (m_hasStarted && !SpawnersRunning()) {
            m_completionTime += dt;
            if (m_completionTime > MissionObjectiveClearAllEnemies::c_quietSeconds) m_hasBeenCompleted = true;
            return;
        }
    }
    m_completionTime = 0.0f;
}
