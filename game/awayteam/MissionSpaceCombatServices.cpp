#include "game/awayteam/MissionSpaceCombatServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/missions/areas/AreaManager.h"
#include "game/ship/systems/ShipInteriorServices.h"

VX_REGISTER_COMPONENT(MissionSpaceCombatServices);

engine::Transform* MissionSpaceCombatServices::GetCurrentSpawningHierarchy(bool permanent) const {
    const AreaManager* areas = AreaManager::Instance();
    engine::GameObject* node = areas ? areas->GetCurrentSpawningHierarchy(permanent) : nullptr;
    return node ? &node->GetTransform() : nullptr;
}

engine::Transform* MissionSpaceCombatServices::GetAwayTeamLevelTransform() const {
    if (!AwayTeamManager::m_isAwayTeamMode) return nullptr;
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    return manager ? manager->GetLevelTransform() : nullptr;
}

engine::Vector3 MissionSpaceCombatServices::GetPlayerShipVelocity() const {
    return ShipInteriorServices::Get().GetShipVelocity();
}
