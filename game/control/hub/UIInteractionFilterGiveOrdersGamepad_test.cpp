/*
 * Tests the gamepad cursor by calling its steps directly with a fixed frame time, so results
 * depend on neither the game clock nor a real camera. A test places selectables with screen
 * positions, puts the cursor somewhere, sends stick or button events, and reads back the cursor,
 * its target and the press counters. Stick events move the cursor at once, while magnet and hover
 * changes need a following Step. The mask's list says what can be reached and the cursor's
 * position map says where it is, so a selectable has to be in both.
 */
#include "game/control/hub/UIInteractionFilterGiveOrdersGamepad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "game/ship/interaction/InteractiveItemUISelectable.h"

namespace {

using Stack = UIInteractionStack;
using engine::Vector3;
// Thirty of these make one second, the time the stick needs to reach full acceleration.
constexpr float kFrame = 1.0f / 30.0f;

// The selectables the cursor may reach, in a fixed order.
class ListMask : public UIInteractionFilterMask {
public:
    bool MatchesFilter(const UISelectable&) override { return true; }
    UISelectable* GetDefaultItem() override { return nullptr; }
    // The assignment replaces whatever the caller's vector held and keeps the order in which the
    // test added the items, which the jump test relies on.
    void GetAllSelectable(std::vector<UISelectable*>& out) override { out = items; }
    std::vector<UISelectable*> items;
};

// Screen positions set by the test instead of cameras; the point under the cursor is the
// selectable within 10 pixels of it.
class TestCursor : public UIInteractionFilterGiveOrdersGamepad {
public:
    std::map<const UISelectable*, Vector3> screen;

protected:
    // A selectable without an entry in the map counts as one that no camera sees.
    std::optional<Vector3> ScreenPositionOf(const UISelectable& s) const override {
        const auto it = screen.find(&s);
        return it == screen.end() ? std::nullopt : std::optional<Vector3>(it->second);
    }
    std::optional<Vector3> ScreenPositionOf(const CharacterAvatar&) const override { return std::nullopt; }
    // Depth is ignored, and exactly 10 pixels is already a miss. The map iterates by address
    // rather than by order of adding, so tests must keep selectables more than 20 pixels apart for
    // the answer to be unambiguous.
    std::optional<UIInteractionFilterMask::PointInteraction> PointUnderCursor() override {
        for (const auto& [s, at] : screen)
            if ((Vector3(at.x, at.y, 0) - Vector3(GetCursor().x, GetCursor().y, 0)).Magnitude() < 10.0f) {
                UIInteractionFilterMask::PointInteraction point;
                // The map's keys are const pointers but a point carries a mutable one; the objects
                // themselves are created non-const in Add.
                point.m_selectable = const_cast<UISelectable*>(s);
                return point;
            }
        return std::nullopt;
    }
};

// Counts the calls and does not forward them to the base class. PressUp and Release are counted
// apart because the first completes a press and the second abandons it.
class CountingSelectable : public UISelectable {
public:
    void PressDown() override { ++downs; }
    void PressUp() override { ++ups; }
    void Release() override { ++releases; }
    int downs = 0, ups = 0, releases = 0;
};

class GiveOrdersGamepad : public ::testing::Test {
protected:
    GiveOrdersGamepad() {
        // The expected speeds of 200 to 400 pixels a second and the upper limit of 1080 for y hold
        // for this screen size.
        engine::Camera::SetScreenSize(1920, 1080);
        mask = runtime.CreateGameObject("Mask")->AddComponent<ListMask>();
        cursor = runtime.CreateGameObject("Cursor")->AddComponent<TestCursor>();
        cursor->SetInteractionMask(mask);
    }
    // Makes an enabled selectable and enters it in both the mask's list and the position map. The
    // type can be replaced where a test needs a real item, as the hotkey test does.
    template <class T = CountingSelectable>
    T* Add(Vector3 at) {
        auto* s = runtime.CreateGameObject("Selectable")->AddComponent<T>();
        s->SetInteractionEnabled(true);
        mask->items.push_back(s);
        cursor->screen[s] = at;
        return s;
    }
    static Stack::AxisInputEvent Analog(engine::Vector2 stick) {
        Stack::AxisInputEvent event;
        event.m_axis = Stack::StandardAxis::LeftStickAnalogOnly;
        event.m_axisValue = stick;
        return event;
    }
    // The repeat flag is set, so every event sent stands for one jump, as the two calls in the
    // jump test expect.
    static Stack::AxisInputEvent Digital(int x, int y) {
        Stack::AxisInputEvent event;
        event.m_axis = Stack::StandardAxis::LeftStickDigitalOnly;
        event.m_axisValueDigital = {x, y};
        event.m_axisValueRepeat = true;
        return event;
    }
    static Stack::ButtonInputEvent Button(Stack::PressedButton button, Stack::ButtonPressType type) {
        Stack::ButtonInputEvent event;
        event.m_buttonPressed = button;
        event.m_actionType = type;
        return event;
    }

    engine::Runtime runtime;
    ListMask* mask = nullptr;
    TestCursor* cursor = nullptr;
};

// Acceleration grows by 1/30 a frame and is raised before the move, so the first frame already
// runs at 200 + 200/30 = 206.7 pixels a second. The whole run covers about 303 pixels, from x 100
// to about 403, so the screen edge cuts no step short.
TEST_F(GiveOrdersGamepad, HoldingTheStickSpeedsTheCursorFrom200To400PixelsASecondOverOneSecond) {
    cursor->SetCursor({100, 500, 0});
    float firstStep = 0, lastStep = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const float before = cursor->GetCursor().x;
        cursor->MoveWithStick(Analog({1, 0}), kFrame);
        (frame == 0 ? firstStep : lastStep) = cursor->GetCursor().x - before;
    }
    EXPECT_NEAR(firstStep / kFrame, 200.0f + 200.0f * kFrame, 0.01f);
    EXPECT_NEAR(lastStep / kFrame, 400.0f, 0.01f);
    EXPECT_FLOAT_EQ(cursor->GetAcceleration(), 1.0f);

    cursor->MoveWithStick(Analog({0.05f, 0}), kFrame);  // inside the dead zone: released
    // Acceleration drops to zero at once instead of easing down.
    EXPECT_EQ(cursor->GetAcceleration(), 0.0f);
}

// No stick event is sent, so the whole 40 pixels come from the magnet part of Step.
TEST_F(GiveOrdersGamepad, TheMagnetPullsTheCursorOntoASelectableFortyPixelsAwayInOneFrameAtFullStrength) {
    CountingSelectable* s = Add({540, 500, 0});
    cursor->SetCursor({500, 500, 0});
    cursor->SetMagnetStrength(1.0f);
    cursor->Step(kFrame);
    EXPECT_EQ(cursor->GetCurrentMagnet(), s);
    EXPECT_NEAR(cursor->GetCursor().x, 540.0f, 0.001f);
    EXPECT_NEAR(cursor->GetCursor().y, 500.0f, 0.001f);
}

TEST_F(GiveOrdersGamepad, PushingAwayFromTheMagnetDropsItsPullWhilePushingTowardsItKeepsIt) {
    Add({540, 500, 0});
    cursor->SetCursor({500, 500, 0});
    // With no strength this step serves to find the magnet, not to reach it; a cursor already on
    // the magnet would have no direction towards or away. The strength is set again afterwards, so
    // the checks start from a known 0.8.
    cursor->SetMagnetStrength(0.0f);
    cursor->Step(kFrame);  // finds the magnet at 40 px
    cursor->SetMagnetStrength(0.8f);
    cursor->MoveWithStick(Analog({1, 0}), kFrame);
    EXPECT_FLOAT_EQ(cursor->GetMagnetStrength(), 0.8f);
    // The push to the right covered only about 7 pixels, so the magnet is still on the right and
    // this push points away from it.
    cursor->MoveWithStick(Analog({-1, 0}), kFrame);
    EXPECT_EQ(cursor->GetMagnetStrength(), 0.0f);
}

TEST_F(GiveOrdersGamepad, AJumpRightPicksTheNearerSelectableWithinTheNarrowedCone) {
    // A straight to the right at 100 px raises the threshold to 0.85; B at 30 degrees and 60 px
    // (dot 0.866) beats it by being nearer. C is nearer still but 65 degrees off.
    cursor->SetCursor({500, 500, 0});
    // A is added first, so it comes first in the mask's list and narrows the cone before B is
    // weighed. C, at cos 65 = 0.42, stays outside it despite being the nearest.
    CountingSelectable* a = Add({600, 500, 0});
    const float rad = 30.0f * 3.14159265f / 180.0f;
    CountingSelectable* b = Add({500 + 60 * std::cos(rad), 500 + 60 * std::sin(rad), 0});
    const float steep = 65.0f * 3.14159265f / 180.0f;
    Add({500 + 30 * std::cos(steep), 500 + 30 * std::sin(steep), 0});
    cursor->MoveWithStick(Digital(1, 0), kFrame);
    EXPECT_EQ(cursor->GetCurrentlyPointedAt(), b);
    EXPECT_EQ(cursor->GetCurrentTarget(), b);
    EXPECT_NEAR(cursor->GetCursor().x, 500 + 60 * std::cos(rad), 0.001f);

    // The next jump right skips the selectable it is on and lands on A.
    cursor->MoveWithStick(Digital(1, 0), kFrame);
    // Seen from B at about (552, 530), A is 48 pixels to the right and 30 lower in y, a dot of
    // about 0.85, while C now lies to the left.
    EXPECT_EQ(cursor->GetCurrentTarget(), a);
}

// The cursor starts over nothing and no Step runs, so the hotkey alone has to set the target, move
// the cursor and press the item.
TEST_F(GiveOrdersGamepad, AHotkeySnapsTheCursorOntoItsItemAndPressesOnlyThatItem) {
    CountingSelectable* other = Add({200, 200, 0});
    auto* item = Add<InteractiveItemUISelectable>({800, 300, 0});
    item->m_hotkeyButtons = {Stack::PressedButton::TopActionButton};
    cursor->SetCursor({100, 100, 0});
    auto down = Button(Stack::PressedButton::TopActionButton, Stack::ButtonPressType::PressDown);
    EXPECT_EQ(cursor->SendButtonEvent(down), Stack::EventResponse::BlockEventPass);
    EXPECT_EQ(cursor->GetCurrentTarget(), item);
    EXPECT_TRUE(item->IsDown());
    EXPECT_FLOAT_EQ(cursor->GetCursor().x, 800.0f);
    EXPECT_FLOAT_EQ(cursor->GetCursor().y, 300.0f);
    auto up = Button(Stack::PressedButton::TopActionButton, Stack::ButtonPressType::Release);
    cursor->SendButtonEvent(up);
    EXPECT_FALSE(item->IsDown());
    EXPECT_EQ(other->downs + other->ups + other->releases, 0);

    // A hotkey no item lists is swallowed without effect.
    auto click = Button(Stack::PressedButton::ClickLeftStick, Stack::ButtonPressType::PressDown);
    EXPECT_EQ(cursor->SendButtonEvent(click), Stack::EventResponse::BlockEventPass);
    EXPECT_EQ(cursor->GetCurrentTarget(), item);
}

TEST_F(GiveOrdersGamepad, ConfirmPressesWhatTheMovedCursorHoversAndReleasesItWhenTheCursorLeftIt) {
    CountingSelectable* s = Add({300, 500, 0});
    // Exactly 10 pixels away is a miss, so the hover depends on the stick: one frame moves the
    // cursor about 6.9 pixels to 296.9, which is 3.1 from the selectable.
    cursor->SetCursor({290, 500, 0});
    cursor->MoveWithStick(Analog({1, 0}), kFrame);  // moved: the hover follows the cursor
    cursor->Step(kFrame);
    ASSERT_EQ(cursor->GetCurrentTarget(), s);
    auto press = Button(Stack::PressedButton::ConfirmButton, Stack::ButtonPressType::PressDown);
    cursor->SendButtonEvent(press);
    auto up = Button(Stack::PressedButton::ConfirmButton, Stack::ButtonPressType::Release);
    cursor->SendButtonEvent(up);
    EXPECT_EQ(s->downs, 1);
    EXPECT_EQ(s->ups, 1);

    auto down = Button(Stack::PressedButton::ConfirmButton, Stack::ButtonPressType::PressDown);
    cursor->SendButtonEvent(down);
    // Moving the cursor does not change the hover by itself; the Step after it does. The open
    // press then ends in Release, and the count of PressUp stays at 1 from the first press.
    cursor->SetCursor({900, 900, 0});  // far from everything: the hover goes, the press is let go
    cursor->Step(kFrame);
    EXPECT_EQ(cursor->GetCurrentTarget(), nullptr);
    EXPECT_EQ(s->releases, 1);
    EXPECT_EQ(s->ups, 1);
}

TEST_F(GiveOrdersGamepad, StartAndTheRightTriggerPassThroughAndEveryOtherButtonIsSwallowed) {
    // Walks the whole enum, so a newly added button is expected to be swallowed until it is listed
    // here. No selectable exists, so swallowing cannot depend on having a target.
    for (int b = 0; b < Stack::kPressedButtonCount; ++b) {
        const auto button = static_cast<Stack::PressedButton>(b);
        auto event = Button(button, Stack::ButtonPressType::PressDown);
        const bool passes =
            button == Stack::PressedButton::StartButton || button == Stack::PressedButton::RightTriggerDigital;
        EXPECT_EQ(cursor->SendButtonEvent(event),
                  passes ? Stack::EventResponse::PassEventThrough : Stack::EventResponse::BlockEventPass)
            << "button " << b;
    }
    Stack::AxisInputEvent right;
    right.m_axis = Stack::StandardAxis::RightStick;
    EXPECT_EQ(cursor->SendAxisEvent(right), Stack::EventResponse::PassEventThrough);
}

// Thirty frames would carry the cursor far past the corner it starts next to. The limits are
// inclusive, so y ends at 1080 and not 1079, and the comparison can be exact.
TEST_F(GiveOrdersGamepad, TheCursorNeverLeavesTheScreen) {
    cursor->SetCursor({5, 1075, 0});
    for (int frame = 0; frame < 30; ++frame) cursor->MoveWithStick(Analog({-1, 1}), kFrame);
    EXPECT_EQ(cursor->GetCursor().x, 0.0f);
    EXPECT_EQ(cursor->GetCursor().y, 1080.0f);
}

}  // namespace
