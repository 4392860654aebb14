/*
 * Answers non-player ships from the current area and the mission's difficulty, keeping the base
 * class's answers for when the mission has none. The managers are looked up on every call that
 * needs one, so an area change shows in the next answer.
 */
#include "game/missions/areas/MissionNonPlayerShipServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/boarders/EnemyBoarderServices.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"

VX_REGISTER_COMPONENT(MissionNonPlayerShipServices);

std::vector<engine::Vector3> MissionNonPlayerShipServices::GetAreaCentralPoints() const {
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* info = areas ? areas->GetCurrentAreaInformation() : nullptr;
    return info ? info->GetCentralPoint() : NonPlayerShipServices::GetAreaCentralPoints();
}

// Unlike the central points, this has no base-class fallback: null is returned when there is no
// area manager or no current hierarchy, and callers must allow for it.
engine::Transform* MissionNonPlayerShipServices::GetPermanentSpawningHierarchy() const {
    const AreaManager* areas = AreaManager::Instance();
    engine::GameObject* hierarchy = areas ? areas->GetCurrentSpawningHierarchy(true) : nullptr;
    return hierarchy ? &hierarchy->GetTransform() : nullptr;
}

int MissionNonPlayerShipServices::GetMaxWingsDirect() const {
    MissionManager* manager = MissionManager::Instance();
    return manager ? manager->GetDifficultyMaxWingsDirect() : NonPlayerShipServices::GetMaxWingsDirect();
}

// Falls back like GetMaxWingsDirect, so both limits come from the same source at any moment.
DifficultyBoarderCounts MissionNonPlayerShipServices::GetBoarderCounts() const {
    MissionManager* manager = MissionManager::Instance();
    return manager ? manager->GetDifficultyBoarderCounts() : NonPlayerShipServices::GetBoarderCounts();
}

void MissionNonPlayerShipServices::ModifyCurrentXP(int amount) { EnemyBoarderServices::Get().ModifyCurrentXP(amount); }
