/*
 * Pans the camera from a mouse drag or a single finger, and zooms or toggles the view from the
 * keyboard. Mouse events come through SendMouseEvent, while Update polls the touches and hands
 * them to HandleTouch. Both share m_isDown and m_mouseDelta, and m_touchDragging tells whose drag
 * it is, so that neither ends the other's. Drags from the camera controls arrive by subscription
 * and go straight to the controller.
 */
#include "game/frontend/camera/UIInteractionFilterCameraMovementMouse.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/control/hub/ContextControl.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/frontend/camera/CameraController.h"
#include "game/frontend/camera/ShipCameraController.h"
#include "game/interface/input/CameraControls.h"
#include "game/interface/interaction/TouchPrioritizationManager.h"

VX_REGISTER_COMPONENT(UIInteractionFilterCameraMovementMouse);

namespace {
using MouseButtonType = UIInteractionStack::MouseButtonType;

bool InTaggingMode() {
    const ContextControl* hub = ContextControl::Instance();
    return hub && hub->IsInTaggingMode();
}
}  // namespace

void UIInteractionFilterCameraMovementMouse::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_cameraController", m_cameraController);
    engine::Field(v, "m_flipMouseOnAlt", m_flipMouseOnAlt);
    engine::Field(v, "m_cameraControls", m_cameraControls);
}

void UIInteractionFilterCameraMovementMouse::OnEnable() {
    UIInteractionFilter::OnEnable();
    if (CameraControls* controls = m_cameraControls.Get())
        controls->OnInputAxis.Subscribe(this, &UIInteractionFilterCameraMovementMouse::OnTouchDrag);
}

// Undoes the subscription with the same object and method, before the base class is disabled, so
// no drag reaches a disabled filter.
void UIInteractionFilterCameraMovementMouse::OnDisable() {
    if (CameraControls* controls = m_cameraControls.Get())
        controls->OnInputAxis.Unsubscribe(this, &UIInteractionFilterCameraMovementMouse::OnTouchDrag);
    UIInteractionFilter::OnDisable();
}

void UIInteractionFilterCameraMovementMouse::OnTouchDrag(float x, float y) {
    if (CameraController* controller = m_cameraController.Get()) controller->SetCameraInputAxis({x, y});
}

// In tagging mode the mouse aims with no button held.
bool UIInteractionFilterCameraMovementMouse::CurrentlyMovingMouse() const { return m_isDown || InTaggingMode(); }

UIInteractionFilter::EventResponse UIInteractionFilterCameraMovementMouse::SendMouseEvent(MouseStatusEvent& event) {
    // Button 1 drags, or button 0 when the alternate scheme is on and flipping is allowed.
    const int button = event.m_isAlternateScheme && m_flipMouseOnAlt ? 0 : 1;
    const MouseButtonType state = event.GetButton(button);
    // Read before the state changes, so the release is seen once and sends a single zero.
    const bool wasDown = m_isDown;
    if (state == MouseButtonType::PressedDownThisFrame) {
        m_isDown = true;
        // A mouse press takes the drag over from a finger.
        m_touchDragging = false;
        m_mouseDelta = 0.0f;
    } else if (state != MouseButtonType::Held && !m_touchDragging) {
        m_isDown = false;
        m_mouseDelta = 0.0f;
    }
    CameraController* controller = m_cameraController.Get();
    if (!CurrentlyMovingMouse()) {
        // A released drag stops the pan rather than leaving the last movement running.
        if (wasDown && controller) controller->SetCameraInputAxis({0, 0});
        return EventResponse::PassEventThrough;
    }
    // Adds up the path, not the distance from the start: 3 right and 3 back count as 6. The camera
    // turns from the first pixel, but the event is blocked only past c_takeAfterPixels, so a plain
    // click still reaches the filters below.
    m_mouseDelta += event.m_delta.Magnitude();
    if (controller) controller->SetCameraInputAxis(event.m_delta);
    return m_mouseDelta > c_takeAfterPixels ? EventResponse::BlockEventPass : EventResponse::PassEventThrough;
}

void UIInteractionFilterCameraMovementMouse::SendMouseBlank() {
    if (CameraController* controller = m_cameraController.Get()) controller->SetCameraInputAxis({0, 0});
    // Ends a finger drag as well, since HandleTouch ignores moves until the next touch begins.
    m_isDown = false;
}

UIInteractionFilter::MouseVisibility UIInteractionFilterCameraMovementMouse::IsMouseVisible() {
    // Tagging mode is asked for separately because with no button held the path starts again from
    // 0 at each event and may never pass the limit.
    return CurrentlyMovingMouse() && (m_mouseDelta > c_takeAfterPixels || InTaggingMode())
               ? MouseVisibility::HiddenAndBlock
               : MouseVisibility::Visible;
}

UIInteractionFilter::EventResponse UIInteractionFilterCameraMovementMouse::SendButtonEvent(ButtonInputEvent& event) {
    CameraController* controller = m_cameraController.Get();
    if (!controller) return EventResponse::PassEventThrough;
    using Button = UIInteractionStack::PressedButton;
    // Leaves the release out, so letting go of a key adds no extra zoom step.
    const bool repeating = event.m_repeat && event.m_actionType != UIInteractionStack::ButtonPressType::Release;
    if (event.m_buttonPressed == Button::KeyboardUpOrW && repeating) controller->SetZoom(c_keyZoomStep);
    if (event.m_buttonPressed == Button::KeyboardDownOrS && repeating) controller->SetZoom(-c_keyZoomStep);
    // Only on the press, so holding the key does not flip the view back and forth.
    if (event.m_buttonPressed == Button::KeyboardZ &&
        event.m_actionType == UIInteractionStack::ButtonPressType::PressDown)
        controller->ToggleInternalExternal();
    return EventResponse::PassEventThrough;
}

float UIInteractionFilterCameraMovementMouse::TouchFactor() const {
    // The cast gives null for a missing controller as well as for one of another type; both leave
    // the drag unscaled at 1.
    const auto* ship = dynamic_cast<const ShipCameraController*>(m_cameraController.Get());
    const SystemData* options = SaveTypeAccess::CurrentSystemData(true);
    if (!ship || !options) return 1.0f;
    return ship->IsInterior() ? options->GetSensitivityInternalCameraActual() : options->GetSensitivityCameraActual();
}

void UIInteractionFilterCameraMovementMouse::Update() {
    const int count = engine::Input::GetTouchCount();
    if (count == 1) {
        const engine::Touch& touch = engine::Input::GetTouch(0);
        HandleTouch(count, touch.phase, touch.deltaPosition, TouchPrioritizationManager::HasTouchedObject());
    } else {
        // The phase and movement are fillers: HandleTouch returns before reading them unless
        // exactly one finger is down.
        HandleTouch(count, engine::TouchPhase::Canceled, {}, false);
    }
}

void UIInteractionFilterCameraMovementMouse::HandleTouch(int touchCount, engine::TouchPhase phase,
                                                         engine::Vector2 delta, bool touchTaken) {
    // Only a drag a finger began is the touch road's to stop: with no finger on the screen a
    // right-button drag is under way, and stopping it here every frame would never let it pan.
    if (touchCount != 1) {
        // A second finger ends the drag. When it lifts, the finger left behind does not resume, as
        // its moves are ignored until a new touch begins.
        if (m_isDown && m_touchDragging) Stop();
        return;
    }
    switch (phase) {
        case engine::TouchPhase::Began:
            m_mouseDelta = 0.0f;
            m_isDown = true;
            m_touchDragging = true;
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            // Tested at every move, not only at the start, so a touch claimed by an object stops
            // feeding the pan from then on.
            if (!m_isDown || !m_touchDragging || touchTaken) break;
            m_mouseDelta += delta.Magnitude();
            // A stationary finger sends its movement too, replacing the last one, so the camera
            // does not keep turning while the finger rests.
            if (CameraController* controller = m_cameraController.Get())
                controller->SetCameraInputAxis(delta * (CameraControls::c_dragScale * TouchFactor()));
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            Stop();
            break;
    }
}

// Clears both flags, so the mouse road works again at once. The path length may stay, since each
// new drag sets it back to 0.
void UIInteractionFilterCameraMovementMouse::Stop() {
    m_isDown = false;
    m_touchDragging = false;
    if (CameraController* controller = m_cameraController.Get()) controller->SetCameraInputAxis({0, 0});
}
