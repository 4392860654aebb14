/*
 * Registers the component type, which has no behaviour of its own here.
 */
#include "game/frontend/camera/SwooshAudioTrigger.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(SwooshAudioTrigger);
