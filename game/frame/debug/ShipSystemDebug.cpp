/*
 * Registers the component type, which has no behaviour of its own.
 */
#include "game/frame/debug/ShipSystemDebug.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipSystemDebug);
