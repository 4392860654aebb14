/*
 * Registers PowerConduitInteractive as a component type; it adds no behaviour.
 */
#include "game/ship/PowerConduitInteractive.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(PowerConduitInteractive);
