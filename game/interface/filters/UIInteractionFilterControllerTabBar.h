// Two gamepad buttons step left and right through a row of tabs and press the tab they land on.
#pragma once

#include "game/interface/filters/UIInteractionFilter.h"
#include "game/interface/filters/UIInteractionFilterMask.h"
#include "game/interface/interaction/UISelectable.h"

// Keeps the place in the row between button events, so that each step continues from the tab the
// last one reached. The tabs come from the mask, and without one the two buttons are still
// consumed but move nothing.
class UIInteractionFilterControllerTabBar : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    void OnLeaveInputStack() override;
    void OnEnterInputStack() override;

    void SetButtons(UIInteractionStack::PressedButton left, UIInteractionStack::PressedButton right) {
        m_leftButton = left;
        m_rightButton = right;
    }
    void SetFilterMask(UIInteractionFilterMask* mask) { m_filterMask = mask; }
    // Null while the filter has no place in the row, as after it leaves the stack or when the mask
    // gives no default item.
    UISelectable* GetHoveredItem() const { return m_hoveredItem.Get(); }

private:
    void Move(float x);

    UIInteractionStack::PressedButton m_leftButton = UIInteractionStack::PressedButton::LeftBumper;
    UIInteractionStack::PressedButton m_rightButton = UIInteractionStack::PressedButton::RightBumper;
    engine::Handle<UIInteractionFilterMask> m_filterMask;
    engine::Handle<UISelectable> m_hoveredItem;
    bool m_currentHighlightPass = false;
    // Set by a press and cleared by the release that makes the step, separately for each button.
    bool m_leftDown = false;
    bool m_rightDown = false;
};
