/*
 * Registers the menu component; its switches are compile-time constants elsewhere.
 */
#include "game/frame/debug/GodModeDebugMenu.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(GodModeDebugMenu);
