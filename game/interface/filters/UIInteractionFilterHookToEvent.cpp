/*
 * Turns a press and release of one configured button into a single OnAction call, raised on the
 * release. Mouse and gamepad each keep a down flag, so a release without a press seen here raises
 * nothing. For the mouse, the pointer's path is also summed from the press on and compared with
 * m_dragMax.
 */
#include "game/interface/filters/UIInteractionFilterHookToEvent.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(UIInteractionFilterHookToEvent);

using MouseButtonType = UIInteractionStack::MouseButtonType;
using ButtonPressType = UIInteractionStack::ButtonPressType;

void UIInteractionFilterHookToEvent::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_useGamepadButton", m_settings.m_useGamepadButton);
    engine::Field(v, "m_gamepadButton", m_settings.m_gamepadButton);
    engine::Field(v, "m_blockThisButton", m_settings.m_blockThisButton);
    engine::Field(v, "m_useMouseButton", m_settings.m_useMouseButton);
    engine::Field(v, "m_ignoreIfDragged", m_settings.m_ignoreIfDragged);
    engine::Field(v, "m_dragMax", m_settings.m_dragMax);
    engine::Field(v, "m_mouseButtonIndex", m_settings.m_mouseButtonIndex);
    engine::Field(v, "m_altModeHandling", m_settings.m_altModeHandling);
}

UIInteractionFilter::EventResponse UIInteractionFilterHookToEvent::SendMouseEvent(MouseStatusEvent& event) {
    if (!m_settings.m_useMouseButton) return EventResponse::PassEventThrough;
    // A refused scheme returns before the down flag is touched, so a press made under it does not
    // count either.
    if (m_settings.m_altModeHandling == AltModeHandling::IgnoreInAlt && event.m_isAlternateScheme)
        return EventResponse::PassEventThrough;
    if (m_settings.m_altModeHandling == AltModeHandling::OnlyRunInAlt && !event.m_isAlternateScheme)
        return EventResponse::PassEventThrough;
    const MouseButtonType button = event.GetButton(m_settings.m_mouseButtonIndex);
    if (button == MouseButtonType::ReleasedThisFrame && m_mouseIsDown) {
        m_mouseIsDown = false;
        // The release is tested before its own movement is added, and the limit is strict: with
        // m_dragMax 10, a path of 9 fires and one of 10 does not, unless m_ignoreIfDragged is off.
        if (m_mouseMoveDelta < m_settings.m_dragMax || !m_settings.m_ignoreIfDragged) OnAction.Invoke();
    }
    if (button == MouseButtonType::PressedDownThisFrame && !m_mouseIsDown) {
        m_mouseMoveDelta = 0.0f;
        m_mouseIsDown = true;
    }
    // Sums path length, not displacement: 6 units right and 6 back count as 12. The press frame's
    // own movement is included, since the flag is set just above.
    if (m_mouseIsDown) m_mouseMoveDelta += event.m_delta.Magnitude();
    return EventResponse::PassEventThrough;
}

UIInteractionFilter::EventResponse UIInteractionFilterHookToEvent::SendButtonEvent(ButtonInputEvent& event) {
    if (!m_settings.m_useGamepadButton || event.m_buttonPressed != m_settings.m_gamepadButton)
        return EventResponse::PassEventThrough;
    if (event.m_actionType == ButtonPressType::PressDown) {
        m_gamepadIsDown = true;
    } else if (event.m_actionType == ButtonPressType::Release && m_gamepadIsDown) {
        m_gamepadIsDown = false;
        OnAction.Invoke();
    }
    return m_settings.m_blockThisButton ? EventResponse::BlockEventPass : EventResponse::PassEventThrough;
}
