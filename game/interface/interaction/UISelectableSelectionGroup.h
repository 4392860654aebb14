// A selectable that only the filters drive: it never reads the touch itself.
#pragma once

#include "game/interface/interaction/UISelectable.h"

class UISelectableSelectionGroup : public UISelectable {
public:
    void ProcessInput() override {}
};
