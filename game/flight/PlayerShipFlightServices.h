// What the player ship's flight asks of the subsystems above it: the enemy fighter count that
// slows the hyperdrive's charge, the hang-around timer that the blockers hold, the enemy clusters
// and the tagged enemy that the combat idles turn to (combat's target manager); the centre points
// of the current area that the idle flight circles and the difficulty's limit on ships aligned
// with one ship at once (missions). Without an answer there are no fighters, nothing to hold, no
// clusters, no tagged enemy, no centre points and no limit.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/InstallableService.h"
#include "engine/math/Vector3.h"

class PlayerShipFlightServices : public engine::InstallableService<PlayerShipFlightServices> {
public:
    virtual ~PlayerShipFlightServices() = default;

    // Enemy fighters in the area that are neither drones nor turrets.
    virtual int GetNumEnemyFightersNonDroneOrTurret() const { return 0; }
    // Whether a target manager is there to take blocks.
    virtual bool HasHangaroundHost() const { return false; }
    virtual void RegisterHangaroundBlock() {}
    virtual void RemoveHangaroundBlock() {}

    struct CentrePoint {
        engine::Vector3 position;
        float range = 0.0f;
    };
    virtual std::vector<CentrePoint> GetAreaCentrePoints() const { return {}; }

    struct EnemyCluster {
        engine::Vector3 position;
        int count = 0;
    };
    virtual std::vector<EnemyCluster> GetEnemyClusters() const { return {}; }
    // The first enemy target the player has tagged.
    virtual std::optional<engine::Vector3> GetFirstTaggedEnemyPosition() const { return std::nullopt; }
    virtual int GetMaxGroupAlign() const { return std::numeric_limits<int>::max(); }
};
