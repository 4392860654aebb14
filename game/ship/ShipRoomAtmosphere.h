// A room's air. So far only the room's reference to it.
#pragma once

#include "engine/core/Component.h"

class ShipRoomAtmosphere : public engine::Component {};
