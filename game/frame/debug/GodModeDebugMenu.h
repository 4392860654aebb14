// The god-mode debug menu and the cheats it stands for. No build of the game turns them on, so
// every switch reads false; the code that would honour them asks here.
#pragma once

#include "engine/core/Component.h"

class GodModeDebugMenu : public engine::Component {
public:
    static bool CrewInvincible() { return s_crewInvincible; }
    static bool ShieldsInvincible() { return s_shieldsInvincible; }
    static bool EnemySpawnsOff() { return s_enemySpawnsOff; }

private:
    static constexpr bool s_crewInvincible = false;
    static constexpr bool s_shieldsInvincible = false;
    static constexpr bool s_enemySpawnsOff = false;
};
