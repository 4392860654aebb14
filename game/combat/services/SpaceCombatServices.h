// What space combat asks of the subsystems above it: where run-time spawns of the current area
// go (missions), the away-team level while a team is out (away team), the enemy health scaling of
// the difficulty (missions and campaign) and the current area's black hole (missions). The mission
// installs its answer while it runs; the quiet default has no area, no level, no scaling and no
// black hole, so spawns go to the scene's root.
#pragma once

#include "engine/core/InstallableService.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class SpaceCombatServices : public engine::InstallableService<SpaceCombatServices> {
public:
    virtual ~SpaceCombatServices() = default;

    // The current area's spawning hierarchy: the temporary one, or with `permanent` the one that
    // stays with the area.
    virtual engine::Transform* GetCurrentSpawningHierarchy(bool permanent) const { return nullptr; }
    // The away-team level's root while the away-team mode is on, else none.
    virtual engine::Transform* GetAwayTeamLevelTransform() const { return nullptr; }
    // The current difficulty setting's enemy health factor.
    virtual float GetDifficultyEnemyHealthMultiplier() const { return 1.0f; }
    // The overall enemy health factor of the campaign's difficulty (the docker one when asked).
    virtual float GetEnemyHealthMultiplier(bool isDocker) const { return 1.0f; }
    // The current area's black hole: false without one.
    virtual bool GetBlackHole(engine::Vector3& position, float& pullAcceleration) const { return false; }
    // The player ship's world velocity.
    virtual engine::Vector3 GetPlayerShipVelocity() const { return {}; }
};
