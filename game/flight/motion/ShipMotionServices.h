// What ship motion asks of the subsystems above it: where in the current area a ship goes when it
// leaves a parent (missions), and the arrival effect of a ship that slides in (combat's effect
// pools). The mission installs its answers while it runs; without them a ship leaving a parent
// goes to the scene's root and arrives without an effect.
#pragma once

#include "engine/core/InstallableService.h"

namespace engine {
class Transform;
}

class ShipMotionServices : public engine::InstallableService<ShipMotionServices> {
public:
    virtual ~ShipMotionServices() = default;

    // The current area's permanent spawning hierarchy; none: the scene root.
    virtual engine::Transform* GetPermanentSpawningHierarchy() const { return nullptr; }
    // Spawns the pooled arrival effect under the ship, at the given uniform scale.
    virtual void DoFxShipArrive(engine::Transform& ship, float scale) {}
};
