/*
 * Registers the component type and adds no behaviour of its own.
 */
#include "game/frame/debug/ChampionDebug.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ChampionDebug);
