// Presses one linked selectable with one gamepad button, and consumes that button.
#pragma once

#include "game/interface/filters/UIInteractionFilter.h"
#include "game/interface/interaction/UISelectable.h"

// Keeps the selectable as a handle that is looked up again at each event, so an empty link turns
// the filter into a plain pass-through. m_isDown carries a forwarded press from SendButtonEvent to
// OnLeaveInputStack, which ends it.
class UIInteractionFilterButtonPressForUISelectable : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    void OnLeaveInputStack() override;

    void SetButton(UIInteractionStack::PressedButton button) { m_buttonToMonitor = button; }
    void SetUISelectable(UISelectable* selectable) { m_linkedSelectable = selectable; }

private:
    UIInteractionStack::PressedButton m_buttonToMonitor = UIInteractionStack::PressedButton::ConfirmButton;
    engine::Handle<UISelectable> m_linkedSelectable;
    bool m_isDown = false;
};
