/*
 * Registers the UISelectableExcludeDirectionalSearches component with the engine's type registry.
 */
#include "game/interface/UISelectableExcludeDirectionalSearches.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(UISelectableExcludeDirectionalSearches);
