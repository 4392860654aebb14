/*
 * Registers the atmosphere purge as a component type with the engine.
 */
#include "game/ship/ShipPurgeAtmosphereSystem.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipPurgeAtmosphereSystem);
