/*
 * Drives the generator with scripted gamepad input over fixed-length frames and checks the events
 * that arrive at the interaction stack. A capturing filter on the controller stack notes each
 * event with its frame number, and the helpers turn those numbers into repeat times in seconds.
 * The fixture leaves the generator switched off, so a test that wants events must enable it first.
 */
#include "game/interface/input/GamepadEventGenerator.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/interface/input/ControlPromptDisplayHelpers.h"
#include "game/interface/testing/InterfaceTestFixture.h"

namespace interface_test {
namespace {

using PressedButton = UIInteractionStack::PressedButton;
using ButtonPressType = UIInteractionStack::ButtonPressType;
using StandardAxis = UIInteractionStack::StandardAxis;

// Lets everything pass, so recording does not change how the stack handles an event.
class Capture : public UIInteractionFilter {
public:
    struct Button {
        int frame;
        UIInteractionStack::ButtonInputEvent event;
    };
    struct Axis {
        int frame;
        UIInteractionStack::AxisInputEvent event;
    };
    int frame = 0;
    int highlights = 0;
    std::vector<Button> buttons;
    std::vector<Axis> axes;
    EventResponse SendButtonEvent(ButtonInputEvent& e) override {
        buttons.push_back({frame, e});
        return EventResponse::PassEventThrough;
    }
    EventResponse SendAxisEvent(AxisInputEvent& e) override {
        axes.push_back({frame, e});
        return EventResponse::PassEventThrough;
    }
    EventResponse SendHighlightPass() override {
        ++highlights;
        return EventResponse::PassEventThrough;
    }
    // The generator sends all four axes each frame, so a test has to pick out the one it drives.
    std::vector<Axis> Of(StandardAxis axis) const {
        std::vector<Axis> out;
        for (const Axis& a : axes)
            if (a.event.m_axis == axis) out.push_back(a);
        return out;
    }
};

constexpr double kFrame = 1.0 / 32;  // exact in binary, so the timings below are exact too

class GamepadTest : public InterfaceFixture {
protected:
    void SetUp() override {
        // The prompt family is static state shared between tests, so it is set here and put back
        // in TearDown.
        ControlPromptDisplayHelpers::SetLastControllerType(ControlPromptDisplayHelpers::ControllerMapSpriteType::STEAM);
        generator = runtime.CreateGameObject("Gamepad")->AddComponent<GamepadEventGenerator>();
        capture = MakeFilter<Capture>("Capture");
        stack->AddUIInteractionFilterController(*capture);
        // Makes the controller stack current, the one the capture was added to.
        stack->ChangeStack(false);
    }
    void TearDown() override {
        ControlPromptDisplayHelpers::SetLastControllerType(ControlPromptDisplayHelpers::ControllerMapSpriteType::STEAM);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Raised before the step, so events from the first frame carry the number 1.
            ++capture->frame;
            runtime.Step(kFrame);
        }
    }
    // Seconds after the first frame at which a repeat fell due.
    template <class Events>
    static std::vector<double> RepeatTimes(const Events& events) {
        // Times count from the first event, so the press itself appears as 0.0 and a repeat nine
        // frames later as 9/32 s.
        std::vector<double> times;
        for (const auto& e : events) {
            const bool repeat = [&] {
                if constexpr (std::is_same_v<typename Events::value_type, Capture::Button>)
                    return e.event.m_repeat;
                else
                    return e.event.m_axisValueRepeat;
            }();
            if (repeat) times.push_back((e.frame - events.front().frame) * kFrame);
        }
        return times;
    }
    GamepadEventGenerator* generator = nullptr;
    Capture* capture = nullptr;
};

// A repeat can only land on a frame, so one frame of error is allowed. Extra repeats after the
// expected ones are accepted; too few end the check before it reads past the end.
void ExpectTimes(const std::vector<double>& got, const std::vector<double>& expected) {
    ASSERT_GE(got.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(got[i], expected[i], kFrame) << "repeat " << i;
}

TEST_F(GamepadTest, TheGeneratorIsOffUntilASceneSwitchesItOn) {
    EXPECT_FALSE(generator->IsEnabled());
    // Action 1 is ConfirmButton in the generator's table, so only the disabled state keeps it from
    // arriving.
    script.Action(1, true);
    Frames(2);
    EXPECT_TRUE(capture->buttons.empty());
    EXPECT_EQ(capture->highlights, 0);
}

TEST_F(GamepadTest, AHeldButtonRepeatsAfterPointThreeThenPointTwoThenEveryTenth) {
    generator->SetEnabled(true);
    script.Action(1, true);
    // The last of 40 frames comes 39/32 = 1.21875 s after the press, just enough for the tenth
    // entry, due after 1.2 s.
    Frames(40);
    std::vector<Capture::Button> confirm;
    for (const auto& b : capture->buttons)
        if (b.event.m_buttonPressed == PressedButton::ConfirmButton) confirm.push_back(b);
    ASSERT_FALSE(confirm.empty());
    EXPECT_EQ(confirm.front().event.m_actionType, ButtonPressType::PressDown);
    EXPECT_TRUE(confirm.front().event.m_repeat);
    EXPECT_EQ(confirm[1].event.m_actionType, ButtonPressType::Held);
    ExpectTimes(RepeatTimes(confirm), {0.0, 0.3, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2});
    EXPECT_EQ(capture->highlights, 40);
}

TEST_F(GamepadTest, TheRepeatClockIgnoresTheTimeScale) {
    generator->SetEnabled(true);
    // Scaled time stands still here, so repeats can only come from the unscaled clock. Twenty
    // frames span 19/32 s, about 0.59, which covers the repeats at 0.3 and 0.5 but not the one at
    // 0.6.
    engine::Time::SetTimeScale(0.0);
    script.Action(2, true);
    Frames(20);
    std::vector<Capture::Button> back;
    for (const auto& b : capture->buttons)
        if (b.event.m_buttonPressed == PressedButton::BackButton) back.push_back(b);
    ExpectTimes(RepeatTimes(back), {0.0, 0.3, 0.5});
    engine::Time::SetTimeScale(1.0);
}

TEST_F(GamepadTest, AOneFrameButtonIsAPressThenARelease) {
    generator->SetEnabled(true);
    script.Action(0, true).Action(0, false);
    Frames(3);
    // Three frames but two events: once the button is up and its release sent, nothing more goes
    // out.
    ASSERT_EQ(capture->buttons.size(), 2u);
    EXPECT_EQ(capture->buttons[0].event.m_buttonPressed, PressedButton::StartButton);
    EXPECT_EQ(capture->buttons[0].event.m_actionType, ButtonPressType::PressDown);
    EXPECT_EQ(capture->buttons[1].event.m_actionType, ButtonPressType::Release);
    EXPECT_FALSE(capture->buttons[1].event.m_repeat);
}

TEST_F(GamepadTest, AStickHeldOneWayRepeatsAndReportsItsDirection) {
    generator->SetEnabled(true);
    // Action 3 is the horizontal half of LeftStick, and 0.7 lies above the default repeat
    // threshold of 0.6.
    script.ActionAxis(3, 0.7f);
    Frames(30);
    const auto left = capture->Of(StandardAxis::LeftStick);
    ASSERT_EQ(left.size(), 30u);  // one event per frame
    for (const auto& a : left) EXPECT_EQ(a.event.m_axisValueDigital, engine::Vector2Int(1, 0));
    EXPECT_EQ(left[0].event.m_axisValueDigitalIfChanged, engine::Vector2Int(1, 0));
    // The direction is the same as in the frame before, so the changed value stays at zero while
    // the plain digital value is still reported.
    EXPECT_EQ(left[1].event.m_axisValueDigitalIfChanged, engine::Vector2Int(0, 0));
    ExpectTimes(RepeatTimes(left), {0.0, 0.3, 0.5, 0.6, 0.7, 0.8});
    EXPECT_EQ(capture->Of(StandardAxis::RightStick).size(), 30u);  // sent unpushed as well
}

TEST_F(GamepadTest, TurningTheStickRestartsTheRepeats) {
    generator->SetEnabled(true);
    // After 12 frames the stick jumps from right to up. The two directions have a dot product of
    // 0, well under the 0.9 needed to count as the same push.
    script.ActionAxis(3, 0.8f).Wait(12).ActionAxis(3, 0.0f).ActionAxis(4, 0.8f);
    Frames(30);
    const auto left = capture->Of(StandardAxis::LeftStick);
    // Event 12 comes 0.375 s after the push, between the repeats due at 0.3 and 0.5, so this
    // repeat can only come from the turn.
    EXPECT_TRUE(left[12].event.m_axisValueRepeat);
    EXPECT_EQ(left[12].event.m_axisValueDigital, engine::Vector2Int(0, 1));
    EXPECT_EQ(left[12].event.m_axisValueDigitalIfChanged, engine::Vector2Int(0, 1));
    // The times are measured afresh from the turn and again show the long first wait, which proves
    // that both the timer and the count were reset.
    const std::vector<Capture::Axis> afterTurn(left.begin() + 12, left.end());
    ExpectTimes(RepeatTimes(afterTurn), {0.0, 0.3, 0.5});
}

TEST_F(GamepadTest, AStickInsideTheThresholdStillSendsButNeverRepeats) {
    generator->SetEnabled(true);
    // Action 13 feeds LeftStickAnalogOnly, and 0.5 is under the threshold of 0.6: the raw value
    // passes through, but no direction or repeat is derived from it.
    script.ActionAxis(13, 0.5f);
    Frames(15);
    const auto analog = capture->Of(StandardAxis::LeftStickAnalogOnly);
    ASSERT_EQ(analog.size(), 15u);
    for (const auto& a : analog) {
        EXPECT_FALSE(a.event.m_axisValueRepeat);
        EXPECT_EQ(a.event.m_axisValueDigital, engine::Vector2Int(0, 0));
        EXPECT_FLOAT_EQ(a.event.m_axisValue.x, 0.5f);
    }
}

// A stick position and the eight-way direction expected for it.
struct RoundCase {
    float x, y;
    engine::Vector2Int digital;
};
// Adds parameters to the existing fixture, which is not itself a parameterized one.
class GamepadRoundingTest : public GamepadTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(GamepadRoundingTest, DigitalDirectionsRoundTheUnitVector) {
    generator->SetEnabled(true);
    script.ActionAxis(5, GetParam().x).ActionAxis(6, GetParam().y);
    Frames(1);
    EXPECT_EQ(capture->Of(StandardAxis::LeftStickDigitalOnly).at(0).event.m_axisValueDigital, GetParam().digital);
}

// The third case has length 0.95 and becomes about (-0.32, -0.95) as a unit vector; its x is under
// one half and rounds to 0, its y rounds to -1.
INSTANTIATE_TEST_SUITE_P(Directions, GamepadRoundingTest,
                         ::testing::Values(RoundCase{0.707f, 0.707f, {1, 1}}, RoundCase{0.92f, 0.39f, {1, 0}},
                                           RoundCase{-0.3f, -0.9f, {0, -1}}, RoundCase{-1.0f, 0.0f, {-1, 0}}));

TEST_F(GamepadTest, TheLastActiveControllerPicksThePromptFamily) {
    using Family = ControlPromptDisplayHelpers::ControllerMapSpriteType;
    generator->SetEnabled(true);
    Frames(1);
    // With no active controller the generator leaves the family alone, so this is the value from
    // SetUp.
    EXPECT_EQ(ControlPromptDisplayHelpers::GetMapSpriteType(), Family::STEAM);  // no controller yet
    script.Controller(engine::ControllerType::DualShock4);
    Frames(1);
    EXPECT_EQ(ControlPromptDisplayHelpers::GetMapSpriteType(), Family::PS4);
    // Going from PS4 back to STEAM shows that the family follows the controller instead of staying
    // at the first one seen.
    script.Controller(engine::ControllerType::Xbox);
    Frames(1);
    EXPECT_EQ(ControlPromptDisplayHelpers::GetMapSpriteType(), Family::STEAM);
}

}  // namespace
}  // namespace interface_test
