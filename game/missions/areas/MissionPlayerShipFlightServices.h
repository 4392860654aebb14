// The running mission's answers to what the player ship's flight asks above it: the fighter count
// and the hang-around blocks of the target registry, its enemy clusters and the first tagged
// enemy for the combat idles, the current area's centre points, and the difficulty's limit on
// ships aligned with one ship at once.
#pragma once

#include "game/control/services/MissionInstalledService.h"
#include "game/flight/PlayerShipFlightServices.h"

class MissionPlayerShipFlightServices : public MissionInstalledService<PlayerShipFlightServices> {
public:
    int GetNumEnemyFightersNonDroneOrTurret() const override;
    bool HasHangaroundHost() const override;
    void RegisterHangaroundBlock() override;
    void RemoveHangaroundBlock() override;
    std::vector<CentrePoint> GetAreaCentrePoints() const override;
    std::vector<EnemyCluster> GetEnemyClusters() const override;
    std::optional<engine::Vector3> GetFirstTaggedEnemyPosition() const override;
    int GetMaxGroupAlign() const override;
};
