/*
 * Registers the component type with the engine; it adds no behaviour.
 */
#include "game/ship/EngineBoardingConfig.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(EngineBoardingConfig);
