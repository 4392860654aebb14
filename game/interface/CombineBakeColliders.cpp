/*
 * Registers the CombineBakeColliders component with the engine's type registry.
 */
#include "game/interface/CombineBakeColliders.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(CombineBakeColliders);
