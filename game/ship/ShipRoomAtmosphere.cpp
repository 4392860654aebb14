/*
 * Registers a room's atmosphere as a component type with the engine.
 */
#include "game/ship/ShipRoomAtmosphere.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipRoomAtmosphere);
