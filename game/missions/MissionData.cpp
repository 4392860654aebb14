#include "game/missions/MissionData.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(MissionData);
