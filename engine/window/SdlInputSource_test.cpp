/*
 * Pushes hand-made events onto SDL's own queue, steps a runtime by one frame and reads the outcome
 * back through Input, Screen, the window and the source. The fixture opens a window, builds an SDL
 * source on it and gives that source to an input system on the runtime, so an event travels the
 * whole road to what a game sees. A pushed event shows only after Frame(), and short-lived states
 * such as a press, a release or a touch's start are checked right after the frame that took them
 * in. The controller test sets the state of a virtual SDL joystick instead of pushing events.
 */
#include "engine/window/SdlInputSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/input/GamepadMapping.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/window/Window.h"
#include "engine/window/WindowTestSupport.h"

namespace engine {
namespace {

// A window whose SDL events (pushed by the test, as the system would queue them) reach the
// snapshot of a runtime's input system, with the mouse standing in for a finger.
class WindowedInput : public ::testing::Test {
protected:
    // The order follows the dependencies: the source is built on an open window, and the input
    // system needs both the runtime and the source.
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        std::string error;
        ASSERT_TRUE(OpenTestWindow(window, &error)) << error;
        runtime = std::make_unique<Runtime>();
        source = std::make_unique<SdlInputSource>(window);
        input = std::make_unique<InputSystem>(*runtime, source.get());
        input->GetBuilder().SetMouseAsTouch(true);
        Frame();  // what the system queued on opening
    }
    // Takes things down in the reverse order of SetUp, so that nothing outlives what it was built
    // on. The window goes last because closing it also shuts SDL down.
    void TearDown() override {
        input.reset();
        source.reset();
        runtime.reset();
        window.Close();
    }

    void Frame() { runtime->Step(1.0 / 30); }
    // SDL copies the event, so a local one will do. It returns 1 when the event was queued, 0 when
    // a filter dropped it and a negative number on failure.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Takes window coordinates, with y growing downwards from the top left. The last argument
    // names the mouse the event came from; SDL_TOUCH_MOUSEID marks motion that SDL made from a
    // touch.
    void Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = window.GetId();
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
    }
    void Button(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = window.GetId();
        e.button.which = which;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // Fills in the keycode and leaves the scancode at 0, so the tests rest on the source telling
    // keys apart by keycode. The modifiers travel in the event itself; no separate Alt press is
    // needed.
    void Key(SDL_Keycode sym, bool down, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = window.GetId();
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        Push(e);
    }
    void Text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = window.GetId();
        // The event starts zeroed and the copy stops one byte short of the array, so the text
        // stays terminated even when it is cut.
        std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
        Push(e);
    }
    // Here x and y are fractions of the window from its top left, as SDL reports fingers, not
    // pixels. All fingers share one touch device, so the finger id alone tells them apart.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = window.GetId();
        Push(e);
    }
    // Window coordinates as screen pixels.
    Vector2 At(int x, int y) const { return window.WindowToScreen(static_cast<float>(x), static_cast<float>(y)); }

    Window window;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<SdlInputSource> source;
    std::unique_ptr<InputSystem> input;
};

TEST_F(WindowedInput, TheMouseArrivesInScreenPixelsAndItsLeftButtonIsAlsoATouch) {
    const Vector2Int size = Screen::GetSize();
    EXPECT_EQ(At(0, 0), Vector2(0, static_cast<float>(size.y))) << "the window's top left is the screen's top";
    Motion(100, 50);
    Button(SDL_BUTTON_LEFT, true, 100, 50);
    Frame();
    EXPECT_EQ(Input::GetMousePosition(), At(100, 50));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, At(100, 50));

    Motion(120, 50);
    Button(SDL_BUTTON_RIGHT, true, 120, 50);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // The axis is the plain distance in screen pixels between the two frames: 20 window units,
    // times the drawable's scale.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), At(120, 50).x - At(100, 50).x);
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);

    Button(SDL_BUTTON_LEFT, false, 120, 50);
    // Mouse events SDL makes from touches are not the mouse: the touch road has them already.
    Motion(300, 300, SDL_TOUCH_MOUSEID);
    // The release and the touch-made motion arrive in the same frame, so a source that took the
    // motion for the mouse would leave the position at 300, 300.
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetMousePosition(), At(120, 50));
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(WindowedInput, KeysAndTypedTextIncludingTheEditingKeys) {
    // Pressing A types nothing by itself; its characters have to come from a text event. Backspace
    // sends no text event, so its character 8 must come from the key press.
    Key(SDLK_a, true);
    Text("h\xC3\xA9");  // "hé"
    Key(SDLK_BACKSPACE, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_EQ(Input::GetInputString(), U"h\u00E9\b");

    Key(SDLK_a, true, KMOD_NONE, true);  // the key repeats while held
    Key(SDLK_BACKSPACE, true, KMOD_NONE, true);
    // SDL's keycode for Return is 13, yet the typed character expected below is 10. The repeated A
    // adds nothing to the string, since no text event goes with it.
    Key(SDLK_RETURN, true);
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A)) << "a repeat is no new press";
    EXPECT_EQ(Input::GetInputString(), U"\b\n") << "but it types again";

    Key(SDLK_a, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
}

TEST_F(WindowedInput, FingersBecomeTouchesWithTheirOwnIds) {
    const Vector2Int size = Screen::GetSize();
    Finger(SDL_FINGERDOWN, 11, 0.25f, 0.75f);
    Finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f);
    Frame();
    ASSERT_EQ(Input::GetTouchCount(), 2);
    const Touch first = Input::GetTouch(0);
    EXPECT_EQ(first.phase, TouchPhase::Began);
    // SDL measures y from the top, so 0.75 down the window is 1 - 0.75 = 0.25 of the height up
    // from the bottom.
    EXPECT_EQ(first.position, Vector2(size.x * 0.25f, size.y * 0.25f)) << "y up from the bottom";
    EXPECT_NE(Input::GetTouch(1).fingerId, first.fingerId);

    Finger(SDL_FINGERMOTION, 11, 0.3f, 0.75f);
    Finger(SDL_FINGERUP, 12, 0.5f, 0.5f);
    Frame();
    ASSERT_NE(Input::FindTouch(first.fingerId), nullptr);
    EXPECT_EQ(Input::FindTouch(first.fingerId)->phase, TouchPhase::Moved);
    // A lifted finger stays in the list for the frame that ends it, and keeps its place there.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

    // A finger lifted and put down again is a new contact.
    Finger(SDL_FINGERUP, 11, 0.3f, 0.75f);
    // The lift gets a frame of its own. The next one must then list the new contact alone, with
    // the ended one gone.
    Frame();
    Finger(SDL_FINGERDOWN, 11, 0.3f, 0.75f);
    Frame();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_NE(Input::GetTouch(0).fingerId, first.fingerId);
}

TEST_F(WindowedInput, AControllerDrivesPlayer0ThroughTheMapping) {
    GamepadMapping mapping;
    // Pad button South reads as button 1 for the game and the left stick's vertical axis as axis
    // 2, which are the numbers the checks below ask for.
    mapping.m_buttons = {{1, GamepadButton::South}};
    mapping.m_axes = {{2, GamepadAxis::LeftY, 1.0f}};
    input->SetGamepadMapping(&mapping);

    // Described as a game controller with the full set of axes and buttons, so that SDL treats it
    // as one and not as a bare joystick.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    Frame();  // the controller is announced and opened
    EXPECT_EQ(source->GetControllerCount(), 1);
    EXPECT_FALSE(Input::GetPlayer0().hasLastActiveController) << "not used yet";

    // SDL finds only opened joysticks by instance id. The test never opens the pad, so a result
    // here also shows that the source did.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // SDL's stick axes run from -32768 to 32767 with down positive, so the value must be flipped
    // and come out as exactly 1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    Frame();
    const GamepadState& pad = Input::GetPlayer0();
    EXPECT_TRUE(pad.GetButtonDown(1));
    EXPECT_FLOAT_EQ(pad.GetAxis(2), 1.0f) << "up is positive";
    EXPECT_TRUE(pad.IsLastActiveController(ControllerType::Generic));

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    // 3000 of 32767 is about 0.09 of the full way, which has to read as exactly 0 and not as a
    // slight drift.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 3000);  // resting off centre
    Frame();
    EXPECT_TRUE(Input::GetPlayer0().GetButtonUp(1));
    EXPECT_FLOAT_EQ(Input::GetPlayer0().GetAxis(2), 0.0f) << "inside the dead zone";

    // Unplugging it while a button is held lets the button go.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    Frame();
    EXPECT_TRUE(Input::GetPlayer0().GetButton(1));
    // The button is still set when the pad goes, so only the removal itself can account for the
    // release.
    SDL_JoystickDetachVirtual(device);
    Frame();
    EXPECT_FALSE(Input::GetPlayer0().GetButton(1));
    EXPECT_EQ(source->GetControllerCount(), 0);
}

TEST_F(WindowedInput, WindowEventsQuitToggleFullScreenAndLetGoOnFocusLoss) {
    Key(SDLK_a, true);
    Frame();
    ASSERT_TRUE(Input::GetKey(KeyCode::A));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = window.GetId();
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up event is pushed, so the loss of focus alone must clear the held key.
    Push(focus);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::A)) << "held keys are let go with the focus";

    Key(SDLK_F11, true);
    Frame();
    EXPECT_TRUE(Screen::IsFullScreen());
    // Screen holds the request and the window what was really applied; checking both shows that
    // the toggle reached SDL.
    EXPECT_TRUE(window.IsFullScreen());
    Key(SDLK_RETURN, true, KMOD_LALT);
    Frame();
    EXPECT_FALSE(Screen::IsFullScreen()) << "Alt+Return toggles back";
    // The game can ask for it too; the window follows in the next frame.
    Screen::SetFullScreen(true);
    Frame();
    EXPECT_TRUE(window.IsFullScreen());

    EXPECT_FALSE(source->IsCloseRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_TRUE(source->IsCloseRequested());
    // Closing shows in two places: the source's own flag and the quit request passed on to the
    // runtime.
    EXPECT_TRUE(runtime->IsQuitRequested());
}

}  // namespace
}  // namespace engine
