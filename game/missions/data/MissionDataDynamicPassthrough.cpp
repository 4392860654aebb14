/*
 * Registers the component, whose mission handle is set only through code.
 */
#include "game/missions/data/MissionDataDynamicPassthrough.h"

#include "engine/core/TypeRegistry.h"
#include "game/missions/manager/MissionDataDynamic.h"

VX_REGISTER_COMPONENT(MissionDataDynamicPassthrough);
