/*
 * Registers the selectable type whose search exclusion is fixed in its header.
 */
#include "game/interface/interaction/UISelectableExcludeDirectionalSearches.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(UISelectableExcludeDirectionalSearches);
