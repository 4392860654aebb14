// What a character's movement asks of the subsystems above it: the player ship's velocity
// (flight) and the current area's centre points and spawning hierarchy (missions). The mission
// installs its answers for as long as it runs; without them the ship stands still, the area has
// no centre and things leaving the ship go to the scene's root.
#pragma once

#include "engine/core/InstallableService.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class CharacterMovementServices : public engine::InstallableService<CharacterMovementServices> {
public:
    virtual ~CharacterMovementServices() = default;

    // Flight: the player ship's world velocity.
    virtual engine::Vector3 GetPlayerShipVelocity() const { return {}; }
    // Missions: the current area's central point nearest a world position; false without any.
    virtual bool GetNearestAreaCentralPoint(const engine::Vector3& worldPosition, engine::Vector3& point) const {
        return false;
    }
    // Missions: where in the current area things that have left the ship belong; none: the root.
    virtual engine::Transform* GetAreaSpawningHierarchy() const { return nullptr; }
};
