/*
 * Feeds the mask events by hand and by scripted keyboard input, and checks what it reports and
 * what it lets through. Its two events are written as strings into one list, so a single
 * comparison covers both content and order. Tests of typing first Step the runtime to load the
 * frame's input, then call SendHighlightPass themselves. The last test puts the mask on the real
 * stack above another filter.
 */
#include "game/interface/input/TextEditKeyboardInputMask.h"

#include "game/interface/testing/InterfaceTestFixture.h"

namespace interface_test {
namespace {

using EventResponse = UIInteractionStack::EventResponse;
using MouseButtonType = UIInteractionStack::MouseButtonType;
using PressedButton = UIInteractionStack::PressedButton;
using ButtonPressType = UIInteractionStack::ButtonPressType;

// The mask alone, with its events written as "key:c", "accept" and "cancel".
class TextEditKeyboardInputMaskTest : public InterfaceFixture {
protected:
    void SetUp() override {
        mask = MakeFilter<TextEditKeyboardInputMask>("Mask");
        // The cast to char keeps ASCII intact, which is all that the expected keys here use;
        // backspace shows up as a raw \b.
        mask->OnKeyPress.Subscribe(
            [this](char16_t c) { heard.push_back("key:" + std::string(1, static_cast<char>(c))); });
        mask->OnTypingFinished.Subscribe([this](bool cancelled) { heard.push_back(cancelled ? "cancel" : "accept"); });
    }
    // Swapping empties the record, so each call returns what was heard since the previous one.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(heard);
        return out;
    }

    TextEditKeyboardInputMask* mask = nullptr;
    std::vector<std::string> heard;
};

TEST_F(TextEditKeyboardInputMaskTest, AMouseEventFinishesAtMostOnce) {
    struct Case {
        MouseButtonType left, right;
        size_t finishes;
    };
    // Pairs of left and right button states. The first has both released and still expects one
    // finish; the last has a press and a hold, and neither of those is a release.
    const Case cases[] = {
        {MouseButtonType::ReleasedThisFrame, MouseButtonType::ReleasedThisFrame, 1},
        {MouseButtonType::ReleasedThisFrame, MouseButtonType::NotPressed, 1},
        {MouseButtonType::Held, MouseButtonType::ReleasedThisFrame, 1},
        {MouseButtonType::PressedDownThisFrame, MouseButtonType::Held, 0},
    };
    for (const Case& c : cases) {
        UIInteractionStack::MouseStatusEvent event;
        event.m_leftMouseButton = c.left;
        event.m_rightMouseButton = c.right;
        EXPECT_EQ(mask->SendMouseEvent(event), EventResponse::BlockEventPass);
        EXPECT_EQ(Take().size(), c.finishes) << static_cast<int>(c.left) << "/" << static_cast<int>(c.right);
    }
}

TEST_F(TextEditKeyboardInputMaskTest, ConfirmAcceptsAndBackCancelsOnRelease) {
    struct Case {
        PressedButton button;
        ButtonPressType type;
        std::vector<std::string> expected;
    };
    // The button and the press type must both match: confirm on PressDown and back while Held give
    // nothing, nor does releasing a button that is neither of the two.
    const Case cases[] = {
        {PressedButton::ConfirmButton, ButtonPressType::Release, {"accept"}},
        {PressedButton::BackButton, ButtonPressType::Release, {"cancel"}},
        {PressedButton::ConfirmButton, ButtonPressType::PressDown, {}},
        {PressedButton::BackButton, ButtonPressType::Held, {}},
        {PressedButton::StartButton, ButtonPressType::Release, {}},
    };
    for (const Case& c : cases) {
        UIInteractionStack::ButtonInputEvent event;
        event.m_buttonPressed = c.button;
        event.m_actionType = c.type;
        EXPECT_EQ(mask->SendButtonEvent(event), EventResponse::BlockEventPass);
        EXPECT_EQ(Take(), c.expected) << static_cast<int>(c.button) << "/" << static_cast<int>(c.type);
    }
    // Axis input has no meaning for typing, but it is blocked all the same.
    UIInteractionStack::AxisInputEvent axis;
    EXPECT_EQ(mask->SendAxisEvent(axis), EventResponse::BlockEventPass);
}

TEST_F(TextEditKeyboardInputMaskTest, TypedCharactersBecomeKeyPressesUntilEnter) {
    // Backspace travels as an ordinary character, between b and c, and is not applied to the text
    // by the mask.
    script.Type(U"ab\bc");
    Step();
    EXPECT_EQ(mask->SendHighlightPass(), EventResponse::BlockEventPass);
    EXPECT_EQ(Take(), (std::vector<std::string>{"key:a", "key:b", "key:\b", "key:c"}));

    // The first frame holds x, Enter, y and Escape going down. The loop reports x, accepts at the
    // \r and returns, so y is lost. Escape comes up one frame later and is heard by the next pass.
    script.Type(U"x\ry").Key(engine::KeyCode::Escape, true).Wait(1).Key(engine::KeyCode::Escape, false);
    Step();
    mask->SendHighlightPass();
    EXPECT_EQ(Take(), (std::vector<std::string>{"key:x", "accept"})) << "nothing of the text after the Enter";
    Step();
    mask->SendHighlightPass();
    EXPECT_EQ(Take(), (std::vector<std::string>{"cancel"})) << "Escape cancels when it is released";

    // U+1F600 lies above 0xFFFF and is skipped, but the loop goes on, so the z behind it still
    // arrives.
    script.Type(U"\U0001F600z");
    Step();
    mask->SendHighlightPass();
    EXPECT_EQ(Take(), (std::vector<std::string>{"key:z"})) << "a character beyond UTF-16 units is dropped";
}

TEST_F(TextEditKeyboardInputMaskTest, WithoutAKeyListenerTheTypingStepDoesNothing) {
    // With a listener this frame would give "key:a" and "cancel".
    mask->OnKeyPress.Clear();
    // Escape goes down in the first frame; the second brings both the a and the release. The mask
    // returns before reading either, since it checks for a key listener first.
    script.Key(engine::KeyCode::Escape, true).Wait(1).Type(U"a").Key(engine::KeyCode::Escape, false);
    Step(2);
    EXPECT_EQ(mask->SendHighlightPass(), EventResponse::BlockEventPass);
    EXPECT_TRUE(Take().empty());
}

// The lower filter writes what it receives to the fixture's log, so an event that got past the
// mask would appear there.
TEST_F(TextEditKeyboardInputMaskTest, OnTheStacksItHidesEverythingBelow) {
    auto* below = MakeFilter("Below");
    stack->AddUIInteractionFilterMouse(*below);
    stack->AddUIInteractionFilterMouse(*mask);
    // Drops what was logged while the two filters were being added.
    TakeLog();
    UIInteractionStack::MouseStatusEvent mouse;
    stack->SendMouseEvent(mouse);
    stack->SendControllerHighlightStart();
    UIInteractionStack::ButtonInputEvent button;
    button.m_buttonPressed = PressedButton::TopActionButton;
    stack->SendButtonEvent(button);
    UIInteractionStack::AxisInputEvent axis;
    stack->SendAxisEvent(axis);
    // The lower filter hears that it is blanked and that its highlight is blocked, but gets no
    // mouse, button or axis event.
    EXPECT_EQ(TakeLog(), (Log{"Below.Blank", "Below.HighlightBlock"}));
}

}  // namespace
}  // namespace interface_test
