// The mission scene's answers to space combat: run-time spawns go under the current area's
// spawning hierarchy, and while an away team is out its level takes the explosions. The
// difficulty's enemy health scaling and the black hole's pull keep their quiet defaults until the
// mission manager and the hazards answer them.
#pragma once

#include "game/combat/services/SpaceCombatServices.h"
#include "game/control/services/MissionInstalledService.h"

class MissionSpaceCombatServices : public MissionInstalledService<SpaceCombatServices> {
public:
    engine::Transform* GetCurrentSpawningHierarchy(bool permanent) const override;
    engine::Transform* GetAwayTeamLevelTransform() const override;
    engine::Vector3 GetPlayerShipVelocity() const override;
};
