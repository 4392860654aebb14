/*
 * Forwards one gamepad button to a linked selectable as PressDown and PressUp. Other buttons pass
 * through, and so does the monitored one while no selectable is linked.
 */
#include "game/interface/filters/UIInteractionFilterButtonPressForUISelectable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(UIInteractionFilterButtonPressForUISelectable);

void UIInteractionFilterButtonPressForUISelectable::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_buttonToMonitor", m_buttonToMonitor);
    engine::Field(v, "m_linkedSelectable", m_linkedSelectable);
}

UIInteractionFilter::EventResponse UIInteractionFilterButtonPressForUISelectable::SendButtonEvent(
    ButtonInputEvent& event) {
    UISelectable* selectable = m_linkedSelectable.Get();
    if (event.m_buttonPressed != m_buttonToMonitor || !selectable) return EventResponse::PassEventThrough;
    if (event.m_actionType == UIInteractionStack::ButtonPressType::PressDown) {
        // A selectable with interaction disabled gets no press, yet the button is still consumed
        // below, so it does not fall through to a filter underneath.
        if (selectable->IsInteractionEnabled()) {
            m_isDown = true;
            selectable->PressDown();
        }
    } else if (event.m_actionType == UIInteractionStack::ButtonPressType::Release) {
        m_isDown = false;
        if (selectable->IsInteractionEnabled()) selectable->PressUp();
    }
    return EventResponse::BlockEventPass;
}

void UIInteractionFilterButtonPressForUISelectable::OnLeaveInputStack() {
    UISelectable* selectable = m_linkedSelectable.Get();
    // The button's own release may no longer arrive once the filter is off the stack, so a press
    // still under way is ended with Release instead of the usual PressUp.
    if (m_isDown && selectable && selectable->IsInteractionEnabled()) selectable->Release();
}
