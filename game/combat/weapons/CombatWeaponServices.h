// What the weapons ask of the subsystems above combat: where in the current area a fired shot is
// parented (missions), and the enemy damage factor of the difficulty and the mission. The mission
// installs its answers while it runs; without them shots go to the scene root and enemies hit at 1.
#pragma once

#include "engine/core/InstallableService.h"

namespace engine {
class Transform;
}

class CombatWeaponServices : public engine::InstallableService<CombatWeaponServices> {
public:
    virtual ~CombatWeaponServices() = default;

    // The current area's non-permanent spawning hierarchy; none: the scene root.
    virtual engine::Transform* GetCurrentSpawningHierarchy() const { return nullptr; }
    // The difficulty's enemy damage kick times the mission's enemy damage multiplier.
    virtual float GetEnemyDamageMultiplier() const { return 1.0f; }
};
