/*
 * Reads the engine's input in each late pass and sends the stack a touch event if there is a
 * finger, then a mouse event, applying the cursor state in between. Button phases come from
 * comparing the held states with m_buttonStatesPrevious, saved at the end of the pass. Enabling
 * and disabling the component takes and returns the claim on the mouse.
 */
#include "game/interface/input/MouseEventGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "game/interface/input/AltMouseSchemeOption.h"
#include "game/interface/interaction/UIInteractionCamera.h"

VX_REGISTER_COMPONENT(MouseEventGenerator);

using MouseButtonType = UIInteractionStack::MouseButtonType;
using TouchEventType = UIInteractionStack::TouchStatusEvent::TouchEventType;

void MouseEventGenerator::Awake() { SetEnabled(false); }

void MouseEventGenerator::OnEnable() {
    if (engine::InputSystem* input = engine::InputSystem::TryCurrent()) {
        input->ClaimMouseForPointerRoad();
        // Set only when an input system was there to take the claim, so OnDisable never returns
        // one that was not made.
        m_claimedMouse = true;
    }
}

void MouseEventGenerator::OnDisable() {
    if (!m_claimedMouse) return;
    m_claimedMouse = false;
    if (engine::InputSystem* input = engine::InputSystem::TryCurrent()) input->ReleaseMouseForPointerRoad();
}

// A button read as up, down, down, up over four frames gives NotPressed, PressedDownThisFrame,
// Held, ReleasedThisFrame. It keeps no state itself, so MouseWheelEventGenerator can use it with
// its own stored states.
MouseButtonType MouseEventGenerator::GetPressType(bool heldNow, bool heldLastFrame) {
    if (heldNow) return heldLastFrame ? MouseButtonType::Held : MouseButtonType::PressedDownThisFrame;
    return heldLastFrame ? MouseButtonType::ReleasedThisFrame : MouseButtonType::NotPressed;
}

void MouseEventGenerator::LateUpdate() {
    UIInteractionStack* stack = UIInteractionStack::Instance();
    if (!stack) return;

    if (engine::Input::GetTouchCount() > 0) {
        const engine::Touch& touch = engine::Input::GetTouch(0);
        const UIInteractionCamera* camera = stack->GetCameraFor(GetGameObject().GetLayer());
        // Leaves the whole method: without a camera for this object's layer, a frame with a finger
        // sends no mouse event either.
        if (!camera || !camera->GetCamera()) return;
        UIInteractionStack::TouchStatusEvent event;
        event.m_screenPosition = touch.position;
        // A finger resting in place is held, not released.
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                event.m_eventType = TouchEventType::PressDown;
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                event.m_eventType = TouchEventType::Held;
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                event.m_eventType = TouchEventType::Release;
                break;
        }
        stack->SendTouchEvent(event);
    }

    UIInteractionStack::MouseStatusEvent event;
    event.m_isAlternateScheme = AltMouseSchemeOption::IsOn();

    const bool wantVisible = stack->IsMouseVisible() && !stack->IsControllerStack();
    // m_cursorSet forces the first pass to write even if the wanted state equals the initial true.
    // After that only a change is written, so a cursor set by other code stays until the stack's
    // answer changes.
    if (wantVisible != m_cursorVisible || !m_cursorSet) {
        m_cursorVisible = wantVisible;
        m_cursorSet = true;
        engine::Input::SetCursorVisible(wantVisible);
        engine::Input::SetCursorLockMode(wantVisible ? engine::CursorLockMode::None : engine::CursorLockMode::Locked);
    }

    std::array<bool, 3> held{};
    for (int i = 0; i < 3; ++i) held[i] = engine::Input::GetMouseButton(i);
    event.m_leftMouseButton = GetPressType(held[0], m_buttonStatesPrevious[0]);
    event.m_rightMouseButton = GetPressType(held[1], m_buttonStatesPrevious[1]);
    event.m_middleMouseButton = GetPressType(held[2], m_buttonStatesPrevious[2]);

    event.m_screenPosition = engine::Input::GetMousePosition();
    const engine::Vector2 scroll = engine::Input::GetMouseScrollDelta();
    event.m_mouseWheelDelta = scroll.x + scroll.y;
    event.m_delta = {engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y")};

    // Saved before sending, so the states are already up to date when a filter's handler runs.
    m_buttonStatesPrevious = held;
    stack->SendMouseEvent(event);
}
