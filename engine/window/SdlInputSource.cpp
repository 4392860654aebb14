/*
 * Feeds SDL's window, keyboard, mouse, touch and controller events into an InputFrameBuilder, once
 * per Pump. Pump first brings the window and cursor up to date, then drains the event queue
 * through Handle, which translates each event or passes it to a more specific handler. Several
 * controllers may be open, but one at a time is active and drives player 0; a button press or a
 * stick moved out of its dead zone on another one switches over. The held buttons, moved axes and
 * finger ids kept here let input be released when focus, the controller or a finger goes away.
 */
#include "engine/window/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/input/ControllerRumbleOutput.h"
#include "engine/input/InputFrameBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Utf16.h"
#include "engine/window/Window.h"

namespace engine {

namespace {

// Sticks rest a little off centre; inside this they read 0, beyond it they rise from 0 to 1.
constexpr float kStickDeadZone = 0.2f;

KeyCode ToKeyCode(SDL_Keycode key) {
    // Letters and digits are mapped by offset, which needs both enums to list them in unbroken
    // order: SDLK_c - SDLK_a is 2, so c becomes KeyCode::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            // None tells HandleKey to drop the key.
            return KeyCode::None;
    }
}

// SDL names the face buttons by their place on an Xbox pad, so A is the bottom one, South. Buttons
// with no counterpart give nullopt, and Handle ignores them.
std::optional<GamepadButton> ToGamepadButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return GamepadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DPadRight;
        default:
            return std::nullopt;
    }
}

std::optional<GamepadAxis> ToGamepadAxis(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::TriggerLeft;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::TriggerRight;
        default:
            return std::nullopt;
    }
}

// SDL's raw value as the mapping layer reads it: sticks -1..1 with y up, triggers 0..1.
float AxisValue(GamepadAxis axis, Sint16 raw) {
    // The raw range is -32768 to 32767, so the lowest value divides to slightly less than -1 and
    // is clamped.
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (axis == GamepadAxis::TriggerLeft || axis == GamepadAxis::TriggerRight) return std::max(v, 0.0f);
    // SDL's stick y grows downwards; the sign is turned so that up is positive.
    if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY) v = -v;
    const float magnitude = std::fabs(v);
    if (magnitude <= kStickDeadZone) return 0.0f;
    // Rescaling lets the value start from 0 at the edge of the dead zone instead of jumping to
    // 0.2: a deflection of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The zone applies to each axis by
    // itself, not to the stick as a whole.
    return std::copysign((magnitude - kStickDeadZone) / (1.0f - kStickDeadZone), v);
}

// Groups controllers into families: PS3 and PS5 pads count as DualShock4, single Joy-Cons as
// SwitchPro, and unlisted types as Generic.
ControllerType FamilyOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            return ControllerType::DualShock4;
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE:
            return ControllerType::Xbox;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
            return ControllerType::SwitchPro;
        default:
            return ControllerType::Generic;
    }
}

std::u32string ToUtf32(const char* utf8) {
    const std::u16string units = Utf16::FromUtf8(utf8);
    std::u32string out;
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        // A lead unit counts as half of a pair only when a trail unit follows; a lone surrogate is
        // passed on unchanged.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            out.push_back(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            out.push_back(u);
        }
    }
    return out;
}

}  // namespace

// The active controller's motors, where SDL says it has them.
struct SdlInputSource::Impl final : RumbleMotors {
    explicit Impl(Window& w) : window(w) {}

    // Looks the active id up each time instead of keeping a pointer, so a closed controller is not
    // reached. The id -1 is not in the map, because OpenController refuses negative ids, and so
    // gives null.
    SDL_GameController* Active() const {
        auto it = controllers.find(active);
        return it == controllers.end() ? nullptr : it->second;
    }
    bool HasRumble() const override {
        SDL_GameController* c = Active();
        return c && SDL_GameControllerHasRumble(c) == SDL_TRUE;
    }
    void Rumble(float low, float high, uint32_t durationMs) override {
        // Does nothing without an active controller. The strengths must lie in 0 to 1, since they
        // are scaled to SDL's 16-bit range: 0.5 becomes 32767.
        if (SDL_GameController* c = Active())
            SDL_GameControllerRumble(c, static_cast<Uint16>(low * 65535.0f), static_cast<Uint16>(high * 65535.0f),
                                     durationMs);
    }

    Window& window;
    // Once set, it stays set.
    bool closeRequested = false;
    // Maps a finger on a device to the id the builder sees. The device is part of the key because
    // two devices may use the same finger id.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int32_t> fingers;
    int32_t nextFinger = 0;
    // The open handles by instance id. OpenController adds them; CloseController or the destructor
    // closes them.
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    SDL_JoystickID active = -1;  // player 0's controller
    // What the builder was last told about the active controller, so that ReleasePad can undo
    // exactly that.
    std::array<bool, static_cast<size_t>(GamepadButton::Count)> heldButtons{};
    std::array<bool, static_cast<size_t>(GamepadAxis::Count)> movedAxes{};

    void Handle(const SDL_Event& e, InputFrameBuilder& builder);
    void HandleWindowEvent(const SDL_WindowEvent& e, InputFrameBuilder& builder);
    void HandleKey(const SDL_KeyboardEvent& e, InputFrameBuilder& builder);
    void HandleFinger(const SDL_TouchFingerEvent& e, InputFrameBuilder& builder);
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID id, InputFrameBuilder& builder);
    void MakeActive(SDL_JoystickID id, InputFrameBuilder& builder);
    void ReleasePad(InputFrameBuilder& builder);
};

SdlInputSource::SdlInputSource(Window& window) : m_impl(std::make_unique<Impl>(window)) {
    // Controllers already plugged in are announced as added events on the first pump.
    ControllerRumbleOutput::Install(m_impl.get());
}

SdlInputSource::~SdlInputSource() {
    // Uninstalled before the handles are closed, so that no rumble request reaches a closed
    // controller.
    ControllerRumbleOutput::Uninstall(m_impl.get());
    // When SDL's controller subsystem shuts down it closes the open controllers itself, so closing
    // them again here would use freed handles.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        for (auto& [id, controller] : m_impl->controllers) SDL_GameControllerClose(controller);
}

bool SdlInputSource::IsCloseRequested() const { return m_impl->closeRequested; }

int SdlInputSource::GetControllerCount() const { return static_cast<int>(m_impl->controllers.size()); }

void SdlInputSource::Pump(InputFrameBuilder& builder) {
    // The game's full-screen request of the last frame takes effect before this frame's input.
    m_impl->window.Sync();
    // Without an input system the cursor is left as it is. This comes before the polling because
    // Handle asks SDL for the relative mouse mode as it reads mouse events.
    if (const InputSystem* system = InputSystem::TryCurrent())
        m_impl->window.ApplyCursor(system->IsCursorVisible(), system->GetCursorLockMode());
    SDL_Event e;
    while (SDL_PollEvent(&e)) m_impl->Handle(e, builder);
}

void SdlInputSource::Impl::Handle(const SDL_Event& e, InputFrameBuilder& builder) {
    switch (e.type) {
        case SDL_QUIT:
            closeRequested = true;
            if (Runtime* runtime = Runtime::TryCurrent()) runtime->RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e.window, builder);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(e.key, builder);
            break;
        case SDL_TEXTINPUT:
            builder.TypeText(ToUtf32(e.text.text));
            break;
        case SDL_MOUSEMOTION:
            // SDL also makes up mouse events from touches. Fingers already arrive through
            // HandleFinger, so these would count a touch twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // In relative mode only the movement counts, with y negated to run up. Otherwise the
            // pointer goes to the window position converted to screen coordinates.
            if (SDL_GetRelativeMouseMode())
                builder.MouseMotion({static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel)});
            else
                builder.MouseMoveTo(
                    window.WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                               : e.button.button == SDL_BUTTON_RIGHT  ? 1
                               : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
            if (button < 0) break;
            // The pointer is moved first so that the press lands where the click happened, even if
            // no motion event came before it.
            if (!SDL_GetRelativeMouseMode())
                builder.MouseMoveTo(
                    window.WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            builder.MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its values with the opposite sign; this turns them back.
            const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            builder.Scroll({sign * e.wheel.preciseX, sign * e.wheel.preciseY});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(e.tfinger, builder);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, which is a device index; for a removed one it is an instance
            // id. The two must not be mixed.
            OpenController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(e.cdevice.which, builder);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = ToGamepadButton(e.cbutton.button);
            if (!button || !controllers.count(e.cbutton.which)) break;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // A press switches controllers but a release does not. The release of a button on a
            // controller that lost its place is dropped below, since ReleasePad has already let
            // that button go.
            if (down) MakeActive(e.cbutton.which, builder);
            if (e.cbutton.which != active) break;
            heldButtons[static_cast<size_t>(*button)] = down;
            builder.GamepadButtonState(*button, down);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = ToGamepadAxis(e.caxis.axis);
            if (!axis || !controllers.count(e.caxis.which)) break;
            const float value = AxisValue(*axis, e.caxis.value);
            // Only a value outside the dead zone takes over, so a stick at rest on another
            // controller cannot. A 0 from the active one still goes through and brings the axis
            // back to rest.
            if (value != 0.0f) MakeActive(e.caxis.which, builder);
            if (e.caxis.which != active) break;
            movedAxes[static_cast<size_t>(*axis)] = value != 0.0f;
            builder.GamepadAxisValue(*axis, value);
            break;
        }
        default:
            break;
    }
}

void SdlInputSource::Impl::HandleWindowEvent(const SDL_WindowEvent& e, InputFrameBuilder& builder) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            window.Sync();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Key and button releases may go to another window once focus is lost, so everything
            // is let go now and the local records are emptied to match. A finger still down loses
            // its id, and HandleFinger ignores it until it touches again.
            builder.ReleaseAll();
            fingers.clear();
            heldButtons.fill(false);
            movedAxes.fill(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closeRequested = true;
            if (Runtime* runtime = Runtime::TryCurrent()) runtime->RequestQuit();
            break;
        default:
            break;
    }
}

void SdlInputSource::Impl::HandleKey(const SDL_KeyboardEvent& e, InputFrameBuilder& builder) {
    const bool down = e.type == SDL_KEYDOWN;
    const SDL_Keycode sym = e.keysym.sym;
    // F11 or Alt+Enter switches full screen, and the press goes no further. Repeats are left out
    // so that holding the keys does not switch back and forth.
    if (down && !e.repeat &&
        (sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (e.keysym.mod & KMOD_ALT)))) {
        window.ToggleFullScreen();
        return;
    }
    // Typed text carries the editing keys as characters too, repeats included.
    if (down && sym == SDLK_BACKSPACE) builder.TypeText(U"\b");
    if (down && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)) builder.TypeText(U"\n");
    // Repeats count for typed text but not for the key state, which changes on real presses and
    // releases alone.
    if (e.repeat) return;
    const KeyCode key = ToKeyCode(sym);
    if (key != KeyCode::None) builder.Key(key, down);
}

void SdlInputSource::Impl::HandleFinger(const SDL_TouchFingerEvent& e, InputFrameBuilder& builder) {
    const Vector2Int drawable = window.GetDrawableSize();
    // SDL gives 0 to 1 with y down, while the builder gets drawable pixels with y up: (0.25, 0.25)
    // in an 800 by 600 drawable becomes (200, 450).
    const Vector2 position(e.x * static_cast<float>(drawable.x), (1.0f - e.y) * static_cast<float>(drawable.y));
    const auto key = std::make_pair(e.touchId, e.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        // Device finger ids are ours from 0 up; -1 is the mouse's touch.
        auto [it, added] = fingers.emplace(key, nextFinger);
        // A second down event for a known finger keeps its id. The counter wraps to 0 instead of
        // overflowing, so ids stay non-negative.
        if (added) nextFinger = nextFinger == INT32_MAX ? 0 : nextFinger + 1;
        builder.TouchDown(it->second, position);
        return;
    }
    auto it = fingers.find(key);
    if (it == fingers.end()) return;
    if (e.type == SDL_FINGERMOTION) {
        builder.TouchMove(it->second, position);
    } else {
        // The lift carries a position of its own, so the touch is moved there before it ends.
        builder.TouchMove(it->second, position);
        builder.TouchUp(it->second);
        fingers.erase(it);
    }
}

void SdlInputSource::Impl::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // A device index can shift as devices come and go; the instance id stays with the device, so
    // it is the key.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL counts opens of the same controller, so a second open would need a second close.
    if (id < 0 || controllers.count(id)) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) controllers[id] = controller;
}

void SdlInputSource::Impl::CloseController(SDL_JoystickID id, InputFrameBuilder& builder) {
    auto it = controllers.find(id);
    if (it == controllers.end()) return;
    if (id == active) {
        // Released while this controller is still the active one, so nothing stays held. With
        // active at -1, the next button press or stick movement on a remaining controller takes
        // over.
        ReleasePad(builder);
        active = -1;
    }
    SDL_GameControllerClose(it->second);
    controllers.erase(it);
}

void SdlInputSource::Impl::ReleasePad(InputFrameBuilder& builder) {
    // Only buttons recorded as held are released, so the builder gets no release for a button it
    // was not told about.
    for (size_t i = 0; i < heldButtons.size(); ++i)
        if (heldButtons[i]) builder.GamepadButtonState(static_cast<GamepadButton>(i), false);
    for (size_t i = 0; i < movedAxes.size(); ++i)
        if (movedAxes[i]) builder.GamepadAxisValue(static_cast<GamepadAxis>(i), 0.0f);
    heldButtons.fill(false);
    movedAxes.fill(false);
}

void SdlInputSource::Impl::MakeActive(SDL_JoystickID id, InputFrameBuilder& builder) {
    if (id != active) {
        // Player 0 moves to this controller: what the other one held is let go.
        ReleasePad(builder);
        active = id;
    }
    // Runs even when the controller is already active, so the reported family follows the latest
    // input. The id must be in the map, as both callers check, because operator[] would otherwise
    // insert a null handle.
    builder.SetLastActiveController(FamilyOf(controllers[id]));
}

}  // namespace engine
