/*
 * Registers the UISelectableSelectionGroup component with the engine's type registry.
 */
#include "game/interface/UISelectableSelectionGroup.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(UISelectableSelectionGroup);
