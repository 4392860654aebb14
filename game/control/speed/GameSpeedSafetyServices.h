// What the game speed controls ask of space combat: whether any enemy ship is about. Space combat
// answers it in a mission; the quiet default knows of none.
#pragma once

#include "engine/core/InstallableService.h"

class GameSpeedSafetyServices {
public:
    virtual ~GameSpeedSafetyServices() = default;
    virtual bool AnyEnemyShips() const { return false; }

    static GameSpeedSafetyServices& Get() { return engine::InstallableService<GameSpeedSafetyServices>::Get(); }
};
