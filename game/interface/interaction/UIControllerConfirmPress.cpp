/*
 * Moves a selectable between the caller's hovered and pressed handles as the confirm button goes
 * down and up, changing both handles in place.
 */
#include "game/interface/interaction/UIControllerConfirmPress.h"

#include "game/interface/interaction/UISelectable.h"

void UIControllerConfirmPress::Apply(UIInteractionStack::ButtonPressType actionType,
                                     engine::Handle<UISelectable>& hoveredItem, engine::Handle<UISelectable>& downItem,
                                     bool hoverBeforePressUp) {
    using ButtonPressType = UIInteractionStack::ButtonPressType;
    if (actionType == ButtonPressType::PressDown) {
        if (UISelectable* hovered = hoveredItem.Get(); hovered && hovered->IsInteractionEnabled()) {
            // In both branches the handles are set before any callback runs and read again after
            // the first one, since a callback may destroy the selectable or change the handles.
            // Holding on to the raw pointer instead could call into a destroyed object.
            downItem = hovered;
            hovered->HoverOff();
            if (UISelectable* down = downItem.Get()) down->PressDown();
        }
    } else if (actionType == ButtonPressType::Release) {
        if (UISelectable* down = downItem.Get(); down && down->IsInteractionEnabled()) {
            hoveredItem = down;
            downItem.Reset();
            if (hoverBeforePressUp) {
                down->HoverOver();
                if (UISelectable* still = hoveredItem.Get()) still->PressUp();
            } else {
                down->PressUp();
                if (UISelectable* still = hoveredItem.Get()) still->HoverOver();
            }
        }
    }
}
