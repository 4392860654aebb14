/*
 * Registers the filter as a component type; its behaviour is inline in the header.
 */
#include "game/interface/filters/UIInteractionFilterTotalBlock.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(UIInteractionFilterTotalBlock);
