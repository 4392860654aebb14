/*
 * Thin adapters between the combat and on-board services and MissionManager. Each multiplier call
 * looks up the manager singleton afresh and falls back to a neutral 1.0 when there is none, so
 * scaled values stay unchanged outside a mission. The objective check bypasses the manager and
 * reads the linked component directly.
 */
#include "game/missions/manager/MissionDifficultyServices.h"

#include "engine/core/TypeRegistry.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

VX_REGISTER_COMPONENT(MissionDifficultyShipInteriorServices);
VX_REGISTER_COMPONENT(MissionDifficultyOnBoardCombatServices);

float MissionDifficultyShipInteriorServices::GetEnemyHealthMultiplier(bool useDockerMultiplier) const {
    const MissionManager* manager = MissionManager::Instance();
    return manager ? manager->GetEnemyHealthMultiplier(useDockerMultiplier) : 1.0f;
}

float MissionDifficultyShipInteriorServices::GetDifficultyEnemyHealthMultiplier() const {
    // Needs a non-const manager, because the first tier lookup is cached inside it; the other two
    // multipliers only read.
    MissionManager* manager = MissionManager::Instance();
    return manager ? manager->GetDifficultyEnemyHealthMultiplier() : 1.0f;
}

// A link that is empty or not an objective is never complete.
bool MissionDifficultyShipInteriorServices::IsObjectiveComplete(const engine::Component* objective) const {
    // The cast yields null both for a null link and for a component of another type, so one test
    // covers both.
    const auto* linked = dynamic_cast<const MissionObjectiveBase*>(objective);
    return linked && linked->GetCurrentObjectiveState() == MissionObjectiveState::Complete;
}

float MissionDifficultyOnBoardCombatServices::GetBoarderDamageMultiplier() const {
    const MissionManager* manager = MissionManager::Instance();
    return manager ? manager->GetBoarderDamageMultiplier() : 1.0f;
}
