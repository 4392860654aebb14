/*
 * Registers the shield section as a component type with the engine.
 */
#include "game/ship/ShipShieldDamageable.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipShieldDamageable);
