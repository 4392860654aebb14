/*
 * Registers the menu's component type with the engine's type registry.
 */
#include "game/frame/debug/GameSpeedDebugMenu.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(GameSpeedDebugMenu);
