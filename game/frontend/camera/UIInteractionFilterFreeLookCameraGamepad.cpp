/*
 * Turns stick and button events into look and move input on the FreeLookCamera held in m_freeLook.
 * The filter keeps no state of its own, so each event acts on the camera directly. Both handlers
 * block the event even when the handle is empty, so losing the camera does not let gamepad input
 * through to other filters.
 */
#include "game/frontend/camera/UIInteractionFilterFreeLookCameraGamepad.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/camera/FreeLookCamera.h"

VX_REGISTER_COMPONENT(UIInteractionFilterFreeLookCameraGamepad);

using Axis = UIInteractionStack::StandardAxis;
using Button = UIInteractionStack::PressedButton;

void UIInteractionFilterFreeLookCameraGamepad::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_freeLook", m_freeLook);
}

UIInteractionFilter::EventResponse UIInteractionFilterFreeLookCameraGamepad::SendAxisEvent(AxisInputEvent& event) {
    if (FreeLookCamera* look = m_freeLook.Get()) {
        if (event.m_axis == Axis::RightStick) look->AddToLookDelta(event.m_axisValue);
        // The stick's vertical axis becomes depth: a value of (0.5, 1) is sent as {0.5, 0, 1},
        // with no height change.
        if (event.m_axis == Axis::LeftStick) look->AddToMoveDeltaLocal({event.m_axisValue.x, 0, event.m_axisValue.y});
    }
    return EventResponse::BlockEventPass;
}

UIInteractionFilter::EventResponse UIInteractionFilterFreeLookCameraGamepad::SendButtonEvent(ButtonInputEvent& event) {
    FreeLookCamera* look = m_freeLook.Get();
    if (!look) return EventResponse::BlockEventPass;
    // The action type is not checked here, so these four buttons add movement on each event they
    // deliver, not just on the first press.
    switch (event.m_buttonPressed) {
        case Button::ConfirmButton:
            look->AddToMoveDeltaLocal({0, 1, 0});
            break;
        case Button::BackButton:
            look->AddToMoveDeltaLocal({0, -1, 0});
            break;
        case Button::LeftTriggerDigital:
            look->AddToMoveDelta({0, 1, 0});
            break;
        case Button::RightTriggerDigital:
            look->AddToMoveDelta({0, -1, 0});
            break;
        default:
            break;
    }
    // Limited to the press, because a toggle run again by a later event of the same press would
    // undo itself.
    if (event.m_actionType == UIInteractionStack::ButtonPressType::PressDown) {
        if (event.m_buttonPressed == Button::TopActionButton) look->ToggleTrackingShip();
        if (event.m_buttonPressed == Button::SideActionButton) look->ToggleUI();
        if (event.m_buttonPressed == Button::LeftBumper) look->ResetPosition();
    }
    return EventResponse::BlockEventPass;
}
