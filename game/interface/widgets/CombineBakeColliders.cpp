/*
 * Registers a component type that adds no fields or behaviour.
 */
#include "game/interface/widgets/CombineBakeColliders.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(CombineBakeColliders);
