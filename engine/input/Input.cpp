/*
 * Serves each read from the snapshot of the current InputSystem, looked up anew on every call, or
 * from a shared empty snapshot when there is no system. Cursor requests go to the same system and
 * are dropped without one, while the cursor getters then answer visible and unlocked.
 */
#include "engine/input/Input.h"

namespace engine {
namespace {

// Static, because callers receive references into it that must outlive the call.
const InputSnapshot& Empty() {
    static const InputSnapshot empty;
    return empty;
}

// Folds a key outside the enum, negative ones included, to 0, which the key getters below take as
// no key.
size_t KeyIndex(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    return i < static_cast<size_t>(KeyCode::Count) ? i : 0;
}

}  // namespace

const InputSnapshot& Input::GetSnapshot() {
    const InputSystem* system = InputSystem::TryCurrent();
    return system ? system->GetSnapshot() : Empty();
}

int Input::GetTouchCount() { return static_cast<int>(GetSnapshot().touches.size()); }

const Touch& Input::GetTouch(int index) {
    static const Touch none{-1, {}, {}, TouchPhase::Canceled};
    const auto& touches = GetSnapshot().touches;
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[index] : none;
}

const Touch* Input::FindTouch(int32_t fingerId) { return GetSnapshot().FindTouch(fingerId); }

// The range test comes first so that a bad button number never reaches the array.
bool Input::GetMouseButton(int b) { return b >= 0 && b < MouseState::kButtonCount && GetSnapshot().mouse.held[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < MouseState::kButtonCount && GetSnapshot().mouse.down[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < MouseState::kButtonCount && GetSnapshot().mouse.up[b]; }
Vector2 Input::GetMousePosition() { return GetSnapshot().mouse.position; }
Vector2 Input::GetMouseScrollDelta() { return GetSnapshot().mouse.scrollDelta; }
bool Input::IsMousePresent() { return GetSnapshot().mouse.present; }

float Input::GetAxis(std::string_view name) {
    if (name == "Mouse X") return GetSnapshot().mouse.movement.x;
    if (name == "Mouse Y") return GetSnapshot().mouse.movement.y;
    return 0.0f;
}

// Index 0 ends the test before the snapshot is read, so the key with value 0 is never reported as
// held, pressed or released.
bool Input::GetKey(KeyCode key) { return KeyIndex(key) && GetSnapshot().keysHeld[KeyIndex(key)]; }
bool Input::GetKeyDown(KeyCode key) { return KeyIndex(key) && GetSnapshot().keysDown[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return KeyIndex(key) && GetSnapshot().keysUp[KeyIndex(key)]; }
const std::u32string& Input::GetInputString() { return GetSnapshot().typedText; }

const GamepadState& Input::GetPlayer0() { return GetSnapshot().gamepad; }

void Input::SetCursorVisible(bool visible) {
    if (InputSystem* s = InputSystem::TryCurrent()) s->SetCursorVisible(visible);
}
bool Input::IsCursorVisible() {
    const InputSystem* s = InputSystem::TryCurrent();
    return s ? s->IsCursorVisible() : true;
}
void Input::SetCursorLockMode(CursorLockMode mode) {
    if (InputSystem* s = InputSystem::TryCurrent()) s->SetCursorLockMode(mode);
}
CursorLockMode Input::GetCursorLockMode() {
    const InputSystem* s = InputSystem::TryCurrent();
    return s ? s->GetCursorLockMode() : CursorLockMode::None;
}

}  // namespace engine
