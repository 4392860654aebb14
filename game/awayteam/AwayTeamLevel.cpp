#include "game/awayteam/AwayTeamLevel.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AwayTeamLevel);
