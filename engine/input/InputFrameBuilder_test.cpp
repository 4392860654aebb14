/*
 * Feeds the builder hand-made events and checks the snapshots it produces frame by frame. Most
 * tests go through a small helper that owns one builder and the last snapshot, so each call builds
 * one frame against the one before it. One key test swaps two snapshots itself, since the helper
 * hands Build a fresh one and could not show stale contents. Events sent between two calls all
 * belong to the later frame.
 */
#include "engine/input/InputFrameBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Builds frames one after another, as the input system does.
class Frames {
public:
    InputFrameBuilder builder;
    // Returns a reference to m_current, which the next call overwrites, so a test that needs
    // values from an earlier frame has to copy them first. The first frame built is number 1.
    const InputSnapshot& Next() {
        InputSnapshot next;
        builder.Build(++m_frame, m_current, next);
        m_current = std::move(next);
        return m_current;
    }

private:
    int64_t m_frame = 0;
    InputSnapshot m_current;
};

TEST(InputFrameBuilder, TouchPhasesFollowTheFinger) {
    Frames f;
    f.builder.TouchDown(7, {10, 20});
    const Touch began = f.Next().touches.at(0);
    EXPECT_EQ(began.phase, TouchPhase::Began);
    EXPECT_EQ(began.position, Vector2(10, 20));

    EXPECT_EQ(f.Next().touches.at(0).phase, TouchPhase::Stationary);

    f.builder.TouchMove(7, {15, 20});
    const Touch moved = f.Next().touches.at(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    // The delta runs from the last reported position to the current one, here 15 - 10 on x.
    EXPECT_EQ(moved.deltaPosition, Vector2(5, 0));
    EXPECT_EQ(moved.fingerId, began.fingerId);

    f.builder.TouchUp(7);
    const Touch ended = f.Next().touches.at(0);
    EXPECT_EQ(ended.phase, TouchPhase::Ended);
    EXPECT_EQ(ended.position, Vector2(15, 20));
    // An ended contact is reported once and is gone from the following frame.
    EXPECT_TRUE(f.Next().touches.empty());
}

TEST(InputFrameBuilder, ATapBetweenTwoFramesIsNotLost) {
    Frames f;
    f.builder.TouchDown(0, {1, 1});
    f.builder.TouchUp(0);
    // Down and up both come before the first build, yet the contact starts as Began and its end
    // takes a frame of its own.
    EXPECT_EQ(f.Next().touches.at(0).phase, TouchPhase::Began);
    EXPECT_EQ(f.Next().touches.at(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(f.Next().touches.empty());
}

TEST(InputFrameBuilder, EveryContactGetsItsOwnIdAndKeepsItsIndexUntilItEnds) {
    Frames f;
    f.builder.TouchDown(0, {1, 1});
    const int32_t first = f.Next().touches.at(0).fingerId;
    f.builder.TouchDown(1, {2, 2});
    f.builder.TouchCancel(0);
    const auto& both = f.Next().touches;
    ASSERT_EQ(both.size(), 2u);
    // The cancelled contact keeps index 0 in the frame that reports its end, so the new one comes
    // second.
    EXPECT_EQ(both[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(both[1].phase, TouchPhase::Began);
    // The device reuses its finger id 0; the contact is a new one.
    f.builder.TouchDown(0, {3, 3});
    const auto& later = f.Next().touches;
    ASSERT_EQ(later.size(), 2u);
    // With the cancelled contact removed, the second finger moves up to index 0. Its position has
    // not changed, so it is Stationary.
    EXPECT_EQ(later[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(later[1].phase, TouchPhase::Began);
    EXPECT_NE(later[1].fingerId, first);
}

TEST(InputFrameBuilder, MouseButtonEdgesAndAShortClick) {
    Frames f;
    f.builder.MouseButton(1, true);
    f.builder.MouseButton(1, false);  // released before the frame was built
    const MouseState a = f.Next().mouse;
    EXPECT_TRUE(a.held[1] && a.down[1]);
    const MouseState b = f.Next().mouse;
    EXPECT_TRUE(!b.held[1] && b.up[1]);
    // The third frame shows that the up edge also lasts only one frame.
    const MouseState c = f.Next().mouse;
    EXPECT_FALSE(c.held[1] || c.up[1] || c.down[1]);
}

TEST(InputFrameBuilder, PointerMovementScrollAndTextLastOneFrame) {
    Frames f;
    f.builder.MouseMoveTo({100, 50});
    f.builder.MouseMoveTo({103, 46});
    f.builder.Scroll({0, -1});
    f.builder.TypeText(U"a\b");
    const InputSnapshot& s = f.Next();
    EXPECT_EQ(s.mouse.position, Vector2(103, 46));
    // Movement is summed from the pointer's starting position at the origin: (100, 50) plus (3,
    // -4) gives (103, 46).
    EXPECT_EQ(s.mouse.movement, Vector2(103, 46));
    EXPECT_EQ(s.mouse.scrollDelta, Vector2(0, -1));
    EXPECT_EQ(s.typedText, U"a\b");
    const InputSnapshot& t = f.Next();
    EXPECT_EQ(t.mouse.position, Vector2(103, 46));
    EXPECT_EQ(t.mouse.movement, Vector2());
    EXPECT_EQ(t.mouse.scrollDelta, Vector2());
    EXPECT_TRUE(t.typedText.empty());
}

TEST(InputFrameBuilder, KeysReportDownHeldUp) {
    Frames f;
    const auto i = static_cast<size_t>(KeyCode::Space);
    f.builder.Key(KeyCode::Space, true);
    const InputSnapshot a = f.Next();
    EXPECT_TRUE(a.keysDown[i] && a.keysHeld[i]);
    const InputSnapshot b = f.Next();
    EXPECT_TRUE(!b.keysDown[i] && b.keysHeld[i]);
    f.builder.Key(KeyCode::Space, false);
    const InputSnapshot c = f.Next();
    EXPECT_TRUE(c.keysUp[i] && !c.keysHeld[i]);
}

// The input system builds into the snapshot of two frames before: a frame without keys must still
// clear what that one held, and the first key after idle frames is seen, a tap included.
TEST(InputFrameBuilder, KeysAfterIdleFramesIntoReusedSnapshots) {
    InputFrameBuilder builder;
    InputSnapshot current;
    InputSnapshot next;
    int64_t frame = 0;
    auto build = [&]() -> const InputSnapshot& {
        // From the third build on, next still holds the frame of two builds ago, so Build has to
        // overwrite whatever the checks below read.
        builder.Build(++frame, current, next);
        std::swap(current, next);
        return current;
    };
    const auto space = static_cast<size_t>(KeyCode::Space);
    const auto a = static_cast<size_t>(KeyCode::A);
    builder.Key(KeyCode::Space, true);
    builder.Key(KeyCode::A, true);
    builder.Key(KeyCode::A, false);  // a tap between two frames
    EXPECT_TRUE(build().keysDown[space]);
    EXPECT_TRUE(current.keysDown[a] && current.keysHeld[a]);
    builder.Key(KeyCode::Space, false);
    EXPECT_TRUE(build().keysUp[space]);
    // A was already released before the first build, so its up edge comes in the second one
    // without a further event.
    EXPECT_TRUE(current.keysUp[a]);
    // The first idle build writes into the snapshot where Space and A were held and down, the
    // second into the one with their up edges. Both must come out empty although the builder skips
    // the key loop here.
    for (int i = 0; i < 3; ++i) {
        const InputSnapshot& idle = build();
        EXPECT_TRUE(idle.keysHeld.none() && idle.keysDown.none() && idle.keysUp.none()) << "idle frame " << i;
    }
    builder.Key(KeyCode::A, true);
    builder.Key(KeyCode::A, false);
    // The left side of && builds the frame first, so current is already the new snapshot when the
    // right side reads it.
    EXPECT_TRUE(build().keysDown[a] && current.keysHeld[a]) << "a tap after idle frames";
    EXPECT_TRUE(build().keysUp[a] && !current.keysHeld[a]);
    builder.Key(KeyCode::Space, true);
    build();
    builder.ReleaseAll();
    EXPECT_TRUE(build().keysUp[space]) << "released with the focus";
    EXPECT_TRUE(build().keysHeld.none());
}

TEST(InputFrameBuilder, GamepadControlsReachActionsThroughTheMapping) {
    GamepadMapping mapping;
    mapping.m_buttons = {{1, GamepadButton::South}};
    // Action 3 has two sources: the stick gives 0.3 times 1.0 and the d-pad's left button gives
    // -1.
    mapping.m_axes = {{3, GamepadAxis::LeftX, 1.0f}};
    mapping.m_buttonAxes = {{3, GamepadButton::DPadLeft, GamepadButton::DPadRight}};
    mapping.m_axisButtons = {{17, GamepadAxis::TriggerLeft, 0.5f}};
    Frames f;
    f.builder.SetGamepadMapping(&mapping);
    f.builder.GamepadButtonState(GamepadButton::South, true);
    f.builder.GamepadAxisValue(GamepadAxis::LeftX, 0.3f);
    f.builder.GamepadButtonState(GamepadButton::DPadLeft, true);
    f.builder.GamepadAxisValue(GamepadAxis::TriggerLeft, 0.8f);
    f.builder.SetLastActiveController(ControllerType::DualShock4);
    const GamepadState pad = f.Next().gamepad;
    EXPECT_TRUE(pad.GetButtonDown(1) && pad.GetButton(1));
    EXPECT_FLOAT_EQ(pad.GetAxis(3), -1.0f);  // the d-pad outweighs the half-pushed stick
    // The trigger at 0.8 is past the binding's threshold of 0.5.
    EXPECT_TRUE(pad.GetButton(17));
    EXPECT_TRUE(pad.IsLastActiveController(ControllerType::DualShock4));
    f.builder.GamepadButtonState(GamepadButton::South, false);
    f.builder.GamepadButtonState(GamepadButton::DPadLeft, false);
    const GamepadState later = f.Next().gamepad;
    EXPECT_TRUE(later.GetButtonUp(1));
    // The stick is still pushed, so the controller is not at rest and its 0.3 comes through once
    // the d-pad is released.
    EXPECT_FLOAT_EQ(later.GetAxis(3), 0.3f);
}

// The builder leaves a resting controller out of the mapping: a press after idle frames must
// still be seen, released again, and a binding that holds at rest must hold.
TEST(InputFrameBuilder, AControllerLeftAtRestStillMapsWhatHoldsAtRestAndThePressesAfterIt) {
    GamepadMapping mapping;
    mapping.m_buttons = {{1, GamepadButton::South}};
    mapping.m_axes = {{3, GamepadAxis::LeftX, -2.0f}};
    Frames f;
    f.builder.SetGamepadMapping(&mapping);
    for (int i = 0; i < 3; ++i) {
        const GamepadState& idle = f.Next().gamepad;
        EXPECT_FALSE(idle.GetButton(1));
        EXPECT_EQ(idle.GetAxis(3), 0.0f);
    }
    f.builder.GamepadAxisValue(GamepadAxis::LeftX, 0.25f);
    // The binding's factor of -2.0 turns 0.25 into -0.5.
    EXPECT_FLOAT_EQ(f.Next().gamepad.GetAxis(3), -0.5f);
    f.builder.GamepadAxisValue(GamepadAxis::LeftX, 0.0f);
    // The button alone now takes the controller off its rest, as the axis is back at zero.
    f.builder.GamepadButtonState(GamepadButton::South, true);
    const GamepadState& pressed = f.Next().gamepad;
    EXPECT_TRUE(pressed.GetButtonDown(1));
    EXPECT_EQ(pressed.GetAxis(3), 0.0f);
    f.builder.GamepadButtonState(GamepadButton::South, false);
    // Everything is at rest again, so the mapping is not asked; the up edge comes from the
    // previous frame having the action held.
    EXPECT_TRUE(f.Next().gamepad.GetButtonUp(1));
    EXPECT_FALSE(f.Next().gamepad.GetButton(1));

    // A trigger read as pressed below a negative threshold holds while it rests.
    mapping.m_axisButtons = {{17, GamepadAxis::TriggerLeft, -0.5f}};
    // The builder keeps a pointer to the mapping, so a binding added after SetGamepadMapping
    // counts from the next frame. The untouched trigger reads 0, which is above -0.5.
    EXPECT_TRUE(f.Next().gamepad.GetButton(17));
    // -1.0 is the lowest value the builder's clamp lets through, and it lies below the threshold.
    f.builder.GamepadAxisValue(GamepadAxis::TriggerLeft, -1.0f);
    EXPECT_FALSE(f.Next().gamepad.GetButton(17));
}

TEST(InputFrameBuilder, MouseAsTouchStandsInForAFinger) {
    Frames f;
    f.builder.SetMouseAsTouch(true);
    f.builder.MouseMoveTo({40, 40});
    f.builder.MouseButton(0, true);
    EXPECT_EQ(f.Next().touches.at(0).phase, TouchPhase::Began);
    f.builder.MouseMoveTo({44, 40});
    const Touch moved = f.Next().touches.at(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.position, Vector2(44, 40));
    f.builder.MouseButton(0, false);
    // The synthesised contact was reported before, so it ends in the same frame that sees the
    // button released.
    EXPECT_EQ(f.Next().touches.at(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(f.Next().touches.empty());
    // The right button never makes a touch.
    f.builder.MouseButton(1, true);
    EXPECT_TRUE(f.Next().touches.empty());
}

TEST(InputFrameBuilder, AClaimedMouseMakesNoTouchAndCancelsOneInProgress) {
    Frames f;
    f.builder.SetMouseAsTouch(true);
    f.builder.MouseButton(0, true);
    EXPECT_EQ(f.Next().touches.size(), 1u);
    f.builder.SetMouseTouchSuppressed(true);
    EXPECT_EQ(f.Next().touches.at(0).phase, TouchPhase::Canceled);
    // The release needs a frame of its own. Without that build the next press would show no down
    // edge, and the missing touch would prove nothing about suppression.
    f.builder.MouseButton(0, false);
    f.Next();
    f.builder.MouseButton(0, true);
    EXPECT_TRUE(f.Next().touches.empty());
}

TEST(InputFrameBuilder, MouseAsTouchWaitsWhileAFingerIsDown) {
    Frames f;
    f.builder.SetMouseAsTouch(true);
    f.builder.TouchDown(3, {5, 5});
    // The pointer has not moved from the origin, so a touch made from the mouse would sit there;
    // the single touch at (5, 5) must be the finger.
    f.builder.MouseButton(0, true);
    const auto& touches = f.Next().touches;
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].position, Vector2(5, 5));
}

}  // namespace
}  // namespace engine
