/*
 * Sends the stack a mouse event only on frames with something to tell: a turned wheel or, with the
 * option set, a right or middle button in a phase other than NotPressed. The phases come from
 * MouseEventGenerator::GetPressType and this component's own stored states.
 */
#include "game/interface/input/MouseWheelEventGenerator.h"

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/interface/input/MouseEventGenerator.h"
#include "game/interface/interaction/UIInteractionStack.h"

VX_REGISTER_COMPONENT(MouseWheelEventGenerator);

using MouseButtonType = UIInteractionStack::MouseButtonType;

void MouseWheelEventGenerator::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_sendRightAndMiddleButtons", m_sendRightAndMiddleButtons);
}

void MouseWheelEventGenerator::LateUpdate() {
    const engine::Vector2 scroll = engine::Input::GetMouseScrollDelta();
    const float wheel = scroll.x + scroll.y;
    MouseButtonType right = MouseButtonType::NotPressed;
    MouseButtonType middle = MouseButtonType::NotPressed;
    if (m_sendRightAndMiddleButtons) {
        const std::array<bool, 2> held{engine::Input::GetMouseButton(1), engine::Input::GetMouseButton(2)};
        right = MouseEventGenerator::GetPressType(held[0], m_buttonStatesPrevious[0]);
        middle = MouseEventGenerator::GetPressType(held[1], m_buttonStatesPrevious[1]);
        // Saved ahead of the returns below, so the states stay current on frames that send
        // nothing, and a long-held button is not later taken for a new press.
        m_buttonStatesPrevious = held;
    }
    // A release counts too, so letting go sends one last event.
    const bool buttons = right != MouseButtonType::NotPressed || middle != MouseButtonType::NotPressed;
    if (wheel == 0.0f && !buttons) return;
    UIInteractionStack* stack = UIInteractionStack::Instance();
    if (!stack) return;
    std::vector<MouseEventGenerator*> full;
    // Searched for only once there is something to send, not on each idle frame.
    engine::Runtime::Current().FindObjectsOfType<MouseEventGenerator>(full);
    for (const MouseEventGenerator* generator : full)
        if (generator->IsActiveAndEnabled()) return;
    UIInteractionStack::MouseStatusEvent event;
    event.m_screenPosition = engine::Input::GetMousePosition();
    event.m_mouseWheelDelta = wheel;
    // For the wheel alone, the button and motion fields keep the event's defaults.
    if (buttons) {
        // The left button is a finger here, so the alternative scheme's left-button drag is not
        // offered: the right button keeps its own meaning.
        event.m_rightMouseButton = right;
        event.m_middleMouseButton = middle;
        event.m_delta = {engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y")};
    }
    stack->SendMouseEvent(event);
}
