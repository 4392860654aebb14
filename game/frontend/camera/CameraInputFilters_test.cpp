// The three camera input filters' take and pass rules, against a controller that records.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/frontend/camera/CameraController.h"
#include "game/frontend/camera/UIInteractionFilterCameraMovementGamepad.h"
#include "game/frontend/camera/UIInteractionFilterCameraMovementMouse.h"
#include "game/frontend/camera/UIInteractionFilterCameraMovementMouseScroll.h"

namespace {

using Response = UIInteractionStack::EventResponse;
using MouseButton = UIInteractionStack::MouseButtonType;
using Button = UIInteractionStack::PressedButton;
using Press = UIInteractionStack::ButtonPressType;

// Overrides the base's empty responses and keeps what each filter sends, in order, so a test can
// check values, counts and the absence of a call.
class RecordingController : public CameraController {
public:
    void ToggleInternalExternal() override { ++toggles; }
    void SetCameraInputAxis(engine::Vector2 motion) override { pans.push_back(motion); }
    void SetAccelerometerInputAxis(engine::Vector2 motion) override { tilts.push_back(motion); }
    void SetZoom(float delta) override { zooms.push_back(delta); }
    int toggles = 0;
    std::vector<engine::Vector2> pans, tilts;
    std::vector<float> zooms;
};

// Puts the controller and all three filters on one object, with each filter wired to that same
// controller. Pans from the mouse, a finger and the stick therefore land in one list, which lets a
// test catch one input stopping another's pan.
class CameraInputFiltersTest : public ::testing::Test {
protected:
    CameraInputFiltersTest() {
        engine::GameObject* o = runtime.CreateGameObject("Camera input");
        controller = o->AddComponent<RecordingController>();
        mouse = o->AddComponent<UIInteractionFilterCameraMovementMouse>();
        mouse->m_cameraController = controller;
        wheel = o->AddComponent<UIInteractionFilterCameraMovementMouseScroll>();
        wheel->m_cameraController = controller;
        pad = o->AddComponent<UIInteractionFilterCameraMovementGamepad>();
        pad->m_cameraController = controller;
    }
    // One frame of mouse state. The defaults leave the left button up and the usual scheme on, so
    // the short form describes the right button alone.
    Response Mouse(MouseButton right, engine::Vector2 delta, MouseButton left = MouseButton::NotPressed,
                   bool alternate = false) {
        UIInteractionStack::MouseStatusEvent e;
        e.m_rightMouseButton = right;
        e.m_leftMouseButton = left;
        e.m_delta = delta;
        e.m_isAlternateScheme = alternate;
        return mouse->SendMouseEvent(e);
    }
    Response PadButton(Button b, Press p) {
        UIInteractionStack::ButtonInputEvent e;
        e.m_buttonPressed = b;
        e.m_actionType = p;
        return pad->SendButtonEvent(e);
    }
    // One axis event. The analog value and the digital step are given separately, and a digital
    // step other than 0 also marks the event as a repeat; the horizontal digital step stays 0.
    Response Stick(UIInteractionStack::StandardAxis axis, engine::Vector2 value, int digitalY = 0) {
        UIInteractionStack::AxisInputEvent e;
        e.m_axis = axis;
        e.m_axisValue = value;
        e.m_axisValueDigital = {0, digitalY};
        e.m_axisValueRepeat = digitalY != 0;
        return pad->SendAxisEvent(e);
    }

    engine::Runtime runtime;
    RecordingController* controller = nullptr;
    UIInteractionFilterCameraMovementMouse* mouse = nullptr;
    UIInteractionFilterCameraMovementMouseScroll* wheel = nullptr;
    UIInteractionFilterCameraMovementGamepad* pad = nullptr;
};

// Checks that the filter sends pans from the first drag frame on, but keeps the event from others
// only once the summed movement exceeds 20 pixels.
TEST_F(CameraInputFiltersTest, ARightDragPansAndIsTakenOnlyPast20Pixels) {
    // A right click without movement reaches the crew member under the pointer.
    EXPECT_EQ(Mouse(MouseButton::PressedDownThisFrame, {0, 0}), Response::PassEventThrough);
    EXPECT_EQ(Mouse(MouseButton::ReleasedThisFrame, {0, 0}), Response::PassEventThrough);
    // Drops whatever the click sent, so the counts below belong to the drag alone.
    controller->pans.clear();

    struct Step {
        MouseButton state;
        engine::Vector2 delta;
        Response expected;
    };
    // The lengths add up over the drag: (6, 8) is 10 long, the next 10 make exactly 20, which
    // still passes, and 0.5 more tips it over. The held frame without movement stays blocked
    // because the sum decides, not that frame's delta. The release passes again, and so does
    // movement with no button down.
    for (const Step s : {Step{MouseButton::PressedDownThisFrame, {6, 8}, Response::PassEventThrough},  // 10
                         Step{MouseButton::Held, {0, 10}, Response::PassEventThrough},                 // 20
                         Step{MouseButton::Held, {0, 0.5f}, Response::BlockEventPass},                 // 20.5
                         Step{MouseButton::Held, {0, 0}, Response::BlockEventPass},
                         Step{MouseButton::ReleasedThisFrame, {3, 0}, Response::PassEventThrough},
                         Step{MouseButton::NotPressed, {30, 0}, Response::PassEventThrough}}) {
        EXPECT_EQ(Mouse(s.state, s.delta), s.expected) << mouse->GetMouseDelta();
    }
    // The press and the three held frames send one pan each, the motionless one included. The
    // release adds the stop, and the final 30 pixels with the button up add nothing.
    ASSERT_EQ(controller->pans.size(), 5u) << "four drag frames, then one stop";
    EXPECT_EQ(controller->pans[0], engine::Vector2(6, 8));
    // The release frame carried a movement of (3, 0), yet what arrives is zero: that last delta is
    // not panned.
    EXPECT_EQ(controller->pans.back(), engine::Vector2(0, 0)) << "letting go stops the pan";

    // The left button drags only in the alternative scheme with the flip set.
    controller->pans.clear();
    // Without the flip, 30 pixels with the left button neither pan nor block, even in the
    // alternative scheme.
    EXPECT_EQ(Mouse(MouseButton::NotPressed, {30, 0}, MouseButton::PressedDownThisFrame, true),
              Response::PassEventThrough);
    EXPECT_TRUE(controller->pans.empty());
    mouse->m_flipMouseOnAlt = true;
    // A single frame of 30 pixels is already past the limit, so the very first frame of this drag
    // is taken.
    EXPECT_EQ(Mouse(MouseButton::NotPressed, {30, 0}, MouseButton::PressedDownThisFrame, true),
              Response::BlockEventPass);
    // Same button and movement, but the scheme flag is off, so the flip has no effect and the left
    // button is ignored.
    EXPECT_EQ(Mouse(MouseButton::NotPressed, {30, 0}, MouseButton::Held, false), Response::PassEventThrough)
        << "the usual scheme still drags with the right button";
}

// The arguments of HandleTouch are the finger count, the phase, the movement and whether something
// touchable took the touch.
TEST_F(CameraInputFiltersTest, ATouchDragPansHalfItsMovementUnlessItStartedOnSomethingTouchable) {
    using Phase = engine::TouchPhase;
    mouse->HandleTouch(1, Phase::Began, {}, false);
    mouse->HandleTouch(1, Phase::Moved, {10, 4}, false);
    // A single entry shows that the beginning of the touch sends no pan; (10, 4) then arrives
    // halved as (5, 2).
    ASSERT_EQ(controller->pans.size(), 1u);
    EXPECT_EQ(controller->pans[0], engine::Vector2(5, 2));
    mouse->HandleTouch(1, Phase::Ended, {}, false);
    // Lifting the finger sends a zero pan, the same stop signal a mouse release gives.
    EXPECT_EQ(controller->pans.back(), engine::Vector2(0, 0));
    EXPECT_FALSE(mouse->IsDown());

    controller->pans.clear();
    mouse->HandleTouch(1, Phase::Began, {}, false);
    // Five moves of 10 pixels would be a clear drag, so the empty list shows that the flag alone
    // holds the pan back.
    for (int i = 0; i < 5; ++i) mouse->HandleTouch(1, Phase::Moved, {10, 0}, true);
    EXPECT_TRUE(controller->pans.empty()) << "a crew member or a button took the touch";
    // A second finger ends the drag.
    mouse->HandleTouch(2, Phase::Moved, {}, false);
    EXPECT_FALSE(mouse->IsDown());
    // Exactly one zero pan: ending the drag sends the stop even though this touch never panned.
    EXPECT_EQ(controller->pans, (std::vector<engine::Vector2>{{0, 0}}));
}

// Mouse, finger and stick share one controller, so an idle source must not send a stop while
// another is panning. The loop feeds both idle inputs between the frames of a right drag.
TEST_F(CameraInputFiltersTest, AFrameWithNoFingerDoesNotStopARightDragNorDoesTheStickAtRest) {
    using Phase = engine::TouchPhase;
    Mouse(MouseButton::PressedDownThisFrame, {10, 0});
    for (int frame = 0; frame < 3; ++frame) {
        mouse->HandleTouch(0, Phase::Canceled, {}, false);  // the filter's own frame, no finger down
        Stick(UIInteractionStack::StandardAxis::RightStick, {0, 0});
        // The press gave 10 pixels and the first held frame makes 20, still not past the limit;
        // the second makes 30 and is blocked.
        EXPECT_EQ(Mouse(MouseButton::Held, {10, 0}),
                  frame == 0 ? Response::PassEventThrough : Response::BlockEventPass);
    }
    EXPECT_TRUE(mouse->IsDown());
    // One pan from the press and three from the held frames, with no zero among them: neither idle
    // input interrupted the drag.
    EXPECT_EQ(controller->pans, (std::vector<engine::Vector2>(4, {10, 0})));

    // The stick pushed and let go still stops its own pan; a finger's drag still stops when lifted.
    Stick(UIInteractionStack::StandardAxis::RightStick, {1, 0});
    // The same resting value that was ignored above now sends a stop, because the stick was pushed
    // just before.
    Stick(UIInteractionStack::StandardAxis::RightStick, {0, 0});
    EXPECT_EQ(controller->pans.back(), engine::Vector2(0, 0));
    Mouse(MouseButton::ReleasedThisFrame, {});
    mouse->HandleTouch(1, Phase::Began, {}, false);
    // The same fingerless call as in the loop, but this time a finger began the drag, so it ends
    // it.
    mouse->HandleTouch(0, Phase::Canceled, {}, false);
    EXPECT_FALSE(mouse->IsDown());
}

// The wheel's delta reaches the controller unscaled, while a zoom key gives steps of 0.1. Nothing
// here is taken: wheel and key events all pass on.
TEST_F(CameraInputFiltersTest, TheWheelAndTheZoomKeysZoomAndZToggles) {
    UIInteractionStack::MouseStatusEvent e;
    e.m_mouseWheelDelta = -1.0f;
    EXPECT_EQ(wheel->SendMouseEvent(e), Response::PassEventThrough);
    struct Key {
        Button button;
        Press press;
        bool repeat;
    };
    // The repeat flag decides for the zoom keys: W pressed with it gives +0.1, W held without it
    // gives nothing, and S held with it gives -0.1. Z toggles on the press and not again on the
    // release, hence two key zooms and one toggle.
    for (const Key k :
         {Key{Button::KeyboardUpOrW, Press::PressDown, true}, Key{Button::KeyboardUpOrW, Press::Held, false},
          Key{Button::KeyboardDownOrS, Press::Held, true}, Key{Button::KeyboardZ, Press::PressDown, true},
          Key{Button::KeyboardZ, Press::Release, false}}) {
        UIInteractionStack::ButtonInputEvent b;
        b.m_buttonPressed = k.button;
        b.m_actionType = k.press;
        b.m_repeat = k.repeat;
        EXPECT_EQ(mouse->SendButtonEvent(b), Response::PassEventThrough);
    }
    EXPECT_EQ(controller->zooms, (std::vector<float>{-1.0f, 0.1f, -0.1f}));
    EXPECT_EQ(controller->toggles, 1);
}

// The zoom button has two uses, so the toggle waits for the release: only then is it known whether
// the press was short and free of zooming.
TEST_F(CameraInputFiltersTest, TheGamepadZoomButtonTogglesOnATapOnly) {
    // A tap toggles.
    EXPECT_EQ(PadButton(Button::SideActionButton, Press::PressDown), Response::BlockEventPass);
    // Advances the hold by hand, so no frames need to run; half a second still counts as a tap.
    pad->AddHoldTime(0.5f);
    EXPECT_EQ(PadButton(Button::SideActionButton, Press::Release), Response::BlockEventPass);
    EXPECT_EQ(controller->toggles, 1);

    // Held while zooming with the left stick: zooms, no toggle; other buttons are kept, Start is not.
    PadButton(Button::SideActionButton, Press::PressDown);
    // The left stick zooms only while the button is down, and the event is then taken; the right
    // stick still passes, so panning stays possible during a zoom.
    EXPECT_EQ(Stick(UIInteractionStack::StandardAxis::LeftStick, {0, 1}, 1), Response::BlockEventPass);
    EXPECT_EQ(Stick(UIInteractionStack::StandardAxis::RightStick, {0, 1}), Response::PassEventThrough);
    EXPECT_EQ(PadButton(Button::ConfirmButton, Press::PressDown), Response::BlockEventPass);
    EXPECT_EQ(PadButton(Button::StartButton, Press::PressDown), Response::PassEventThrough);
    // The highlight pass is kept back as well while the zoom button is down.
    EXPECT_EQ(pad->SendHighlightPass(), Response::BlockEventPass);
    PadButton(Button::SideActionButton, Press::Release);
    EXPECT_EQ(controller->zooms, (std::vector<float>{1.0f}));
    // Still the one toggle from the tap: this hold was short in time, but it had zoomed.
    EXPECT_EQ(controller->toggles, 1);

    // Held 1.5 s or more: no toggle.
    PadButton(Button::SideActionButton, Press::PressDown);
    // Exactly 1.5 seconds, the limit itself, already counts as a hold.
    pad->AddHoldTime(1.5f);
    PadButton(Button::SideActionButton, Press::Release);
    EXPECT_EQ(controller->toggles, 1);
    // Leaving the input stack counts as letting go: no toggle from the release that follows.
    PadButton(Button::SideActionButton, Press::PressDown);
    // Without this reset the release below would look like a tap of no length and toggle the view.
    pad->OnLeaveInputStack();
    PadButton(Button::SideActionButton, Press::Release);
    EXPECT_EQ(controller->toggles, 1);
    // Without the zoom button, buttons and the left stick pass.
    EXPECT_EQ(PadButton(Button::ConfirmButton, Press::PressDown), Response::PassEventThrough);
    EXPECT_EQ(Stick(UIInteractionStack::StandardAxis::LeftStick, {0, 1}, 1), Response::PassEventThrough);
    // The count is still 1 from the earlier zoom, so the last stick event added none.
    EXPECT_EQ(controller->zooms.size(), 1u);
}

// The right stick is scaled by 8, so (0.5, -0.25) pans by (4, -2); the accelerometer's value goes
// to the tilt unscaled.
TEST_F(CameraInputFiltersTest, TheRightStickPansScaledAndLettingGoStopsItTheNextFrame) {
    Stick(UIInteractionStack::StandardAxis::RightStick, {0.5f, -0.25f});
    Stick(UIInteractionStack::StandardAxis::Accelerometer, {0.1f, 0.2f});
    EXPECT_EQ(controller->pans, (std::vector<engine::Vector2>{{4, -2}}));
    EXPECT_EQ(controller->tilts, (std::vector<engine::Vector2>{{0.1f, 0.2f}}));
    pad->EndFrame();
    EXPECT_EQ(controller->pans.size(), 1u) << "the stick was heard this frame";
    // The second frame end follows a frame without any stick event, and that silence is what sends
    // the stop. A stick that goes quiet without reporting zero therefore cannot leave the pan
    // running.
    pad->EndFrame();
    EXPECT_EQ(controller->pans.back(), engine::Vector2(0, 0));
}

}  // namespace
