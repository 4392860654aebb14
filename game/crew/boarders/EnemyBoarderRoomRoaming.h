// How boarders roam the ship: a room they have not explored yet, drawn at random, until every room
// has been seen, when all are offered again.
#pragma once

#include <vector>

#include "engine/core/Handle.h"

class ShipRoomArea;

namespace EnemyBoarderRoomRoaming {
using Explored = std::vector<engine::Handle<ShipRoomArea>>;
// None when the ship has no rooms; empties `explored` when every room is in it.
ShipRoomArea* ChooseRoom(Explored& explored);
void MarkExplored(Explored& explored, ShipRoomArea* room);
}  // namespace EnemyBoarderRoomRoaming
