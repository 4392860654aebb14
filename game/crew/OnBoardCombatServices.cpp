#include "game/crew/OnBoardCombatServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ship/PositionConverter.h"
#include "game/ship/ShipSystems.h"

namespace {
OnBoardCombatServices s_default;
OnBoardCombatServices* s_installed = nullptr;
}  // namespace

OnBoardCombatServices& OnBoardCombatServices::Get() { return s_installed ? *s_installed : s_default; }

OnBoardCombatServices* OnBoardCombatServices::Install(OnBoardCombatServices* services) {
    OnBoardCombatServices* previous = s_installed;
    s_installed = services;
    return previous;
}

ShipSystems* OnBoardCombatServices::GetCurrentShip() {
    engine::Transform* ship = PositionConverter::GetCurrentShip();
    return ship ? ship->GetGameObject().GetComponent<ShipSystems>() : nullptr;
}
