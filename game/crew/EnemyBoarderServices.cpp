#include "game/crew/EnemyBoarderServices.h"

#include "game/crew/OnBoardCombatServices.h"
#include "game/ship/ShipSystems.h"

namespace {
EnemyBoarderServices s_default;
EnemyBoarderServices* s_installed = nullptr;
}  // namespace

EnemyBoarderServices& EnemyBoarderServices::Get() { return s_installed ? *s_installed : s_default; }

EnemyBoarderServices* EnemyBoarderServices::Install(EnemyBoarderServices* services) {
    EnemyBoarderServices* previous = s_installed;
    s_installed = services;
    return previous;
}

EngineBoardingConfig* EnemyBoarderServices::GetEngineBoardingConfig() const {
    ShipSystems* ship = OnBoardCombatServices::GetCurrentShip();
    return ship ? ship->GetEngineBoardingConfig() : nullptr;
}
