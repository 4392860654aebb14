// The mission scene's answers to space combat: run-time spawns go under the current area's
// spawning hierarchy, and while an away team is out its level takes the explosions; enemies' health
// and their turrets' damage follow the mission's difficulty; debris is drawn to the current area's
// black hole.
#pragma once

#include "game/combat/services/SpaceCombatServices.h"
#include "game/combat/weapons/CombatWeaponServices.h"
#include "game/control/services/MissionInstalledService.h"

class MissionSpaceCombatServices : public MissionInstalledService<SpaceCombatServices> {
public:
    engine::Transform* GetCurrentSpawningHierarchy(bool permanent) const override;
    engine::Transform* GetAwayTeamLevelTransform() const override;
    engine::Vector3 GetPlayerShipVelocity() const override;
    bool GetBlackHole(engine::Vector3& position, float& pullAcceleration) const override;
    float GetDifficultyEnemyHealthMultiplier() const override;
    float GetEnemyHealthMultiplier(bool isDocker) const override;
};

// The mission scene's answers to the weapons: shots fired go under the current area's spawning
// hierarchy (they leave with the area), and enemy turrets hit by the difficulty tier's damage range
// where the dynamic difficulty stands, times the game mode's damage factor.
class MissionCombatWeaponServices : public MissionInstalledService<CombatWeaponServices> {
public:
    engine::Transform* GetCurrentSpawningHierarchy() const override;
    float GetEnemyDamageMultiplier() const override;
};
