/*
 * Finds the current ship's ShipSystems on the object of its transform, giving null when there is
 * no current ship.
 */
#include "game/crew/combat/OnBoardCombatServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipSystems.h"

ShipSystems* OnBoardCombatServices::GetCurrentShip() {
    engine::Transform* ship = PositionConverter::GetCurrentShip();
    return ship ? ship->GetGameObject().GetComponent<ShipSystems>() : nullptr;
}
