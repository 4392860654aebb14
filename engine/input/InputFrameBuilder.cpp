/*
 * Collects device events as they arrive and folds them into one snapshot when Build is called. The
 * event methods only change pending state: contacts, button and key states, and running sums for
 * movement, scroll and text. Build compares that state with the previous snapshot to get held,
 * down and up, then clears what lasts a single frame. Inside Build the mouse comes first, because
 * the synthesised touch is decided from the finished mouse state and must be in the contact list
 * before touches are written.
 */
#include "engine/input/InputFrameBuilder.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

// Skips lifted contacts, so a finger id the device reuses before the next Build gets a new contact
// while the old one still waits to report its end. The pointer goes into m_contacts and must not
// be kept once the vector grows or shrinks.
InputFrameBuilder::Contact* InputFrameBuilder::FindLiveContact(int32_t device) {
    for (Contact& c : m_contacts)
        if (c.device == device && !c.lifted) return &c;
    return nullptr;
}

void InputFrameBuilder::TouchDown(int32_t deviceFingerId, Vector2 position) {
    if (Contact* live = FindLiveContact(deviceFingerId)) {
        live->position = position;  // a repeated down of a finger already on the screen
        return;
    }
    Contact c;
    c.device = deviceFingerId;
    c.id = m_nextFingerId++;
    c.position = position;
    c.reported = position;
    m_contacts.push_back(c);
}

void InputFrameBuilder::TouchMove(int32_t deviceFingerId, Vector2 position) {
    if (Contact* live = FindLiveContact(deviceFingerId)) live->position = position;
}

void InputFrameBuilder::TouchUp(int32_t deviceFingerId) {
    // The contact stays in the list until Build has reported its end; removing it here would lose
    // a tap made between two frames.
    if (Contact* live = FindLiveContact(deviceFingerId)) live->lifted = true;
}

void InputFrameBuilder::TouchCancel(int32_t deviceFingerId) {
    if (Contact* live = FindLiveContact(deviceFingerId)) {
        live->lifted = true;
        live->canceled = true;
    }
}

void InputFrameBuilder::MouseMoveTo(Vector2 position) {
    m_mouseMovement += position - m_mousePosition;
    m_mousePosition = position;
}

void InputFrameBuilder::MouseMotion(Vector2 delta) { m_mouseMovement += delta; }

void InputFrameBuilder::MouseButton(int button, bool down) {
    if (button >= 0 && button < MouseState::kButtonCount) m_mouseButtons[button].Set(down);
}

void InputFrameBuilder::Scroll(Vector2 steps) { m_scroll += steps; }

void InputFrameBuilder::Key(KeyCode key, bool down) {
    const auto i = static_cast<size_t>(key);
    // Index 0 is refused, matching the key loop in Build, which starts at 1.
    if (i > 0 && i < m_keys.size()) {
        m_keys[i].Set(down);
        m_keysMayBeDown = true;
    }
}

void InputFrameBuilder::TypeText(std::u32string_view text) { m_text.append(text); }

void InputFrameBuilder::Action(int actionId, bool down) {
    if (GamepadState::Valid(actionId)) m_actions[actionId].Set(down);
}

void InputFrameBuilder::ActionAxis(int actionId, float value) {
    if (GamepadState::Valid(actionId)) m_actionValues[actionId] = std::clamp(value, -1.0f, 1.0f);
}

void InputFrameBuilder::GamepadButtonState(GamepadButton button, bool down) {
    const auto i = static_cast<size_t>(button);
    if (i < m_padButtons.size()) m_padButtons[i].Set(down);
}

void InputFrameBuilder::GamepadAxisValue(GamepadAxis axis, float value) {
    const auto i = static_cast<size_t>(axis);
    if (i < m_padAxes.size()) m_padAxes[i] = std::clamp(value, -1.0f, 1.0f);
}

void InputFrameBuilder::SetLastActiveController(ControllerType type) {
    m_hasController = true;
    m_controller = type;
}

// Clears the physical state but not pressedSinceBuild, so a press that no snapshot has shown yet
// still comes out as held for one frame and up in the next.
void InputFrameBuilder::ReleaseAll() {
    for (Contact& c : m_contacts)
        if (!c.lifted) {
            c.lifted = true;
            c.canceled = true;
        }
    for (auto& b : m_mouseButtons) b.physical = false;
    for (auto& k : m_keys) k.physical = false;
    for (auto& a : m_actions) a.physical = false;
    m_actionValues.fill(0.0f);
    for (auto& b : m_padButtons) b.physical = false;
    m_padAxes.fill(0.0f);
}

void InputFrameBuilder::SynthesiseMouseTouch(const MouseState& mouse) {
    Contact* synthetic = FindLiveContact(kMouseTouchDevice);
    const bool allowed = m_mouseAsTouch && !m_mouseTouchSuppressed && mouse.present;
    if (!allowed) {
        if (synthetic) TouchCancel(kMouseTouchDevice);
        return;
    }
    if (synthetic) {
        synthetic->position = mouse.position;
        if (!mouse.held[0]) synthetic->lifted = true;
        return;
    }
    const bool fingerOnScreen =
        std::any_of(m_contacts.begin(), m_contacts.end(), [](const Contact& c) { return !c.lifted; });
    // The down edge lasts one frame, so a press made while a finger is on the screen or the mouse
    // is suppressed does not become a touch later, even if the button stays held.
    if (mouse.down[0] && !fingerOnScreen) {
        TouchDown(kMouseTouchDevice, mouse.position);
        // A click shorter than a frame is a tap: it begins now and ends next frame.
        if (!mouse.held[0]) FindLiveContact(kMouseTouchDevice)->lifted = true;
    }
}

// next must be a different object from previous: the action loop writes now.held and reads
// was.held for the edges afterwards.
void InputFrameBuilder::Build(int64_t frame, const InputSnapshot& previous, InputSnapshot& next) {
    next.frame = frame;

    MouseState& mouse = next.mouse;
    for (int i = 0; i < MouseState::kButtonCount; ++i) {
        const bool was = previous.mouse.held[i];
        // A button pressed and released between frames, with was false, reports held now and not
        // held in the next Build, which gives the up edge. If it was already held, a release and a
        // new press before Build show no edge.
        mouse.held[i] = m_mouseButtons[i].Report(was);
        mouse.down[i] = mouse.held[i] && !was;
        mouse.up[i] = !mouse.held[i] && was;
    }
    mouse.position = m_mousePosition;
    mouse.movement = m_mouseMovement;
    mouse.scrollDelta = m_scroll;
    mouse.present = m_mousePresent;
    m_mouseMovement = {};
    m_scroll = {};

    SynthesiseMouseTouch(mouse);

    next.touches.clear();
    for (Contact& c : m_contacts) {
        Touch t;
        t.fingerId = c.id;
        t.position = c.position;
        // Began is tested before lifted, so a finger that came and went since the last Build is
        // Began now and Ended or Canceled in the next one.
        if (!c.reportedOnce) {
            t.phase = TouchPhase::Began;
            c.reportedOnce = true;
        } else if (c.lifted) {
            t.phase = c.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            t.deltaPosition = c.position - c.reported;
            c.device = INT32_MIN;  // reported as ended: drop below
        } else {
            t.deltaPosition = c.position - c.reported;
            t.phase = (t.deltaPosition == Vector2{}) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        c.reported = c.position;
        next.touches.push_back(t);
    }
    std::erase_if(m_contacts, [](const Contact& c) { return c.device == INT32_MIN; });

    // Both tests are needed. After a tap the flag is already false, as no key is physically down,
    // but previous.keysHeld still has the key and the loop must run to report its up edge.
    if (!m_keysMayBeDown && previous.keysHeld.none()) {
        // Nothing held before or now: every key reports up, with no edge.
        next.keysHeld.reset();
        next.keysDown.reset();
        next.keysUp.reset();
    } else {
        for (size_t i = 1; i < m_keys.size(); ++i) {
            const bool was = previous.keysHeld[i];
            const bool held = m_keys[i].Report(was);
            next.keysHeld[i] = held;
            next.keysDown[i] = held && !was;
            next.keysUp[i] = !held && was;
        }
        m_keysMayBeDown = std::any_of(m_keys.begin(), m_keys.end(), [](const Digital& k) { return k.physical; });
    }
    next.typedText.swap(m_text);
    m_text.clear();

    GamepadMapping::ButtonStates buttons{};
    for (size_t i = 0; i < m_padButtons.size(); ++i) {
        // The earlier state comes from the builder's own record of its last report, not from the
        // previous snapshot as with keys and mouse buttons.
        buttons[i] = m_padButtons[i].Report(m_padButtonsReported[i]);
        m_padButtonsReported[i] = buttons[i];
    }
    // A resting controller (the usual frame, and every frame without one) maps to nothing: the
    // mapping is asked only while a control is off its rest or a binding holds at rest.
    const bool padAtRest = std::none_of(buttons.begin(), buttons.end(), [](bool b) { return b; }) &&
                           std::all_of(m_padAxes.begin(), m_padAxes.end(), [](float a) { return a == 0.0f; });
    const GamepadMapping* mapping =
        m_mapping && !(padAtRest && !m_mapping->HoldsAnythingAtRest()) ? m_mapping : nullptr;
    for (int id = 0; id < GamepadState::kActionCount; ++id) {
        const ActionState& was = previous.gamepad.actions[id];
        ActionState& now = next.gamepad.actions[id];
        now.held = m_actions[id].Report(was.held);
        float value = m_actionValues[id];
        if (mapping) {
            now.held = now.held || mapping->IsHeld(id, buttons, m_padAxes);
            const float mapped = mapping->GetValue(id, buttons, m_padAxes);
            // The larger magnitude wins: a direct 0.5 against a mapped -0.8 gives -0.8, while a
            // tie keeps the direct value.
            if (std::abs(mapped) > std::abs(value)) value = mapped;
        }
        now.value = value;
        now.down = now.held && !was.held;
        now.up = !now.held && was.held;
    }
    next.gamepad.hasLastActiveController = m_hasController;
    next.gamepad.lastActiveController = m_controller;
}

}  // namespace engine
