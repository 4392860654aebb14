/*
 * Registers the component type with the engine; it adds no behaviour.
 */
#include "game/ship/CarryableItem.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(CarryableItem);
