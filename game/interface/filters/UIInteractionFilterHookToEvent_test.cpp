/*
 * Checks when the hook filter raises OnAction, sending mouse and gamepad events through the
 * interaction stack and counting the calls in actions. The cases cover the drag limit, both
 * alternate-scheme modes, the press that a release needs, and the ways a pending press is
 * forgotten.
 */
#include "game/interface/filters/UIInteractionFilterHookToEvent.h"

#include "game/interface/testing/InterfaceTestFixture.h"

namespace interface_test {
namespace {

using MouseButtonType = UIInteractionStack::MouseButtonType;
using PressedButton = UIInteractionStack::PressedButton;
using ButtonPressType = UIInteractionStack::ButtonPressType;
using AltMode = UIInteractionFilterHookToEvent::AltModeHandling;

class HookTest : public InterfaceFixture {
protected:
    UIInteractionFilterHookToEvent* Hook(UIInteractionFilterHookToEvent::Settings settings) {
        auto* hook = MakeFilter<UIInteractionFilterHookToEvent>("Hook");
        hook->Configure(settings);
        hook->OnAction.Subscribe([this] { ++actions; });
        stack->AddUIInteractionFilterMouse(*hook);
        return hook;
    }
    // A click whose pointer moves `perFrame` units in each of the press, held and release frames.
    void Click(float perFrame, bool alternate = false) {
        for (MouseButtonType b :
             {MouseButtonType::PressedDownThisFrame, MouseButtonType::Held, MouseButtonType::ReleasedThisFrame}) {
            UIInteractionStack::MouseStatusEvent e;
            e.m_leftMouseButton = b;
            // The direction (0.6, 0.8) has length 1, so each frame moves the pointer perFrame
            // units: 6 gives (3.6, 4.8), whose length is 6.
            e.m_delta = {perFrame * 0.6f, perFrame * 0.8f};
            e.m_isAlternateScheme = alternate;
            stack->SendMouseEvent(e);
        }
    }
    void Pad(PressedButton button, ButtonPressType type) {
        UIInteractionStack::ButtonInputEvent e;
        e.m_buttonPressed = button;
        e.m_actionType = type;
        stack->SendButtonEvent(e);
    }
    int actions = 0;
};

// One click with a drag limit of 10 and the number of OnAction calls it should give.
struct DragCase {
    float movedInTotal;  // over the press and held frames; the release frame's movement comes too late
    bool ignoreIfDragged;
    int expected;
};

class HookDragTest : public HookTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(HookDragTest, AClickDraggedPastTheLimitRaisesNothing) {
    UIInteractionFilterHookToEvent::Settings s;
    s.m_useMouseButton = true;
    s.m_ignoreIfDragged = GetParam().ignoreIfDragged;
    s.m_dragMax = 10;
    Hook(s);
    // Halved because two frames count, press and held: 12 gives 6 + 6, which passes the limit of
    // 10, while 9 gives 4.5 + 4.5 and stays under it.
    Click(GetParam().movedInTotal / 2);
    EXPECT_EQ(actions, GetParam().expected);
}

// The third case moves as far as the first but with the drag check off, so it still raises the
// action.
INSTANTIATE_TEST_SUITE_P(Moves, HookDragTest,
                         ::testing::Values(DragCase{12, true, 0}, DragCase{9, true, 1}, DragCase{12, false, 1},
                                           DragCase{0, true, 1}));

TEST_F(HookTest, TheAlternateSchemeSwitchesMouseClicksButNotTheGamepad) {
    UIInteractionFilterHookToEvent::Settings s;
    s.m_useMouseButton = true;
    s.m_useGamepadButton = true;
    s.m_gamepadButton = PressedButton::SideActionButton;
    s.m_altModeHandling = AltMode::IgnoreInAlt;
    s.m_dragMax = 10;
    Hook(s);
    // The press is refused along with the release, so no down flag is left over for the next
    // click.
    Click(0, true);
    EXPECT_EQ(actions, 0);
    Click(0, false);
    EXPECT_EQ(actions, 1);
    Pad(PressedButton::SideActionButton, ButtonPressType::PressDown);
    Pad(PressedButton::SideActionButton, ButtonPressType::Held);
    EXPECT_EQ(actions, 1);
    Pad(PressedButton::SideActionButton, ButtonPressType::Release);
    EXPECT_EQ(actions, 2);
    Pad(PressedButton::SideActionButton, ButtonPressType::Release);  // no press before it
    EXPECT_EQ(actions, 2);
}

TEST_F(HookTest, OnlyInAltRunsOnlyUnderTheAlternateScheme) {
    UIInteractionFilterHookToEvent::Settings s;
    s.m_useMouseButton = true;
    s.m_mouseButtonIndex = 1;
    s.m_altModeHandling = AltMode::OnlyRunInAlt;
    // m_dragMax stays 0 and m_ignoreIfDragged off, so the limit test 0 < 0 fails and the click is
    // raised only because drags are not ignored.
    Hook(s);
    UIInteractionStack::MouseStatusEvent press, release;
    press.m_rightMouseButton = MouseButtonType::PressedDownThisFrame;
    release.m_rightMouseButton = MouseButtonType::ReleasedThisFrame;
    stack->SendMouseEvent(press);
    stack->SendMouseEvent(release);
    EXPECT_EQ(actions, 0);
    press.m_isAlternateScheme = release.m_isAlternateScheme = true;
    stack->SendMouseEvent(press);
    stack->SendMouseEvent(release);
    EXPECT_EQ(actions, 1);
}

TEST_F(HookTest, ABlankOrAStackChangeForgetsAPress) {
    UIInteractionFilterHookToEvent::Settings s;
    s.m_useMouseButton = true;
    s.m_useGamepadButton = true;
    s.m_blockThisButton = true;
    auto* hook = Hook(s);
    auto* below = MakeFilter("Below", -1);
    stack->AddUIInteractionFilterMouse(*below);
    UIInteractionStack::MouseStatusEvent e;
    e.m_leftMouseButton = MouseButtonType::PressedDownThisFrame;
    stack->SendMouseEvent(e);
    // Clears the down flag between press and release, so the release that follows finds no press.
    hook->SendMouseBlank();
    e.m_leftMouseButton = MouseButtonType::ReleasedThisFrame;
    stack->SendMouseEvent(e);
    EXPECT_EQ(actions, 0);
    // Empties the log of the mouse events so that only the gamepad press is examined below.
    TakeLog();
    Pad(PressedButton::ConfirmButton, ButtonPressType::PressDown);
    EXPECT_TRUE(TakeLog().empty());  // blocked from the filter below
    // Called directly, so the hook stays registered and still receives the release, but with its
    // gamepad flag cleared.
    hook->OnLeaveInputStack();
    Pad(PressedButton::ConfirmButton, ButtonPressType::Release);
    EXPECT_EQ(actions, 0);
}

}  // namespace
}  // namespace interface_test
