/*
 * Checks the hold state machine through its button, mouse and purchase filters, and the purchase
 * button's price text. Most tests call HandleButton or HandleMouse with chosen times, which makes
 * the limits exact; the pause test instead sends events between runtime steps, so that the filters
 * read the frame time themselves. Results are read from counted calls on a fake pressable, from
 * posted audio events and from the hold's own state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/control/tagging/HoldToConfirmButton.h"
#include "game/control/tagging/HoldToConfirmMouseClick.h"
#include "game/control/tagging/PurchaseEquipButton.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/testing/WidgetTestFixture.h"

namespace {

using Press = UIInteractionStack::ButtonPressType;
using Stack = UIInteractionStack;

// Counts calls in place of the base class's reactions, so a confirmed hold (PressUp) can be told
// from a broken one (Release).
class CountingSelectable : public UISelectable {
public:
    void PressDown() override { ++downs; }
    void PressUp() override { ++clicks; }
    void Release() override { ++releases; }
    int downs = 0, clicks = 0, releases = 0;
};

class HoldToConfirm : public ::testing::Test {
protected:
    // Each call builds a new object and points `click` at its pressable, so counts start from 0
    // and earlier ones are no longer reached through `click`.
    template <class T>
    T* Make() {
        engine::GameObject* o = runtime.CreateGameObject("Hold");
        click = o->AddComponent<CountingSelectable>();
        click->SetInteractionEnabled(true);
        auto* hold = o->AddComponent<T>();
        hold->m_clickButton = click;
        hold->m_holdButton = Stack::PressedButton::ConfirmButton;
        hold->m_holdTime = 1.0f;
        hold->m_audioStartEvent = "HOLD_START";
        hold->m_audioConfirmEvent = "HOLD_CONFIRM";
        hold->m_audioCancelEvent = "HOLD_CANCEL";
        hold->m_audioProgressParameter = "HoldProgress";
        return hold;
    }
    static Stack::ButtonInputEvent Event(Stack::PressedButton button, Press type) {
        Stack::ButtonInputEvent event;
        event.m_buttonPressed = button;
        event.m_actionType = type;
        return event;
    }
    // The hold driven through the filter's own event at the runtime's frame times.
    template <class T>
    void HoldFrames(T& hold, int frames) {
        // The press comes before the first runtime step and adds no time; only the held events
        // count.
        auto down = Event(hold.m_holdButton, Press::PressDown);
        hold.SendButtonEvent(down);
        for (int i = 0; i < frames; ++i) {
            // Steps first, so the held event that follows reads this frame's delta.
            runtime.Step(1.0 / 30);
            auto held = Event(hold.m_holdButton, Press::Held);
            hold.SendButtonEvent(held);
        }
    }
    std::vector<std::string> Posted() const { return audio.GetPostedEventNames(); }

    // Declared before the runtime and so destroyed after it, which keeps the audio layer there
    // while the runtime shuts down.
    engine::AudioLayer audio;
    engine::Runtime runtime;
    CountingSelectable* click = nullptr;
};

TEST_F(HoldToConfirm, ExactlyTheHoldTimeCancelsAndAnyMoreConfirms) {
    struct Case {
        float held;
        bool confirms;
    };
    // With a hold time of 1, the case of exactly 1.0 is the limit: the test for confirming is
    // strictly greater, so the release cancels it, while 1.001 confirms.
    for (const Case c : {Case{1.0f, false}, Case{1.001f, true}, Case{0.4f, false}}) {
        auto* hold = Make<HoldToConfirmButton>();
        // The audio layer is shared by the cases, so events of the previous one must go before the
        // lists are compared.
        audio.ClearPostedEvents();
        hold->HandleButton(Press::PressDown, 0.0f);
        hold->HandleButton(Press::Held, c.held);
        // In the confirming case this release finds the hold already closed and adds neither a
        // cancel event nor a Release call.
        hold->HandleButton(Press::Release, 0.0f);
        EXPECT_EQ(click->downs, 1) << c.held;
        EXPECT_EQ(click->clicks, c.confirms ? 1 : 0) << c.held;
        EXPECT_EQ(click->releases, c.confirms ? 0 : 1) << c.held;
        const std::vector<std::string> expected = c.confirms ? std::vector<std::string>{"HOLD_START", "HOLD_CONFIRM"}
                                                             : std::vector<std::string>{"HOLD_START", "HOLD_CANCEL"};
        EXPECT_EQ(Posted(), expected) << c.held;
    }
}

TEST_F(HoldToConfirm, AfterAConfirmationHoldingOnDoesNothingUntilTheNextPress) {
    auto* hold = Make<HoldToConfirmButton>();
    hold->HandleButton(Press::PressDown, 0.0f);
    hold->HandleButton(Press::Held, 1.5f);
    // Another 1.5 s would be enough for a second click, but m_hasBeenPressed and the cleared
    // m_isDown make this step return at once.
    hold->HandleButton(Press::Held, 1.5f);
    hold->HandleButton(Press::Release, 0.0f);
    EXPECT_EQ(click->clicks, 1);
    EXPECT_EQ(click->releases, 0);
    EXPECT_FALSE(hold->HasBeenPressed());
    // Other buttons pass, its own is always taken.
    auto other = Event(Stack::PressedButton::BackButton, Press::PressDown);
    EXPECT_EQ(hold->SendButtonEvent(other), Stack::EventResponse::PassEventThrough);
    auto own = Event(Stack::PressedButton::ConfirmButton, Press::Release);
    EXPECT_EQ(hold->SendButtonEvent(own), Stack::EventResponse::BlockEventPass);
}

TEST_F(HoldToConfirm, AControllerHoldCompletesWhilePausedButAPurchaseHoldDoesNot) {
    // At scale 0 the button filter falls back to the unscaled delta, while the purchase filter
    // reads a scaled delta of 0.
    engine::Time::SetTimeScale(0.0);
    auto* hold = Make<HoldToConfirmButton>();
    // 40 frames of 1/30 s are about 1.33 s, past the hold time of 1 s.
    HoldFrames(*hold, 40);
    EXPECT_EQ(click->clicks, 1) << "40 real frames are more than the hold time";

    auto* purchase = Make<PurchaseEquipButton>();
    purchase->SetPrice(10, true);
    HoldFrames(*purchase, 40);
    EXPECT_EQ(click->clicks, 0);
    // The held steps did arrive but added 0 each, so the hold is still open, neither confirmed nor
    // cancelled.
    EXPECT_EQ(purchase->GetHeldCounter(), 0.0f);
    EXPECT_TRUE(purchase->IsDown());
    // The scale is set through a static call and not by the fixture, so it is put back here for
    // the tests that follow.
    engine::Time::SetTimeScale(1.0);
}

TEST_F(HoldToConfirm, TheHoldCancelsWhenItsPressableTurnsDisabledOrItLeavesTheStack) {
    auto* hold = Make<HoldToConfirmButton>();
    hold->HandleButton(Press::PressDown, 0.0f);
    click->SetInteractionEnabled(false);
    // 0.1 s is far below the hold time; it is the disabled pressable that ends the hold.
    hold->HandleButton(Press::Held, 0.1f);
    EXPECT_EQ(click->releases, 1);
    EXPECT_FALSE(hold->IsDown());
    hold->HandleButton(Press::PressDown, 0.0f);
    EXPECT_EQ(click->downs, 1) << "a disabled pressable takes no press";

    // The mouse hold does not ask.
    auto* mouse = Make<HoldToConfirmMouseClick>();
    click->SetInteractionEnabled(false);
    mouse->HandleMouse(Stack::MouseButtonType::PressedDownThisFrame, 0.0f);
    mouse->HandleMouse(Stack::MouseButtonType::Held, 0.6f);
    EXPECT_EQ(click->downs, 1);
    // The hold is still open at 0.6 s, so leaving the stack lets the pressable go once.
    mouse->OnLeaveInputStack();
    EXPECT_EQ(click->releases, 1);
    EXPECT_FLOAT_EQ(mouse->GetHeldCounter(), 0.6f) << "the fill keeps the interrupted progress";
    // No button state is set on this event, yet the mouse filter takes it.
    Stack::MouseStatusEvent idle;
    EXPECT_EQ(mouse->SendMouseEvent(idle), Stack::EventResponse::BlockEventPass);
}

TEST_F(HoldToConfirm, AHoldTimeOfZeroConfirmsOnTheFirstHeldStep) {
    auto* hold = Make<HoldToConfirmButton>();
    hold->m_holdTime = 0.0f;
    hold->HandleButton(Press::PressDown, 0.0f);
    // A hold time of 0 reads as no progress while the counter is 0, so the press alone does not
    // fill it.
    EXPECT_EQ(hold->Progress(), 0.0f);
    hold->HandleButton(Press::Held, 0.01f);
    EXPECT_EQ(click->clicks, 1);
    // The parameter still reads 1 although the counter was cleared on confirming, because progress
    // is written before that.
    EXPECT_EQ(audio.GetVoiceParameter("HoldProgress", &hold->GetGameObject()), 1.0f);
}

class PurchasePrice : public interface_test::WidgetFixture {};

TEST_F(PurchasePrice, ThePriceShowsItsAbsoluteValueGroupedAndAffordingEnablesThePress) {
    engine::GameObject* o = runtime.CreateGameObject("Purchase");
    auto* click = o->AddComponent<CountingSelectable>();
    auto* text = o->AddComponent<interface_test::RecordingText>();
    auto* purchase = o->AddComponent<PurchaseEquipButton>();
    purchase->m_clickButton = click;
    purchase->m_priceText = text;
    // The first step runs Start, which sets the price to 0 and disables the press, as SetPrice has
    // not been called yet.
    runtime.Step(1.0 / 30);
    EXPECT_TRUE(purchase->HasPrice()) << "a button nobody priced starts at 0 and unaffordable";
    EXPECT_EQ(text->shown, u"0");
    EXPECT_FALSE(click->IsInteractionEnabled());
    purchase->HandleButton(Press::PressDown, 0.0f);
    EXPECT_FALSE(purchase->IsDown());
    EXPECT_EQ(click->downs, 0);

    struct Case {
        int price;
        std::u16string shown;
    };
    // The last case is the lowest int, spelled as a subtraction because 2147483648 does not fit an
    // int literal. Its absolute value is one more than the highest int, so it shows only if the
    // price is widened before the sign is dropped.
    for (const Case& c : {Case{-250, u"250"}, Case{1234567, u"1,234,567"}, Case{-2147483647 - 1, u"2,147,483,648"}}) {
        purchase->SetPrice(c.price, true);
        EXPECT_EQ(text->shown, c.shown) << c.price;
    }
    EXPECT_TRUE(click->IsInteractionEnabled());
    purchase->HandleButton(Press::PressDown, 0.0f);
    // m_holdTime is left at its default of 1 s, so 1.5 s confirms.
    purchase->HandleButton(Press::Held, 1.5f);
    EXPECT_EQ(click->clicks, 1);
    // A plain hold would be back at 0 here; the purchase button overrides KeepsCounterOnConfirm.
    EXPECT_FLOAT_EQ(purchase->GetHeldCounter(), 1.5f) << "the fill stays empty until the release";
}

}  // namespace
