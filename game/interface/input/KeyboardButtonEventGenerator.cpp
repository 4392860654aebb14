/*
 * Polls a fixed table of keys and sends the current UIInteractionStack one event for each entry
 * that is pressed, held or released in this frame. An entry ties a stack button to two keys, and
 * Down, Held and Up treat the pair as one. Nothing is remembered between frames: the phase comes
 * from engine::Input alone.
 */
#include "game/interface/input/KeyboardButtonEventGenerator.h"

#include <array>

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "game/interface/interaction/UIInteractionStack.h"

VX_REGISTER_COMPONENT(KeyboardButtonEventGenerator);

namespace {

using Button = UIInteractionStack::PressedButton;
using Press = UIInteractionStack::ButtonPressType;
using engine::KeyCode;

// A button with a single key repeats it as the alternative, so the checks need no case for a
// missing second key.
struct KeyButton {
    Button button;
    KeyCode key;
    KeyCode alternative;
};
// Events of one frame go out in the order of these rows. The size is written out, so a row added
// without raising it does not compile.
constexpr std::array<KeyButton, 16> kKeys{{
    {Button::KeyboardLeftOrA, KeyCode::A, KeyCode::LeftArrow},
    {Button::KeyboardRightOrD, KeyCode::D, KeyCode::RightArrow},
    {Button::KeyboardSpace, KeyCode::Space, KeyCode::Space},
    {Button::KeyboardCtrl, KeyCode::LeftControl, KeyCode::RightControl},
    {Button::KeyboardTab, KeyCode::Tab, KeyCode::Tab},
    {Button::KeyboardLeftShift, KeyCode::LeftShift, KeyCode::LeftShift},
    {Button::KeyboardH, KeyCode::H, KeyCode::H},
    {Button::Keyboard1, KeyCode::Alpha1, KeyCode::Alpha1},
    {Button::Keyboard2, KeyCode::Alpha2, KeyCode::Alpha2},
    {Button::Keyboard3, KeyCode::Alpha3, KeyCode::Alpha3},
    {Button::Keyboard4, KeyCode::Alpha4, KeyCode::Alpha4},
    {Button::Keyboard5, KeyCode::Alpha5, KeyCode::Alpha5},
    {Button::Keyboard6, KeyCode::Alpha6, KeyCode::Alpha6},
    {Button::Keyboard7, KeyCode::Alpha7, KeyCode::Alpha7},
    {Button::KeyboardE, KeyCode::E, KeyCode::E},
    {Button::KeyboardC, KeyCode::C, KeyCode::C},
}};

bool Down(const KeyButton& k) { return engine::Input::GetKeyDown(k.key) || engine::Input::GetKeyDown(k.alternative); }
bool Held(const KeyButton& k) { return engine::Input::GetKey(k.key) || engine::Input::GetKey(k.alternative); }
bool Up(const KeyButton& k) { return engine::Input::GetKeyUp(k.key) || engine::Input::GetKeyUp(k.alternative); }

}  // namespace

void KeyboardButtonEventGenerator::LateUpdate() {
    // Most frames no key is down, held or released: nothing to send, and no key to look at.
    const engine::InputSnapshot& input = engine::Input::GetSnapshot();
    if (input.keysHeld.none() && input.keysDown.none() && input.keysUp.none()) return;
    UIInteractionStack* stack = UIInteractionStack::Instance();
    if (!stack) return;
    for (const KeyButton& k : kKeys) {
        UIInteractionStack::ButtonInputEvent event;
        event.m_buttonPressed = k.button;
        // The order of the tests settles mixed pairs. With A still held, letting go of LeftArrow
        // sends Held, and Release goes out only when neither key is down any more; pressing
        // LeftArrow while A is held sends PressDown again.
        if (Down(k)) {
            event.m_actionType = Press::PressDown;
            event.m_repeat = true;
        } else if (Held(k)) {
            event.m_actionType = Press::Held;
        } else if (Up(k)) {
            event.m_actionType = Press::Release;
        } else {
            continue;
        }
        stack->SendButtonEvent(event);
        // A filter may have closed the scene's interface from inside its handler.
        if (UIInteractionStack::Instance() != stack) return;
    }
}
