/*
 * Passes the wheel value of each mouse event to the camera controller's SetZoom and lets the event
 * continue, whether or not a controller is assigned.
 */
#include "game/frontend/camera/UIInteractionFilterCameraMovementMouseScroll.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/camera/CameraController.h"

VX_REGISTER_COMPONENT(UIInteractionFilterCameraMovementMouseScroll);

void UIInteractionFilterCameraMovementMouseScroll::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_cameraController", m_cameraController);
}

UIInteractionFilter::EventResponse UIInteractionFilterCameraMovementMouseScroll::SendMouseEvent(
    MouseStatusEvent& event) {
    // The wheel value is not tested first, so SetZoom also runs for a mouse event with no wheel
    // movement.
    if (CameraController* controller = m_cameraController.Get()) controller->SetZoom(event.m_mouseWheelDelta);
    return EventResponse::PassEventThrough;
}
