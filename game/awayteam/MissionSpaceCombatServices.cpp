/*
 * Answers questions from space combat by asking the mission, area, away-team and ship singletons
 * at the moment of each call, and caches nothing. Where the mission or area manager is absent,
 * lookups give null or false and multipliers give 1, so combat carries on unscaled. Two components
 * share the work: one serves space combat in general, the other weapons.
 */
#include "game/awayteam/MissionSpaceCombatServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "engine/core/Transform.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/hazards/BlackHoleGravitation.h"
#include "game/missions/manager/MissionManager.h"
#include "game/ship/systems/ShipInteriorServices.h"

VX_REGISTER_COMPONENT(MissionSpaceCombatServices);
VX_REGISTER_COMPONENT(MissionCombatWeaponServices);

// The flag is passed on to the area manager to choose the hierarchy. Null means there is no area
// manager or it has no such node.
engine::Transform* MissionSpaceCombatServices::GetCurrentSpawningHierarchy(bool permanent) const {
    const AreaManager* areas = AreaManager::Instance();
    engine::GameObject* node = areas ? areas->GetCurrentSpawningHierarchy(permanent) : nullptr;
    return node ? &node->GetTransform() : nullptr;
}

engine::Transform* MissionSpaceCombatServices::GetAwayTeamLevelTransform() const {
    // The mode is checked first, so outside away play the answer is null even if a manager exists
    // and holds a level.
    if (!AwayTeamManager::IsAwayTeamMode()) return nullptr;
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    return manager ? manager->GetLevelTransform() : nullptr;
}

engine::Vector3 MissionSpaceCombatServices::GetPlayerShipVelocity() const {
    return ShipInteriorServices::Get().GetShipVelocity();
}

float MissionSpaceCombatServices::GetDifficultyEnemyHealthMultiplier() const {
    MissionManager* manager = MissionManager::Instance();
    return manager ? manager->GetDifficultyEnemyHealthMultiplier() : 1.0f;
}

float MissionSpaceCombatServices::GetEnemyHealthMultiplier(bool isDocker) const {
    const MissionManager* manager = MissionManager::Instance();
    return manager ? manager->GetEnemyHealthMultiplier(isDocker) : 1.0f;
}

// The weapons' variant always asks for the hierarchy that is not permanent.
engine::Transform* MissionCombatWeaponServices::GetCurrentSpawningHierarchy() const {
    const AreaManager* areas = AreaManager::Instance();
    engine::GameObject* node = areas ? areas->GetCurrentSpawningHierarchy(false) : nullptr;
    return node ? &node->GetTransform() : nullptr;
}

float MissionCombatWeaponServices::GetEnemyDamageMultiplier() const {
    MissionManager* manager = MissionManager::Instance();
    if (!manager) return 1.0f;
    const BalanceReactionState* balance = BalanceReactionState::Instance();
    // Without a balance state the dynamic difficulty stands in the middle.
    const float adjust01 = balance ? balance->GetDifficultyAdjust01() : 0.5f;
    // The two factors multiply: a difficulty factor of 1.2 with a mission factor of 1.5 gives 1.8.
    // The first depends on the balance adjustment, the second does not.
    return manager->GetDifficultyEnemyDamageMultiplier(adjust01) * manager->GetEnemyDamageMultiplier();
}

// Follows the chain from area manager to area information to anomaly to its gravitation component,
// and any missing link ends in false. The two outputs are written only on true, so a caller must
// check the result before reading them.
bool MissionSpaceCombatServices::GetBlackHole(engine::Vector3& position, float& pullAcceleration) const {
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* info = areas ? areas->GetCurrentAreaInformation() : nullptr;
    engine::GameObject* anomaly = info ? info->GetGravitationalAnomaly() : nullptr;
    // An anomaly without this component does not count as a black hole.
    const BlackHoleGravitation* hole = anomaly ? anomaly->GetComponent<BlackHoleGravitation>() : nullptr;
    if (!hole) return false;
    position = hole->GetTransform().GetPosition();
    pullAcceleration = hole->GetPullAcceleration();
    return true;
}
