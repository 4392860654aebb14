/*
 * Registers the tractor beam as a component type with the engine.
 */
#include "game/ship/TractorBeam.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(TractorBeam);
