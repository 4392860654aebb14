/*
 * Registers the component type so the registry knows it.
 */
#include "game/frame/debug/TwitchSDKImplementation.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(TwitchSDKImplementation);
