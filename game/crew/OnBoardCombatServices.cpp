/*
 * Turns the position converter's current ship transform into its ShipSystems component, or null
 * when there is no ship or no such component.
 */
#include "game/crew/OnBoardCombatServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ship/PositionConverter.h"
#include "game/ship/ShipSystems.h"

ShipSystems* OnBoardCombatServices::GetCurrentShip() {
    engine::Transform* ship = PositionConverter::GetCurrentShip();
    return ship ? ship->GetGameObject().GetComponent<ShipSystems>() : nullptr;
}
