// What the input devices reported for one frame: built once per frame, before the frame's
// updates, and read-only for everything that runs in that frame. A backend (the scripted feeder in
// tests and headless runs, a windowing library when windowed) never writes it directly: it feeds an
// InputFrameBuilder, which derives phases and edges against the previous snapshot.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// Families of controllers the game tells apart (for button prompts).
enum class ControllerType : int32_t { Generic = 0, DualShock4 = 1, Xbox = 2, SwitchPro = 3 };

struct MouseState {
    static constexpr int kButtonCount = 3;  // 0 left, 1 right, 2 middle
    std::array<bool, kButtonCount> held{};
    std::array<bool, kButtonCount> down{};  // went down this frame
    std::array<bool, kButtonCount> up{};    // went up this frame
    Vector2 position;                       // screen pixels, origin bottom left
    Vector2 scrollDelta;                    // wheel steps since the previous frame
    Vector2 movement;                       // "Mouse X" / "Mouse Y": pointer movement in pixels this frame
    bool present = true;                    // a mouse is attached
};

struct ActionState {
    bool held = false;
    bool down = false;   // went down this frame
    bool up = false;     // went up this frame
    float value = 0.0f;  // analogue value, -1..1
};

// The gamepad-mapping layer for player 0: controls are reported as the game's integer action
// ids, never as physical buttons (GamepadMapping binds one to the other).
struct GamepadState {
    static constexpr int kActionCount = 64;
    std::array<ActionState, kActionCount> actions{};
    bool hasLastActiveController = false;
    ControllerType lastActiveController = ControllerType::Generic;

    bool GetButton(int actionId) const { return Valid(actionId) && actions[actionId].held; }
    bool GetButtonDown(int actionId) const { return Valid(actionId) && actions[actionId].down; }
    bool GetButtonUp(int actionId) const { return Valid(actionId) && actions[actionId].up; }
    float GetAxis(int actionId) const { return Valid(actionId) ? actions[actionId].value : 0.0f; }
    Vector2 GetAxis2D(int xActionId, int yActionId) const { return {GetAxis(xActionId), GetAxis(yActionId)}; }
    bool IsLastActiveController(ControllerType type) const {
        return hasLastActiveController && lastActiveController == type;
    }
    static constexpr bool Valid(int actionId) { return actionId >= 0 && actionId < kActionCount; }
};

struct InputSnapshot {
    int64_t frame = 0;           // the engine frame it was built for
    std::vector<Touch> touches;  // in the order the contacts began
    MouseState mouse;
    std::bitset<static_cast<size_t>(KeyCode::Count)> keysHeld;
    std::bitset<static_cast<size_t>(KeyCode::Count)> keysDown;
    std::bitset<static_cast<size_t>(KeyCode::Count)> keysUp;
    std::u32string typedText;  // characters typed since the previous frame (8 backspace, 10, 13)
    GamepadState gamepad;

    const Touch* FindTouch(int32_t fingerId) const {
        for (const Touch& t : touches)
            if (t.fingerId == fingerId) return &t;
        return nullptr;
    }
};

}  // namespace engine
