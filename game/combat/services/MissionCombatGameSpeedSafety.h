// The mission's answer to the game speed controls: an enemy ship anywhere on the target manager's
// list keeps fast forward off.
#pragma once

#include "game/control/services/MissionInstalledService.h"
#include "game/control/speed/GameSpeedSafetyServices.h"

class MissionCombatGameSpeedSafety : public MissionInstalledService<GameSpeedSafetyServices> {
public:
    bool AnyEnemyShips() const override;
};
