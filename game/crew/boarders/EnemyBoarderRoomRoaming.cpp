#include "game/crew/boarders/EnemyBoarderRoomRoaming.h"

#include <algorithm>

#include "engine/math/SharedRandom.h"
#include "game/crew/boarders/EnemyBoarderServices.h"
#include "game/ship/rooms/ShipRoomArea.h"

namespace EnemyBoarderRoomRoaming {

namespace {
bool Contains(const Explored& explored, const ShipRoomArea* room) {
    return std::any_of(explored.begin(), explored.end(), [room](const auto& h) { return h.Get() == room; });
}
}  // namespace

ShipRoomArea* ChooseRoom(Explored& explored) {
    const std::vector<ShipRoomArea*>& rooms = EnemyBoarderServices::Get().GetShipRooms();
    // Room enough for every room once, so marking them explored never grows the list.
    if (explored.capacity() < rooms.size()) explored.reserve(rooms.size());
    // The n-th unexplored room in the ship's order is drawn, counted in place rather than copied.
    int offered = 0;
    for (ShipRoomArea* r : rooms)
        if (!Contains(explored, r)) ++offered;
    if (offered == 0) {
        explored.clear();
        offered = static_cast<int>(rooms.size());
    }
    if (offered == 0) return nullptr;
    int pick = engine::SharedRandom::Range(0, offered);
    for (ShipRoomArea* r : rooms)
        if (!Contains(explored, r) && pick-- == 0) return r;
    return nullptr;
}

void MarkExplored(Explored& explored, ShipRoomArea* room) {
    if (room && !Contains(explored, room)) explored.emplace_back(room);
}

}  // namespace EnemyBoarderRoomRoaming
