/*
 * Runs the defence as a sequence that ends for good on completion. The shield is held empty until
 * an enemy is registered while the player's ship is in the objective's area; quiet time then
 * builds up, and at the end the shield, overdrive and turrets are switched on together. Check
 * advances all this, while the state, health bar and reward are worked out on request. The area
 * comes from the locator, and without one no attack is noticed and the objective cannot complete.
 */
#include "game/missions/objectives/MissionObjectiveDefendFriendlyShip.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/npc/INonPlayerShipHull.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/weapons/ShipStandaloneTurret.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/objectives/MissionObjectiveClearAllEnemies.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/ship/hull/ShipShieldDamageable.h"

VX_REGISTER_COMPONENT(MissionObjectiveDefendFriendlyShip);

void MissionObjectiveDefendFriendlyShip::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_shipToDefend", m_shipToDefend);
    engine::Field(v, "m_isOptional", m_isOptional);
    engine::Field(v, "m_locator", m_locator);
    engine::Field(v, "m_objectiveText", m_objectiveText);
    engine::Field(v, "m_minimumTime", m_minimumTime);
    engine::Field(v, "m_shield", m_shield);
    engine::Field(v, "m_turretsToEnable", m_turretsToEnable);
    engine::Field(v, "m_doOptionalCompletion", m_doOptionalCompletion);
    engine::Field(v, "m_optionalCompletionRewardResearch", m_optionalCompletionRewardResearch);
    engine::Field(v, "m_optionalCompletionRewardFunds", m_optionalCompletionRewardFunds);
    engine::Field(v, "m_optionalCompletionTitle", m_optionalCompletionTitle);
}

void MissionObjectiveDefendFriendlyShip::OnEnable() {
    MissionObjectiveBase::OnEnable();
    // The completion test matters when the objective is enabled again later: the shield refilled
    // at the end must not be emptied.
    if (ShipShieldDamageable* shield = m_shield.Get(); shield && !m_hasBeenCompleted) shield->SetEmpty();
}

void MissionObjectiveDefendFriendlyShip::RunUpdateCheck() { Check(static_cast<float>(engine::Time::FixedDeltaTime())); }

void MissionObjectiveDefendFriendlyShip::Check(float dt) {
    // Completion is final. Later enemies do not reopen it, and the shield and turrets are not
    // switched on a second time.
    if (m_hasBeenCompleted) return;
    // The ship may be built with its area after this objective was enabled, and its shield fills
    // itself when it starts: it is held empty until the attack begins.
    if (ShipShieldDamageable* shield = m_shield.Get(); shield && !m_hasStarted && shield->GetHealth() > 0.0f)
        shield->SetEmpty();
    // Counts from the first check, wherever the ship is and whether or not an attack has begun. If
    // the first enemy comes after 20 s, the default minimum of 5 s has already passed.
    m_timer += dt;
    const TargetManager* targets = TargetManager::Instance();
    const AreaData* area = GetAssociatedArea();
    if (area && ObjectiveQueries::ShipIsIn(area)) {
        // An enemy marks the start, then control falls through to the reset at the end, so the
        // quiet time stays at 0 while any enemy is listed.
        if (targets && !targets->GetTargetList(TargetManager::TargetType::EnemyTeam).empty()) {
            m_hasStarted = true;
        } else if (m_hasStarted && m_timer > m_minimumTime && !(targets && targets->GetActiveSpawnersRunning())) {
            m_completionTime += dt;
            if (m_completionTime > MissionObjectiveClearAllEnemies::c_quietSeconds) {
                if (ShipShieldDamageable* shield = m_shield.Get()) {
                    shield->ReplenishMax();
                    shield->SetOverdrive(true);
                }
                for (const auto& turret : m_turretsToEnable)
                    if (ShipStandaloneTurret* gun = turret.Get()) gun->SetAttackEnabled(true);
                m_hasBeenCompleted = true;
            }
            // Only a quiet step leaves here and keeps its time. Being elsewhere, an enemy, a
            // running spawner, no attack yet or an unfinished minimum time all reach the reset
            // below.
            return;
        }
    }
    m_completionTime = 0.0f;
}

// The ship is gone when its handle is empty or when its hull reports itself destroyed while the
// object still exists. A ship without a hull counts as present.
bool MissionObjectiveDefendFriendlyShip::ShipIsGone() const {
    const NonPlayerShip* ship = m_shipToDefend.Get();
    const INonPlayerShipHull* hull = ship ? ship->GetShipHull() : nullptr;
    return !ship || (hull && hull->IsDestroyed());
}

MissionObjectiveState MissionObjectiveDefendFriendlyShip::GetCurrentObjectiveStateInternal() const {
    // Tested before the loss of the ship, so losing it after completion does not turn success into
    // failure.
    if (m_hasBeenCompleted) return MissionObjectiveState::Complete;
    if (ShipIsGone()) return MissionObjectiveState::Failed;
    return MissionObjectiveState::InProgress;
}

float MissionObjectiveDefendFriendlyShip::GetHealthBar() const {
    if (ShipIsGone()) return 0.0f;
    // The handle can be used directly because ShipIsGone has already ruled out an empty one.
    const INonPlayerShipHull* hull = m_shipToDefend->GetShipHull();
    return hull ? hull->GetHealthNormalised() : 0.0f;
}

AreaData* MissionObjectiveDefendFriendlyShip::GetAssociatedArea() const {
    const MissionObjectLocator* locator = m_locator.Get();
    // Asked afresh on each call, so the objective follows the locator if its area changes.
    return locator ? locator->GetCurrentAreaData() : nullptr;
}

ProcessedStringPtr MissionObjectiveDefendFriendlyShip::GetText() const {
    return ObjectiveQueries::Text(m_objectiveText);
}

std::optional<OptionalObjectiveCompletion> MissionObjectiveDefendFriendlyShip::GetOptionalObjectiveCompletion(
    bool) const {
    if (!m_hasBeenCompleted || !m_isOptional || !m_doOptionalCompletion) return std::nullopt;
    OptionalObjectiveCompletion reward;
    reward.m_namedText = m_optionalCompletionTitle;
    reward.m_research = m_optionalCompletionRewardResearch;
    reward.m_credits = m_optionalCompletionRewardFunds;
    return reward;
}

void MissionObjectiveDefendFriendlyShip::CheckContent(std::vector<std::string>& problems) const {
    // Only the ship and the locator are required. The shield and turrets may be left unset, as
    // Check skips empty handles.
    ObjectiveQueries::RequireSet(!!m_shipToDefend, "m_shipToDefend", problems);
    ObjectiveQueries::RequireSet(!!m_locator, "m_locator", problems);
}
