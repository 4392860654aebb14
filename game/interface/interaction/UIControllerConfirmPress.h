// The confirm button of the controller filters: pressing it presses the highlighted selectable,
// letting go releases the pressed one and highlights it again. Shared by the filters that differ
// only in when they take the press.
#pragma once

#include "engine/core/Handle.h"
#include "game/interface/interaction/UIInteractionStack.h"

class UISelectable;

class UIControllerConfirmPress {
public:
    // `hoverBeforePressUp`: on release, highlight first, then release (else release first).
    static void Apply(UIInteractionStack::ButtonPressType actionType, engine::Handle<UISelectable>& hoveredItem,
                      engine::Handle<UISelectable>& downItem, bool hoverBeforePressUp = true);
};
