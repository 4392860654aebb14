#include "game/missions/manager/MissionDifficultyServices.h"

#include "engine/core/TypeRegistry.h"
#include "game/missions/manager/MissionManager.h"

VX_REGISTER_COMPONENT(MissionDifficultyShipInteriorServices);
VX_REGISTER_COMPONENT(MissionDifficultyOnBoardCombatServices);

float MissionDifficultyShipInteriorServices::GetEnemyHealthMultiplier(bool useDockerMultiplier) const {
    const MissionManager* manager = MissionManager::Instance();
    return manager ? manager->GetEnemyHealthMultiplier(useDockerMultiplier) : 1.0f;
}

float MissionDifficultyShipInteriorServices::GetDifficultyEnemyHealthMultiplier() const {
    MissionManager* manager = MissionManager::Instance();
    return manager ? manager->GetDifficultyEnemyHealthMultiplier() : 1.0f;
}

float MissionDifficultyOnBoardCombatServices::GetBoarderDamageMultiplier() const {
    const MissionManager* manager = MissionManager::Instance();
    return manager ? manager->GetBoarderDamageMultiplier() : 1.0f;
}
