// The frame's input as game code asks for it: static reads of the current InputSystem's snapshot
// (an empty one when there is none), and the cursor requests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/InputSnapshot.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    static const InputSnapshot& GetSnapshot();

    static int GetTouchCount();
    // The touch at an index of this frame's list; an ended, empty touch for a bad index.
    static const Touch& GetTouch(int index);
    // This frame's touch of a contact, or nullptr once the contact is gone.
    static const Touch* FindTouch(int32_t fingerId);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 GetMousePosition();
    static Vector2 GetMouseScrollDelta();
    static bool IsMousePresent();
    // "Mouse X" and "Mouse Y": the pointer's movement this frame; 0 for any other name.
    static float GetAxis(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static const std::u32string& GetInputString();

    // Player 0 of the gamepad-mapping layer.
    static const GamepadState& GetPlayer0();

    static void SetCursorVisible(bool visible);
    static bool IsCursorVisible();
    static void SetCursorLockMode(CursorLockMode mode);
    static CursorLockMode GetCursorLockMode();
};

}  // namespace engine
