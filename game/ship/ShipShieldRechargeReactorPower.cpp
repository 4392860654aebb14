/*
 * Registers the shield recharge as a component type with the engine.
 */
#include "game/ship/ShipShieldRechargeReactorPower.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipShieldRechargeReactorPower);
