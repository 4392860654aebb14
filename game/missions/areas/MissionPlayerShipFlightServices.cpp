/*
 * Gathers what the player ship's flight needs from three sources: TargetManager for enemies and
 * hang-around blocks, AreaManager for centre points, MissionManager for the alignment limit. Lists
 * are built afresh per call and returned by value, so callers hold snapshots. Without its source a
 * query gives zero, false, an empty result or the base class's answer.
 */
#include "game/missions/areas/MissionPlayerShipFlightServices.h"

#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"

VX_REGISTER_COMPONENT(MissionPlayerShipFlightServices);

int MissionPlayerShipFlightServices::GetNumEnemyFightersNonDroneOrTurret() const {
    const TargetManager* targets = TargetManager::Instance();
    return targets ? targets->GetNumNonDroneEnemies() : 0;
}

bool MissionPlayerShipFlightServices::HasHangaroundHost() const { return TargetManager::Instance() != nullptr; }

// Without a target registry the request is dropped and not remembered. HasHangaroundHost tells a
// caller beforehand whether there is one to hold the block.
void MissionPlayerShipFlightServices::RegisterHangaroundBlock() {
    if (TargetManager* targets = TargetManager::Instance()) targets->RegisterHangaroundBlock();
}

void MissionPlayerShipFlightServices::RemoveHangaroundBlock() {
    if (TargetManager* targets = TargetManager::Instance()) targets->RemoveHangaroundBlock();
}

std::vector<PlayerShipFlightServices::CentrePoint> MissionPlayerShipFlightServices::GetAreaCentrePoints() const {
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* info = areas ? areas->GetCurrentAreaInformation() : nullptr;
    std::vector<CentrePoint> points;
    if (!info) return points;
    const std::vector<engine::Vector3>& centres = info->GetCentralPoint();
    points.reserve(centres.size());
    // Position and range are paired by index: point 2 takes the range stored under 2.
    for (size_t i = 0; i < centres.size(); ++i)
        points.push_back({centres[i], info->GetCentralPointRange(static_cast<int>(i))});
    return points;
}

std::vector<PlayerShipFlightServices::EnemyCluster> MissionPlayerShipFlightServices::GetEnemyClusters() const {
    const TargetManager* targets = TargetManager::Instance();
    std::vector<EnemyCluster> clusters;
    if (!targets) return clusters;
    const auto& centres = targets->GetEnemyClustering();
    const auto& counts = targets->GetEnemyClusterCount();
    // Centres and counts are parallel lists, so counts must have at least as many entries as
    // centres; the loop is bounded by centres alone.
    for (size_t i = 0; i < centres.size(); ++i) clusters.push_back({centres[i], counts[i]});
    return clusters;
}

std::optional<engine::Vector3> MissionPlayerShipFlightServices::GetFirstTaggedEnemyPosition() const {
    const TargetManager* targets = TargetManager::Instance();
    if (!targets) return std::nullopt;
    // The first match in list order wins, not the nearest one. Null entries are passed over, and
    // an empty optional means that no enemy is tagged.
    for (const TargetIdentifier* target : targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam))
        if (target && target->IsTagged()) return target->GetPosition();
    return std::nullopt;
}

int MissionPlayerShipFlightServices::GetMaxGroupAlign() const {
    MissionManager* manager = MissionManager::Instance();
    return manager ? manager->GetDifficultyMaxGroupAlign() : PlayerShipFlightServices::GetMaxGroupAlign();
}
