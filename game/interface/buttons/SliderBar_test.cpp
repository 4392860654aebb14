/*
 * Checks the slider through scripted touches and through events sent to the interaction stack,
 * with a real SliderBarInteraction as its controller filter. The fixture builds one bar with a
 * fill, a thumb, faces and sounds and counts value changes; each test then compares value, face,
 * sounds or stack contents. Positions are chosen so that 100 units from the centre is one end of
 * the range.
 */
#include "game/interface/buttons/SliderBar.h"

#include "game/interface/buttons/SliderBarInteraction.h"
#include "game/interface/filters/UIInteractionFilterMaskUnderHierarchy.h"
#include "game/interface/filters/UIInteractionFilterStandardController.h"
#include "game/interface/testing/WidgetTestFixture.h"

namespace interface_test {
namespace {

// A bar 210 wide centred at (400, 300): the value spans x = 300 to 500.
class SliderBarTest : public WidgetFixture {
protected:
    void SetUp() override {
        root = runtime.CreateGameObject("Options");
        slider = MakeButton<SliderBar>(
            "Volume", {400, 300}, {210, 40},
            [this](SliderBar& s, engine::GameObject& o) {
                face = AddFace(o);
                engine::GameObject* fill = runtime.CreateGameObject("Fill", nullptr, &o);
                engine::GameObject* thumb = runtime.CreateGameObject("Thumb", nullptr, &o);
                thumb->AddComponent<engine::Sprite>()->SetSprite(&collection, "thumb");
                interaction = o.AddComponent<SliderBarInteraction>();
                interaction->SetSlider(&s);
                s.SetUp(face, {210, 40}, fill, thumb, interaction);
                s.SetFaces("std", "down", "off", "hover");
                s.SetAudio("SLIDER_START", "SLIDER_END");
            },
            -1, root);
        // Subscribed after the slider is built, so changes made during its set-up are not counted.
        slider->OnValueChanged.Subscribe([this] { ++changes; });
        Sounds();
    }
    // Taps at x, or drags from x to toX when toX is not negative. The drag needs one more step
    // than the tap because the move is scripted between down and up.
    void Press(float x, float toX = -1) {
        const int32_t finger = NextFinger();
        script.TouchDown(finger, {x, 300});
        if (toX >= 0) script.Wait(1).TouchMove(finger, {toX, 300});
        script.Wait(1).TouchUp(finger);
        Step(toX >= 0 ? 4 : 3);
    }
    engine::GameObject* root = nullptr;
    SliderBar* slider = nullptr;
    engine::SlicedSprite* face = nullptr;
    SliderBarInteraction* interaction = nullptr;
    int changes = 0;
};

TEST_F(SliderBarTest, TheValueComesFromWhereTheFingerIsOnTheBar) {
    // The thumb's half width (32) keeps it inside the bar.
    EXPECT_FLOAT_EQ(slider->GetThumbPosMin(), 32 - 105);
    EXPECT_FLOAT_EQ(slider->GetThumbPosMax(), 105 - 32);
    // The second case is exactly the right end, 100 from the centre. 505 is the bar's edge, where
    // the unclamped value would be 1.025, and 350 gives -50 / 100 * 0.5 + 0.5 = 0.25. That case is
    // last because the checks after the loop rely on 0.25.
    const std::vector<std::pair<float, float>> cases{
        {400, 0.5f}, {400 + 210 / 2.1f, 1.0f}, {505, 1.0f}, {300, 0.0f}, {350, 0.25f}};
    for (const auto& [x, value] : cases) {
        Press(x);
        EXPECT_NEAR(slider->GetValue(), value, 1e-4) << x;
    }
    // Child 1 is the fill and child 2 the thumb.
    EXPECT_EQ(slider->GetGameObject().GetChild(1)->GetTransform().GetLocalScale().x, slider->GetValue());
    EXPECT_NEAR(slider->GetGameObject().GetChild(2)->GetTransform().GetLocalPosition().x, -73 + 0.25f * 146, 1e-3);
    EXPECT_EQ(Sounds().front(), "SLIDER_START");
}

TEST_F(SliderBarTest, SetValueClampsAndReportsEveryCall) {
    slider->SetValue(0.3f);
    slider->SetValue(0.3f);
    slider->SetValue(7);
    // The second call repeats the same value and still counts.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(slider->GetValue(), 1.0f);
    slider->Move(-2);
    // Two steps down from 1 at the default move amount: 1 - 2 * 0.1 = 0.8.
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.8f);
}

TEST_F(SliderBarTest, AFingerSlidOffTheBarKeepsMovingItUntilItLifts) {
    const int32_t finger = NextFinger();
    script.TouchDown(finger, {400, 300}).Wait(1).TouchMove(finger, {700, 500});
    Step(2);
    // 300 to the right of the centre works out as 2 before clamping. The y of 500 is off the bar
    // and plays no part in the value.
    EXPECT_EQ(slider->GetValue(), 1.0f);
    EXPECT_TRUE(slider->IsPressed());
    EXPECT_EQ(face->GetSpriteName(), "down");
    script.TouchMove(finger, {350, 500});
    Step();
    EXPECT_NEAR(slider->GetValue(), 0.25f, 1e-4);
    script.TouchUp(finger);
    Step();
    EXPECT_FALSE(slider->IsPressed());
    EXPECT_EQ(face->GetSpriteName(), "std");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SLIDER_START", "SLIDER_END"}));
}

TEST_F(SliderBarTest, ADisabledSliderDoesNotMove) {
    slider->SetValue(0.5f);
    slider->SetInteractionEnabled(false);
    EXPECT_EQ(face->GetSpriteName(), "off");
    // Had the drag been taken, the value would have ended at 1 instead of 0.5.
    Press(300, 500);
    EXPECT_EQ(slider->GetValue(), 0.5f);
    EXPECT_FALSE(slider->IsPressed());
    // Disabled mid-press, the press ends.
    slider->SetInteractionEnabled(true);
    const int32_t finger = NextFinger();
    script.TouchDown(finger, {450, 300});
    Step();
    ASSERT_TRUE(slider->IsPressed());
    slider->SetInteractionEnabled(false);
    // Checked without a step in between: the press ends inside the call that disables the slider.
    EXPECT_FALSE(slider->IsPressed());
    script.TouchMove(finger, {300, 300}).Wait(1).TouchUp(finger);
    Step(2);
    // The press at 450 set 50 / 100 * 0.5 + 0.5 = 0.75; the move to 300 would have made it 0 if
    // the ended press still followed the finger.
    EXPECT_NEAR(slider->GetValue(), 0.75f, 1e-4);
}

TEST_F(SliderBarTest, TheControllerGrabsMovesAndLetsGoOfTheSlider) {
    // PressDown adds the slider's filter only while the controller stack is in use, so the switch
    // has to come first.
    stack->ChangeStack(false);
    auto* mask = root->AddComponent<UIInteractionFilterMaskUnderHierarchy>();
    mask->SetHierarchy(root);
    auto* navigation = root->AddComponent<UIInteractionFilterStandardController>();
    navigation->SetFilterMask(mask);
    stack->AddUIInteractionFilterController(*navigation);
    auto send = [this](UIInteractionStack::ButtonPressType type) {
        UIInteractionStack::ButtonInputEvent e;
        e.m_buttonPressed = UIInteractionStack::PressedButton::ConfirmButton;
        e.m_actionType = type;
        stack->SendButtonEvent(e);
    };
    slider->SetValue(0.5f);
    stack->SendControllerHighlightStart();
    ASSERT_EQ(navigation->GetHoveredItem(), slider);
    send(UIInteractionStack::ButtonPressType::PressDown);
    send(UIInteractionStack::ButtonPressType::Release);
    // The release that belongs to the grabbing press must not let the slider go.
    EXPECT_TRUE(slider->IsInteractionDown());
    EXPECT_TRUE(stack->GetControllerStack().Contains(*interaction));
    // Its filter takes the highlight; the navigation lets go of the press underneath.
    stack->SendControllerHighlightStart();
    EXPECT_FALSE(navigation->OwnsHighlight());

    Step();
    UIInteractionStack::AxisInputEvent stick;
    stick.m_axis = UIInteractionStack::StandardAxis::LeftStickAnalogOnly;
    stick.m_axisValue = {1, 0};
    stack->SendAxisEvent(stick);
    // No step runs between the event and this line, so both use the same frame time.
    const float analog = static_cast<float>(engine::Time::UnscaledDeltaTime()) * 3 * 0.1f;
    EXPECT_NEAR(slider->GetValue(), 0.5f + analog, 1e-5);
    stick.m_axis = UIInteractionStack::StandardAxis::LeftStickDigitalOnly;
    stick.m_axisValueDigital = {-1, 0};
    // Both axis values are needed: m_axisValue has to pass the 0.85 threshold, while the digital
    // value gives the direction of the step.
    stick.m_axisValue = {-1, 0};
    stick.m_axisValueRepeat = true;
    stack->SendAxisEvent(stick);
    // One step of 0.1 down from 0.5 + analog.
    EXPECT_NEAR(slider->GetValue(), 0.4f + analog, 1e-5);

    // The next confirm lets it go, and the highlight returns to it.
    send(UIInteractionStack::ButtonPressType::PressDown);
    send(UIInteractionStack::ButtonPressType::Release);
    EXPECT_FALSE(slider->IsInteractionDown());
    EXPECT_FALSE(stack->GetControllerStack().Contains(*interaction));
    stack->SendControllerHighlightStart();
    EXPECT_EQ(navigation->GetHoveredItem(), slider);
}

}  // namespace
}  // namespace interface_test
