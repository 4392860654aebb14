// Turns raw device events into one InputSnapshot per frame. Backends report what happened since the
// last frame (a finger down, a button up, a pointer move); Build derives touch phases and the
// down/up edges against the previous snapshot. A press that is released again before the next
// frame is still reported as held for one frame, so no tap is lost between frames.
//
// Mouse as touch: on a desktop without a touch screen the left mouse button can stand in for a
// finger. While it is on (and not suppressed), pressing the left button with no finger on the
// screen starts a synthesised contact that follows the pointer until the button is released; it is
// reported exactly like a real touch. Suppressing it (the pointer road has claimed the mouse)
// cancels a synthesised contact in progress.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/GamepadMapping.h"
#include "engine/input/InputSnapshot.h"

namespace engine {

class InputFrameBuilder {
public:
    // The device finger id of the contact synthesised from the mouse.
    static constexpr int32_t kMouseTouchDevice = -1;

    // Fingers, by the device's own finger id (reused by devices; the snapshot's ids are not).
    void TouchDown(int32_t deviceFingerId, Vector2 position);
    void TouchMove(int32_t deviceFingerId, Vector2 position);
    void TouchUp(int32_t deviceFingerId);
    void TouchCancel(int32_t deviceFingerId);

    // Pointer position; the movement also counts toward this frame's mouse axes.
    void MouseMoveTo(Vector2 position);
    // Relative movement alone (a locked cursor does not move).
    void MouseMotion(Vector2 delta);
    void MouseButton(int button, bool down);
    void Scroll(Vector2 steps);
    void SetMousePresent(bool present) { m_mousePresent = present; }

    void Key(KeyCode key, bool down);
    void TypeText(std::u32string_view text);

    // The mapping layer at action level (scripts, or a backend that maps itself).
    void Action(int actionId, bool down);
    void ActionAxis(int actionId, float value);
    // Physical controls of player 0's controller, turned into actions by the mapping.
    void GamepadButtonState(GamepadButton button, bool down);
    void GamepadAxisValue(GamepadAxis axis, float value);
    void SetGamepadMapping(const GamepadMapping* mapping) { m_mapping = mapping; }
    void SetLastActiveController(ControllerType type);
    void ClearLastActiveController() { m_hasController = false; }

    void SetMouseAsTouch(bool on) { m_mouseAsTouch = on; }
    bool IsMouseAsTouch() const { return m_mouseAsTouch; }
    void SetMouseTouchSuppressed(bool suppressed) { m_mouseTouchSuppressed = suppressed; }

    // Lifts everything that is held (the window lost focus): fingers end as cancelled.
    void ReleaseAll();

    void Build(int64_t frame, const InputSnapshot& previous, InputSnapshot& next);

private:
    struct Digital {
        bool physical = false;
        bool pressedSinceBuild = false;
        void Set(bool down) {
            if (down && !physical) pressedSinceBuild = true;
            physical = down;
        }
        // Held as reported this frame; a press not yet seen is reported even if already released.
        bool Report(bool previouslyHeld) {
            const bool held = (pressedSinceBuild && !previouslyHeld) ? true : physical;
            pressedSinceBuild = false;
            return held;
        }
    };
    struct Contact {
        int32_t device = 0;
        int32_t id = 0;
        Vector2 position;
        Vector2 reported;
        bool reportedOnce = false;
        bool lifted = false;
        bool canceled = false;
    };

    Contact* FindLiveContact(int32_t device);
    void SynthesiseMouseTouch(const MouseState& mouse);

    std::vector<Contact> m_contacts;
    int32_t m_nextFingerId = 0;

    std::array<Digital, MouseState::kButtonCount> m_mouseButtons{};
    Vector2 m_mousePosition;
    Vector2 m_mouseMovement;
    Vector2 m_scroll;
    bool m_mousePresent = true;
    bool m_mouseAsTouch = false;
    bool m_mouseTouchSuppressed = false;

    std::array<Digital, static_cast<size_t>(KeyCode::Count)> m_keys{};
    // False only while no key is down or pressed since the last build, so that a frame without
    // keys (nearly every frame of a mission) need not report each key.
    bool m_keysMayBeDown = false;
    std::u32string m_text;

    std::array<Digital, GamepadState::kActionCount> m_actions{};
    std::array<float, GamepadState::kActionCount> m_actionValues{};
    std::array<Digital, static_cast<size_t>(GamepadButton::Count)> m_padButtons{};
    std::array<bool, static_cast<size_t>(GamepadButton::Count)> m_padButtonsReported{};
    GamepadMapping::AxisValues m_padAxes{};
    const GamepadMapping* m_mapping = nullptr;
    bool m_hasController = false;
    ControllerType m_controller = ControllerType::Generic;
};

}  // namespace engine
