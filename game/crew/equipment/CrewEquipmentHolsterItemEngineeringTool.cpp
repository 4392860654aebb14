/*
 * Registers the engineering tool as an asset; it adds no fields.
 */
#include "game/crew/equipment/CrewEquipmentHolsterItemEngineeringTool.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(CrewEquipmentHolsterItemEngineeringTool);
