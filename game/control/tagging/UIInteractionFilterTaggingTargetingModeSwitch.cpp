/*
 * Turns mouse and button events into calls on the hub's tagging mode. A toggle acts on release and
 * needs the matching press to have been seen here first, which the down flags record; the hold
 * acts on both press and release. SendMouseBlank drops a half-made click, SendHighlightBlock a
 * half-made key press.
 */
#include "game/control/tagging/UIInteractionFilterTaggingTargetingModeSwitch.h"

#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"

VX_REGISTER_COMPONENT(UIInteractionFilterTaggingTargetingModeSwitch);

using Stack = UIInteractionStack;

namespace {
void SetMode(bool on) {
    if (ContextControl* hub = ContextControl::Instance()) hub->SetTaggingMode(on);
}
void Toggle() {
    if (ContextControl* hub = ContextControl::Instance()) hub->ToggleTaggingMode();
}
}  // namespace

UIInteractionFilter::EventResponse UIInteractionFilterTaggingTargetingModeSwitch::SendMouseEvent(
    MouseStatusEvent& event) {
    if (event.m_middleMouseButton == Stack::MouseButtonType::PressedDownThisFrame) {
        m_toggleMouseWheelDown = true;
    } else if (event.m_middleMouseButton == Stack::MouseButtonType::ReleasedThisFrame && m_toggleMouseWheelDown) {
        m_toggleMouseWheelDown = false;
        Toggle();
    }
    // The mouse event goes on even when the click has toggled the mode, unlike trigger and space
    // events, which are swallowed.
    return EventResponse::PassEventThrough;
}

UIInteractionFilter::EventResponse UIInteractionFilterTaggingTargetingModeSwitch::SendButtonEvent(
    ButtonInputEvent& event) {
    if (event.m_buttonPressed == Stack::PressedButton::LeftTriggerDigital) {
        if (event.m_actionType == Stack::ButtonPressType::PressDown) {
            m_holdButtonDown = true;
            SetMode(true);
        } else if (event.m_actionType == Stack::ButtonPressType::Release) {
            m_holdButtonDown = false;
            SetMode(false);
        }
        return EventResponse::BlockEventPass;
    }
    if (event.m_buttonPressed == Stack::PressedButton::KeyboardSpace) {
        if (event.m_actionType == Stack::ButtonPressType::PressDown) {
            m_toggleButtonDown = true;
        } else if (event.m_actionType == Stack::ButtonPressType::Release && m_toggleButtonDown) {
            m_toggleButtonDown = false;
            Toggle();
        }
        return EventResponse::BlockEventPass;
    }
    return EventResponse::PassEventThrough;
}

void UIInteractionFilterTaggingTargetingModeSwitch::SendHighlightBlock() {
    // Ends the hold at once, since the trigger's release may no longer arrive here and the mode
    // would stay on. Space only loses its flag: it toggles on release, so there is nothing to undo
    // yet.
    if (m_holdButtonDown) {
        m_holdButtonDown = false;
        SetMode(false);
    }
    m_toggleButtonDown = false;
}
