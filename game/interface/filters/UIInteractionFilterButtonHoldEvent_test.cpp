/*
 * Checks that the hold filter raises one release for a press, however the press ends. The fixture
 * puts a single filter on both stacks and counts its events, while Mouse and Pad send input
 * through the stack as the game would. Some tests also call the filter's stack callbacks directly,
 * to reach one way of losing the input at a time. The last test uses the filter that shows a
 * hierarchy while a button is held.
 */
#include "game/interface/filters/UIInteractionFilterButtonHoldEvent.h"

#include "game/interface/testing/InterfaceTestFixture.h"
#include "game/interface/filters/UIInteractionFilterEnableHierarchyOnHold.h"
#include "game/interface/filters/UIInteractionFilterTotalBlock.h"

namespace interface_test {
namespace {

using MouseButtonType = UIInteractionStack::MouseButtonType;
using PressedButton = UIInteractionStack::PressedButton;
using ButtonPressType = UIInteractionStack::ButtonPressType;

class HoldTest : public InterfaceFixture {
protected:
    void SetUp() override {
        hold = MakeFilter<UIInteractionFilterButtonHoldEvent>("Hold");
        UIInteractionFilterButtonHoldEvent::Settings s;
        s.m_useMouseButton = true;
        s.m_useGamepadButton = true;
        s.m_gamepadButton = PressedButton::RightTriggerDigital;
        hold->Configure(s);
        hold->OnPress.Subscribe([this] { ++presses; });
        hold->OnRelease.Subscribe([this] { ++releases; });
        stack->AddUIInteractionFilterMouse(*hold);
        stack->AddUIInteractionFilterController(*hold);
    }
    void Mouse(MouseButtonType left) {
        UIInteractionStack::MouseStatusEvent e;
        e.m_leftMouseButton = left;
        stack->SendMouseEvent(e);
    }
    void Pad(ButtonPressType type) {
        UIInteractionStack::ButtonInputEvent e;
        e.m_buttonPressed = PressedButton::RightTriggerDigital;
        e.m_actionType = type;
        stack->SendButtonEvent(e);
    }
    UIInteractionFilterButtonHoldEvent* hold = nullptr;
    int presses = 0;
    int releases = 0;
};

// The blocker takes the mouse while the button is held, so the next event reaches the hold filter
// as a blank, which raises the release. The later blanks find nothing held, and the count stays at
// 1.
TEST_F(HoldTest, APressEndsInOneReleaseWhenABlockerArrives) {
    Mouse(MouseButtonType::PressedDownThisFrame);
    Mouse(MouseButtonType::Held);
    EXPECT_EQ(presses, 1);
    auto* block = MakeFilter<UIInteractionFilterTotalBlock>("Block", 10);
    stack->AddUIInteractionFilterMouse(*block);
    Mouse(MouseButtonType::Held);
    Mouse(MouseButtonType::Held);
    Mouse(MouseButtonType::ReleasedThisFrame);
    EXPECT_EQ(releases, 1);
    stack->RemoveUIInteractionFilterMouse(*block);
    // With the blocker gone this release does reach the filter, but its down flag was cleared by
    // the blank.
    Mouse(MouseButtonType::ReleasedThisFrame);  // the release the blocker swallowed: nothing more
    EXPECT_EQ(releases, 1);
}

TEST_F(HoldTest, EveryWayOfLosingTheInputReleasesOnceAndOnlyWhatIsHeld) {
    // Each round ends the hold in another way: leaving the stack, losing the highlight, then an
    // ordinary release. The press count checks the clearing as well, because a flag left set would
    // swallow the next round's PressDown. After the third round both counts are 3.
    for (int round = 0; round < 3; ++round) {
        Pad(ButtonPressType::PressDown);
        Pad(ButtonPressType::PressDown);  // a repeated press is not a second one
        Pad(ButtonPressType::Held);
        if (round == 0) stack->ChangeStack(false);  // leaves the mouse stack: it is on both, told nothing
        if (round == 0) stack->ChangeStack(true);
        if (round == 0) hold->OnLeaveInputStack();
        if (round == 1) hold->SendHighlightBlock();
        if (round == 2) Pad(ButtonPressType::Release);
        // Nothing is held by now, so entering the stack must not add a release.
        hold->OnEnterInputStack();
        EXPECT_EQ(presses, round + 1);
        EXPECT_EQ(releases, round + 1);
    }
}

// The filter still notes that the mouse is down, so the blank meets a set flag and has to stay
// silent because of the option alone. It also clears the flag, which leaves nothing for
// OnLeaveInputStack.
TEST_F(HoldTest, WithoutTheMouseOptionMousePressesRaiseNothing) {
    UIInteractionFilterButtonHoldEvent::Settings s;
    s.m_useGamepadButton = true;
    s.m_gamepadButton = PressedButton::RightTriggerDigital;
    hold->Configure(s);
    Mouse(MouseButtonType::PressedDownThisFrame);
    hold->SendMouseBlank();
    hold->OnLeaveInputStack();
    // Both counters only go up, so a sum of 0 means that neither event was raised.
    EXPECT_EQ(presses + releases, 0);
}

TEST_F(HoldTest, TheHoldToShowFilterShowsTheHierarchyWhileHeld) {
    engine::GameObject* overlay = runtime.CreateGameObject("Overlay");
    // Starts hidden, so that the overlay can be active later just because the filter showed it.
    overlay->SetActive(false);
    auto* show = MakeFilter<UIInteractionFilterEnableHierarchyOnHold>("Show", 5);
    UIInteractionFilterEnableHierarchyOnHold::Settings s;
    s.m_useGamepadButton = true;
    s.m_gamepadButton = PressedButton::RightTriggerDigital;
    s.m_blockThisButton = true;
    show->Configure(s);
    show->SetHierarchyToEnable(overlay);
    stack->AddUIInteractionFilterMouse(*show);
    Pad(ButtonPressType::PressDown);
    EXPECT_TRUE(overlay->GetActiveSelf());
    EXPECT_EQ(presses, 0);  // blocked from the hold filter below
    Pad(ButtonPressType::Release);
    EXPECT_FALSE(overlay->GetActiveSelf());
    Pad(ButtonPressType::PressDown);
    // The button has not come up here: losing the highlight must hide the overlay by itself.
    show->SendHighlightBlock();
    EXPECT_FALSE(overlay->GetActiveSelf());
}

}  // namespace
}  // namespace interface_test
