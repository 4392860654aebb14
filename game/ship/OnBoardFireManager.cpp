/*
 * Registers OnBoardFireManager as a component type; it adds no behaviour.
 */
#include "game/ship/OnBoardFireManager.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(OnBoardFireManager);
