/*
 * Turns stick, tilt and button events into calls on the camera controller, and decides which of
 * them reach the filters below. The events set flags that later calls read: a held zoom button
 * changes what the left stick does, and a stick event tells EndFrame that the pan is being looked
 * after. Update times the hold and closes the frame.
 */
#include "game/frontend/camera/UIInteractionFilterCameraMovementGamepad.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/camera/CameraController.h"

VX_REGISTER_COMPONENT(UIInteractionFilterCameraMovementGamepad);

using Axis = UIInteractionStack::StandardAxis;
using Button = UIInteractionStack::PressedButton;
using Press = UIInteractionStack::ButtonPressType;

void UIInteractionFilterCameraMovementGamepad::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_cameraController", m_cameraController);
    engine::Field(v, "m_cameraStickMultiplier", m_cameraStickMultiplier);
    engine::Field(v, "m_doCameraZoomDisplay", m_doCameraZoomDisplay);
}

UIInteractionFilter::EventResponse UIInteractionFilterCameraMovementGamepad::SendHighlightPass() {
    return m_zoomIsDown ? EventResponse::BlockEventPass : EventResponse::PassEventThrough;
}

UIInteractionFilter::EventResponse UIInteractionFilterCameraMovementGamepad::SendAxisEvent(AxisInputEvent& event) {
    CameraController* controller = m_cameraController.Get();
    if (controller && event.m_axis == Axis::RightStick) {
        // Set for a resting stick too: EndFrame then leaves the pan alone, so a mouse drag keeps
        // its movement.
        m_receivedAxisInputThisFrame = true;
        // The stick at rest is sent every frame; it only stops a pan the stick itself made, so a
        // mouse drag sharing the stack with the gamepad is not cancelled by it.
        const bool pushed = event.m_axisValue.SqrMagnitude() > 0.0f;
        // On letting go, m_stickPanning is still true, so one zero is sent; later resting events
        // send nothing.
        if (pushed || m_stickPanning) controller->SetCameraInputAxis(event.m_axisValue * m_cameraStickMultiplier);
        m_stickPanning = pushed;
    }
    if (controller && event.m_axis == Axis::Accelerometer) controller->SetAccelerometerInputAxis(event.m_axisValue);
    if (!m_zoomIsDown) return EventResponse::PassEventThrough;
    if (event.m_axis != Axis::LeftStick) return EventResponse::PassEventThrough;
    // One zoom step per repeat tick, not per event. Any step marks the hold as used, so the
    // release will not toggle the view.
    if (event.m_axisValueRepeat && event.m_axisValueDigital.y != 0) {
        if (controller) controller->SetZoom(static_cast<float>(event.m_axisValueDigital.y));
        m_scrolledWhileZoomDown = true;
    }
    // Blocked even when no step was made, so the stick cannot reach the interface while zooming.
    return EventResponse::BlockEventPass;
}

UIInteractionFilter::EventResponse UIInteractionFilterCameraMovementGamepad::SendButtonEvent(ButtonInputEvent& event) {
    if (event.m_buttonPressed == Button::SideActionButton) {
        if (event.m_actionType == Press::PressDown) {
            m_zoomIsDown = true;
            m_zoomDownTime = 0.0f;
            m_scrolledWhileZoomDown = false;
        } else if (event.m_actionType == Press::Release) {
            // A hold of 1 s with no zoom toggles; exactly 1.5 s does not. If the hold was
            // cancelled meanwhile, by leaving the input stack for one, m_zoomIsDown is already
            // false and the release does nothing.
            if (m_zoomIsDown && !m_scrolledWhileZoomDown && m_zoomDownTime < c_tapSeconds)
                if (CameraController* controller = m_cameraController.Get()) controller->ToggleInternalExternal();
            m_zoomIsDown = false;
        }
        return EventResponse::BlockEventPass;
    }
    if (event.m_buttonPressed == Button::StartButton) return EventResponse::PassEventThrough;
    return m_zoomIsDown ? EventResponse::BlockEventPass : EventResponse::PassEventThrough;
}

void UIInteractionFilterCameraMovementGamepad::Update() {
    // Timed every frame, not per stick event, so a hold with the sticks at rest counts too.
    if (m_zoomIsDown) AddHoldTime(static_cast<float>(engine::Time::UnscaledDeltaTime()));
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    // Without a controller stack the stick sends no events to count on, and EndFrame would zero a
    // mouse pan every frame.
    if (stack && stack->IsControllerStack()) EndFrame();
}

void UIInteractionFilterCameraMovementGamepad::EndFrame() {
    if (!m_receivedAxisInputThisFrame) {
        if (CameraController* controller = m_cameraController.Get()) controller->SetCameraInputAxis({0, 0});
        m_stickPanning = false;
    }
    m_receivedAxisInputThisFrame = false;
}
