/*
 * Registers the UIInteractionFilterTotalBlock component with the engine's type registry.
 */
#include "game/interface/UIInteractionFilterTotalBlock.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(UIInteractionFilterTotalBlock);
