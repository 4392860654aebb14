/*
 * Places its object directly at a given position, without walking it there.
 */
#include "game/awayteam/GearPackMule.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(GearPackMule);

void GearPackMule::WarpToPosition(float x, float y, float z) { GetTransform().SetPosition({x, y, z}); }
