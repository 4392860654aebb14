#include "game/crew/boarders/EnemyBoarderServices.h"

#include "game/crew/combat/OnBoardCombatServices.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/systems/ShipSystems.h"

EngineBoardingConfig* EnemyBoarderServices::GetEngineBoardingConfig() const {
    ShipSystems* ship = PositionConverter::GetShipSystems();
    return ship ? ship->GetEngineBoardingConfig() : nullptr;
}

const std::vector<ShipRoomArea*>& EnemyBoarderServices::GetShipRooms() const {
    m_shipRooms.clear();
    const ShipSystems* ship = PositionConverter::GetShipSystems();
    if (const ShipRoomLookup* lookup = ship ? ship->GetShipRoomLookup() : nullptr)
        for (const auto& room : lookup->GetAllRooms())
            if (ShipRoomArea* r = room.Get()) m_shipRooms.push_back(r);
    return m_shipRooms;
}
