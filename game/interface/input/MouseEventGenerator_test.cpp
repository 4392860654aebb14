/*
 * Feeds the generator scripted input and reads the outcome from a capturing filter, or, for the
 * desktop cases, from the log of a recording selectable. The generator starts switched off, so
 * each test that wants mouse events from it enables it first. The desktop tests run the same click
 * with the generator off and on to show which road it takes.
 */
#include "game/interface/input/MouseEventGenerator.h"

#include "game/interface/testing/InterfaceTestFixture.h"
#include "game/interface/filters/UIInteractionFilterMaskAll.h"
#include "game/interface/filters/UIInteractionFilterStandardMouse.h"

namespace interface_test {
namespace {

using MouseButtonType = UIInteractionStack::MouseButtonType;

// Passes each event through, so filters after it still get them and its presence does not alter
// the outcome. Tests set visibility to steer the cursor through the stack's answer.
class MouseCapture : public UIInteractionFilter {
public:
    std::vector<UIInteractionStack::MouseStatusEvent> events;
    int touches = 0;
    MouseVisibility visibility = MouseVisibility::Visible;
    EventResponse SendMouseEvent(MouseStatusEvent& e) override {
        events.push_back(e);
        return EventResponse::PassEventThrough;
    }
    EventResponse SendTouchEvent(TouchStatusEvent&) override {
        ++touches;
        return EventResponse::PassEventThrough;
    }
    MouseVisibility IsMouseVisible() override { return visibility; }
};

class MouseGeneratorTest : public InterfaceFixture {
protected:
    void SetUp() override {
        // The camera is given ui and layer 0 but not popUp, which the finger test relies on.
        MakeCamera("Camera", engine::LayerMask::FromLayer(ui) | engine::LayerMask::FromLayer(0));
        generator = runtime.CreateGameObject("Mouse")->AddComponent<MouseEventGenerator>();
        capture = MakeFilter<MouseCapture>("Capture", -10);
        stack->AddUIInteractionFilterMouse(*capture);
    }
    MouseEventGenerator* generator = nullptr;
    MouseCapture* capture = nullptr;
};

TEST(MouseEventGeneratorPressType, FromNowAndLastFrame) {
    EXPECT_EQ(MouseEventGenerator::GetPressType(true, true), MouseButtonType::Held);
    EXPECT_EQ(MouseEventGenerator::GetPressType(true, false), MouseButtonType::PressedDownThisFrame);
    EXPECT_EQ(MouseEventGenerator::GetPressType(false, true), MouseButtonType::ReleasedThisFrame);
    EXPECT_EQ(MouseEventGenerator::GetPressType(false, false), MouseButtonType::NotPressed);
}

TEST_F(MouseGeneratorTest, ItIsOffUntilSwitchedOnAndThenReportsEveryFrame) {
    EXPECT_FALSE(generator->IsEnabled());
    Step();
    EXPECT_TRUE(capture->events.empty());
    generator->SetEnabled(true);
    // Spread over three frames: the middle button goes down in the first, comes up in the second
    // and rests in the third. It is down for one frame only, so Held never appears.
    script.MouseMove({120, 80}).MouseButton(2, true).Scroll({0, -2}).Wait(1).MouseButton(2, false);
    Step(3);
    ASSERT_EQ(capture->events.size(), 3u);
    EXPECT_EQ(capture->events[0].m_middleMouseButton, MouseButtonType::PressedDownThisFrame);
    EXPECT_EQ(capture->events[0].m_screenPosition, engine::Vector2(120, 80));
    // The motion equals the position because this is the first move, starting from (0, 0).
    EXPECT_EQ(capture->events[0].m_delta, engine::Vector2(120, 80));
    EXPECT_FLOAT_EQ(capture->events[0].m_mouseWheelDelta, -2.0f);
    EXPECT_EQ(capture->events[1].m_middleMouseButton, MouseButtonType::ReleasedThisFrame);
    EXPECT_EQ(capture->events[2].m_middleMouseButton, MouseButtonType::NotPressed);
    EXPECT_FALSE(capture->events[0].m_isAlternateScheme);
}

TEST_F(MouseGeneratorTest, TheCursorFollowsTheStackAndIsSetOnlyOnChange) {
    generator->SetEnabled(true);
    Step();
    EXPECT_TRUE(engine::Input::IsCursorVisible());
    capture->visibility = UIInteractionFilter::MouseVisibility::HiddenAndBlock;
    Step();
    EXPECT_FALSE(engine::Input::IsCursorVisible());
    EXPECT_EQ(engine::Input::GetCursorLockMode(), engine::CursorLockMode::Locked);
    // The stack still asks for a hidden cursor, which matches the generator's remembered state, so
    // it has no change to write.
    engine::Input::SetCursorVisible(true);  // someone else shows it: not overridden every frame
    Step();
    EXPECT_TRUE(engine::Input::IsCursorVisible());
}

TEST_F(MouseGeneratorTest, WithoutACameraForItsLayerAFingerStopsTheFrame) {
    // Moves the generator to a layer without a camera, so its touch branch returns before the
    // mouse event is built.
    generator->GetGameObject().SetLayer(popUp);
    generator->SetEnabled(true);
    script.TouchDown(0, {10, 10});
    Step();
    EXPECT_TRUE(capture->events.empty());
    EXPECT_EQ(capture->touches, 1);  // only the stack's own per-frame touch
}

// The desktop decision: the mouse reaches the selectables' touch road as a synthesised touch 0,
// unless a scene switches the mouse generator on, which claims the mouse for the pointer road.
class DesktopMouseTest : public MouseGeneratorTest {
protected:
    void SetUp() override {
        MouseGeneratorTest::SetUp();
        button = Make("Button", {300, 300}, ui);
        mask = runtime.CreateGameObject("Mask")->AddComponent<UIInteractionFilterMaskAll>();
        pointer = MakeFilter<UIInteractionFilterStandardMouse>("Pointer");
        pointer->SetFilterMask(mask);
        stack->AddUIInteractionFilterMouse(*pointer);
        script.MouseAsTouch(true);
        // Empties the log, so each test compares only what its own click caused.
        TakeLog();
    }
    // Press and release fall in separate frames, and the third step lets anything that follows the
    // release reach the log.
    void Click() {
        script.MouseMove({300, 300}).MouseButton(0, true).Wait(1).MouseButton(0, false);
        Step(3);
    }
    RecordingSelectable* button = nullptr;
    UIInteractionFilterMaskAll* mask = nullptr;
    UIInteractionFilterStandardMouse* pointer = nullptr;
};

TEST_F(DesktopMouseTest, AClickReachesTheTouchRoadOnce) {
    Click();
    EXPECT_EQ(TakeLog(), (Log{"Button.PressDown", "Button.PressUp"}));
}

TEST_F(DesktopMouseTest, WithTheGeneratorOnTheSameClickReachesOnlyThePointerRoad) {
    generator->SetEnabled(true);
    Click();
    // The hover entries mark the pointer road, as the touch road logs just a press and a release.
    // A click taking both roads would show a second PressDown and PressUp.
    EXPECT_EQ(TakeLog(),
              (Log{"Button.HoverOver", "Button.PressDown", "Button.HoverOff", "Button.PressUp", "Button.HoverOver"}));
    EXPECT_EQ(capture->touches, 0);
    // Disabling returns the claim, so the next click becomes a touch again and logs no hover.
    generator->SetEnabled(false);
    Click();
    EXPECT_EQ(TakeLog(), (Log{"Button.PressDown", "Button.PressUp"}));
}

}  // namespace
}  // namespace interface_test
