/*
 * Registers PlatformSpecificFlowSwitch as a component, with no fields to visit.
 */
#include "game/frontend/console/PlatformSpecificFlowSwitch.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(PlatformSpecificFlowSwitch);
