#include "game/flight/ShipNavigationSystem.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipNavigationSystem);
