/*
 * Switches a hierarchy on when the configured mouse or gamepad button goes down and off when it
 * comes up. Mouse and gamepad events arrive through separate methods, each with its own down flag,
 * and both end in Show on the same hierarchy. A release acts only after a press this filter saw.
 */
#include "game/interface/filters/UIInteractionFilterEnableHierarchyOnHold.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(UIInteractionFilterEnableHierarchyOnHold);

using MouseButtonType = UIInteractionStack::MouseButtonType;
using ButtonPressType = UIInteractionStack::ButtonPressType;

void UIInteractionFilterEnableHierarchyOnHold::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    m_settings.VisitFields(v);
    engine::Field(v, "m_hierarchyToEnable", m_hierarchyToEnable);
}

void UIInteractionFilterEnableHierarchyOnHold::Show(bool show) {
    if (engine::GameObject* hierarchy = m_hierarchyToEnable.Get()) hierarchy->SetActive(show);
}

UIInteractionFilter::EventResponse UIInteractionFilterEnableHierarchyOnHold::SendMouseEvent(MouseStatusEvent& event) {
    const MouseButtonType button = event.GetButton(m_settings.m_mouseButtonIndex);
    // The flag follows the button even when m_useMouseButton is off; only the Show calls depend on
    // that setting.
    if (button == MouseButtonType::ReleasedThisFrame && m_mouseIsDown) {
        m_mouseIsDown = false;
        if (m_settings.m_useMouseButton) Show(false);
    } else if (button == MouseButtonType::PressedDownThisFrame && !m_mouseIsDown) {
        m_mouseIsDown = true;
        if (m_settings.m_useMouseButton) Show(true);
    }
    return EventResponse::PassEventThrough;
}

void UIInteractionFilterEnableHierarchyOnHold::SendMouseBlank() {
    // With the mouse unused, a blank must leave alone a hierarchy that the gamepad is holding
    // open.
    if (m_settings.m_useMouseButton) Show(false);
    m_mouseIsDown = false;
}

UIInteractionFilter::EventResponse UIInteractionFilterEnableHierarchyOnHold::SendButtonEvent(ButtonInputEvent& event) {
    if (!m_settings.m_useGamepadButton || event.m_buttonPressed != m_settings.m_gamepadButton)
        return EventResponse::PassEventThrough;
    if (event.m_actionType == ButtonPressType::PressDown) {
        m_gamepadIsDown = true;
        Show(true);
    } else if (event.m_actionType == ButtonPressType::Release && m_gamepadIsDown) {
        m_gamepadIsDown = false;
        Show(false);
    }
    // Held events of this button reach here too, and are blocked with the press and release when
    // blocking is on.
    return m_settings.m_blockThisButton ? EventResponse::BlockEventPass : EventResponse::PassEventThrough;
}

void UIInteractionFilterEnableHierarchyOnHold::OnLeaveInputStack() {
    // The release may go to other filters once this one has left, so hiding cannot wait for it.
    Show(false);
    m_gamepadIsDown = false;
    m_mouseIsDown = false;
}

void UIInteractionFilterEnableHierarchyOnHold::OnEnterInputStack() {
    m_gamepadIsDown = false;
    m_mouseIsDown = false;
}

void UIInteractionFilterEnableHierarchyOnHold::SendHighlightBlock() {
    if (m_gamepadIsDown) Show(false);
    m_gamepadIsDown = false;
    m_mouseIsDown = false;
}
