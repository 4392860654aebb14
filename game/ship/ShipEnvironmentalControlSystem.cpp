/*
 * Registers ShipEnvironmentalControlSystem as a component type; it adds no behaviour.
 */
#include "game/ship/ShipEnvironmentalControlSystem.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipEnvironmentalControlSystem);
