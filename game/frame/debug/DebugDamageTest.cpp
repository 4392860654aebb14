/*
 * Registers the component, whose counter starts at zero.
 */
#include "game/frame/debug/DebugDamageTest.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(DebugDamageTest);
