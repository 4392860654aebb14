/*
 * Registers the reactor as a component type with the engine.
 */
#include "game/ship/ShipReactor.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipReactor);
