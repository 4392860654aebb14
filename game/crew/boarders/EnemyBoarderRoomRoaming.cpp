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
    const std::vector<ShipRoomArea*> rooms = EnemyBoarderServices::Get().GetShipRooms();
    std::vector<ShipRoomArea*> offered;
    for (ShipRoomArea* r : rooms)
        if (!Contains(explored, r)) offered.push_back(r);
    if (offered.empty()) {
        explored.clear();
        offered = rooms;
    }
    if (offered.empty()) return nullptr;
    return offered[engine::SharedRandom::Range(0, static_cast<int>(offered.size()))];
}

void MarkExplored(Explored& explored, ShipRoomArea* room) {
    if (room && !Contains(explored, room)) explored.emplace_back(room);
}

}  // namespace EnemyBoarderRoomRoaming
