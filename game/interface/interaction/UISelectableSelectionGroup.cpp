/*
 * Registers the selectable type that leaves its touch reading empty.
 */
#include "game/interface/interaction/UISelectableSelectionGroup.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(UISelectableSelectionGroup);
