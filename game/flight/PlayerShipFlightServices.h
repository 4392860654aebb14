// What the player ship's flight asks of the subsystems above it: the enemy fighter count that
// slows the hyperdrive's charge and the hang-around timer that the blockers hold (combat's target
// manager), and the centre points of the current area that the idle flight circles (missions).
// Without an answer there are no fighters, nothing to hold and no centre points.
#pragma once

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
};
