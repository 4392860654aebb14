/*
 * Polls three key pairs each frame and sends at most one button event per pair to the interaction
 * stack. The order of the tests in Update matters: a new press comes before a hold, and a hold
 * before a release. Without a stack nothing is read.
 */
#include "game/frontend/camera/CameraKeyboardButtons.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

VX_REGISTER_COMPONENT(CameraKeyboardButtons);

namespace {
using Button = UIInteractionStack::PressedButton;
using Press = UIInteractionStack::ButtonPressType;

struct KeyButton {
    Button button;
    engine::KeyCode key;
    engine::KeyCode alternative;
};
// The index also selects the entry in m_heldTime, so both arrays need the same length. Z has no
// second key and names itself twice.
constexpr std::array<KeyButton, 3> kKeys{{{Button::KeyboardZ, engine::KeyCode::Z, engine::KeyCode::Z},
                                          {Button::KeyboardUpOrW, engine::KeyCode::W, engine::KeyCode::UpArrow},
                                          {Button::KeyboardDownOrS, engine::KeyCode::S, engine::KeyCode::DownArrow}}};
}  // namespace

void CameraKeyboardButtons::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_repeatSeconds", m_repeatSeconds);
}

void CameraKeyboardButtons::Update() {
    UIInteractionStack* stack = UIInteractionStack::Instance();
    if (!stack) return;
    for (size_t i = 0; i < kKeys.size(); ++i) {
        const KeyButton& k = kKeys[i];
        UIInteractionStack::ButtonInputEvent event;
        event.m_buttonPressed = k.button;
        // Either key counts: letting go of W while Up is held still reports Held.
        if (engine::Input::GetKeyDown(k.key) || engine::Input::GetKeyDown(k.alternative)) {
            event.m_actionType = Press::PressDown;
            event.m_repeat = true;
            m_heldTime[i] = 0.0f;
        } else if (engine::Input::GetKey(k.key) || engine::Input::GetKey(k.alternative)) {
            event.m_actionType = Press::Held;
            m_heldTime[i] += static_cast<float>(engine::Time::UnscaledDeltaTime());
            // At 0.125 s a frame and 0.3 s between repeats, the third held frame (0.375) repeats
            // and the timer restarts from 0.
            event.m_repeat = m_heldTime[i] >= m_repeatSeconds;
            if (event.m_repeat) m_heldTime[i] = 0.0f;
        } else if (engine::Input::GetKeyUp(k.key) || engine::Input::GetKeyUp(k.alternative)) {
            event.m_actionType = Press::Release;
        } else {
            continue;
        }
        stack->SendButtonEvent(event);
    }
}
