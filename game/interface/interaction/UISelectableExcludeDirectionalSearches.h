// A selectable the controller's directional search passes over.
#pragma once

#include "game/interface/interaction/UISelectable.h"

class UISelectableExcludeDirectionalSearches : public UISelectable {
public:
    bool ExcludeFromDirectionalSearches() const override { return true; }
};
