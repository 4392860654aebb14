/*
 * Answers questions about the current ship for the boarder code. The ship is looked up afresh on
 * each call, so a change of ship is picked up at once.
 */
#include "game/crew/EnemyBoarderServices.h"

#include "game/crew/OnBoardCombatServices.h"
#include "game/ship/ShipRoomArea.h"
#include "game/ship/ShipRoomLookup.h"
#include "game/ship/ShipSystems.h"

EngineBoardingConfig* EnemyBoarderServices::GetEngineBoardingConfig() const {
    ShipSystems* ship = OnBoardCombatServices::GetCurrentShip();
    return ship ? ship->GetEngineBoardingConfig() : nullptr;
}

std::vector<ShipRoomArea*> EnemyBoarderServices::GetShipRooms() const {
    std::vector<ShipRoomArea*> rooms;
    const ShipSystems* ship = OnBoardCombatServices::GetCurrentShip();
    // Without a ship or a room lookup the list comes back empty, and handles whose room is gone
    // are left out.
    if (const ShipRoomLookup* lookup = ship ? ship->GetShipRoomLookup() : nullptr)
        for (const auto& room : lookup->GetAllRooms())
            if (ShipRoomArea* r = room.Get()) rooms.push_back(r);
    return rooms;
}
