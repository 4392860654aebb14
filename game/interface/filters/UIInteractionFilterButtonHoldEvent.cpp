/*
 * Turns the state of one mouse button and one gamepad button into press and release events. Each
 * input has its own down flag, and an event goes out when that flag changes, so repeated or held
 * input raises nothing. The flags are shared with SendMouseBlank and ReleaseHeld, which end a hold
 * when the real release may not reach this filter.
 */
#include "game/interface/filters/UIInteractionFilterButtonHoldEvent.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(UIInteractionFilterButtonHoldEvent);

using MouseButtonType = UIInteractionStack::MouseButtonType;
using ButtonPressType = UIInteractionStack::ButtonPressType;

void UIInteractionFilterButtonHoldEvent::Settings::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_useGamepadButton", m_useGamepadButton);
    engine::Field(v, "m_gamepadButton", m_gamepadButton);
    engine::Field(v, "m_blockThisButton", m_blockThisButton);
    engine::Field(v, "m_useMouseButton", m_useMouseButton);
    engine::Field(v, "m_ignoreIfDragged", m_ignoreIfDragged);
    engine::Field(v, "m_dragMax", m_dragMax);
    engine::Field(v, "m_mouseButtonIndex", m_mouseButtonIndex);
}

void UIInteractionFilterButtonHoldEvent::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    m_settings.VisitFields(v);
}

UIInteractionFilter::EventResponse UIInteractionFilterButtonHoldEvent::SendMouseEvent(MouseStatusEvent& event) {
    const MouseButtonType button = event.GetButton(m_settings.m_mouseButtonIndex);
    // The flag follows the mouse even when the mouse option is off; the option decides just
    // whether the events are raised.
    if (button == MouseButtonType::ReleasedThisFrame && m_mouseIsDown) {
        m_mouseIsDown = false;
        if (m_settings.m_useMouseButton) OnRelease.Invoke();
    } else if (button == MouseButtonType::PressedDownThisFrame && !m_mouseIsDown) {
        m_mouseIsDown = true;
        if (m_settings.m_useMouseButton) OnPress.Invoke();
    }
    // The mouse event is passed on in every case; m_blockThisButton applies to the gamepad button
    // alone.
    return EventResponse::PassEventThrough;
}

// A filter above has taken the mouse, so the button may come up unseen; the hold ends here, and a
// second blank finds the flag cleared.
void UIInteractionFilterButtonHoldEvent::SendMouseBlank() {
    if (m_settings.m_useMouseButton && m_mouseIsDown) OnRelease.Invoke();
    m_mouseIsDown = false;
}

UIInteractionFilter::EventResponse UIInteractionFilterButtonHoldEvent::SendButtonEvent(ButtonInputEvent& event) {
    if (!m_settings.m_useGamepadButton || event.m_buttonPressed != m_settings.m_gamepadButton)
        return EventResponse::PassEventThrough;
    // PressDown, PressDown, Release raises one OnPress and one OnRelease, since the second
    // PressDown finds the flag set.
    if (event.m_actionType == ButtonPressType::PressDown && !m_gamepadIsDown) {
        m_gamepadIsDown = true;
        OnPress.Invoke();
    } else if (event.m_actionType == ButtonPressType::Release && m_gamepadIsDown) {
        m_gamepadIsDown = false;
        OnRelease.Invoke();
    }
    // Blocking covers each action of the button, held and repeated ones included, so filters below
    // see no part of the press.
    return m_settings.m_blockThisButton ? EventResponse::BlockEventPass : EventResponse::PassEventThrough;
}

// Whether something is held is worked out before the flags are cleared, and they are cleared
// before the event goes out, so a subscriber that leads back here finds nothing held. A mouse hold
// counts just when the mouse option is on, as no OnPress was raised for it otherwise.
void UIInteractionFilterButtonHoldEvent::ReleaseHeld() {
    const bool held = m_gamepadIsDown || (m_mouseIsDown && m_settings.m_useMouseButton);
    m_gamepadIsDown = false;
    m_mouseIsDown = false;
    if (held) OnRelease.Invoke();
}
