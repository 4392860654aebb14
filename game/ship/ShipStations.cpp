/*
 * Registers the ship's station registry as an engine component type.
 */
#include "game/ship/ShipStations.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipStations);
