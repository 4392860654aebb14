/*
 * Registers the system health as a component type with the engine.
 */
#include "game/ship/ShipSystemHealth.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipSystemHealth);
