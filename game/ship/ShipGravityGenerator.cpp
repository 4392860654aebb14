/*
 * Registers ShipGravityGenerator as a component type with the engine's registry.
 */
#include "game/ship/ShipGravityGenerator.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipGravityGenerator);
