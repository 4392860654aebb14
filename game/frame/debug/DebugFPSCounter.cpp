/*
 * Registers the component type; no frames are counted here.
 */
#include "game/frame/debug/DebugFPSCounter.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(DebugFPSCounter);
