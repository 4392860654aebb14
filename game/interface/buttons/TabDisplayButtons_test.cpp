/*
 * Checks tab switching by touch and by controller on a strip of four tabs that starts on tab 1.
 * SetUp builds the buttons and pages first and activates the strip last. Taps go through the
 * fixture's touch input, while Send calls the strip directly and returns its answer, without a
 * stack in between. Results are read from the current index, the active pages and the recorded
 * clicks.
 */
#include "game/interface/buttons/TabDisplayButtons.h"

#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/testing/WidgetTestFixture.h"

namespace interface_test {
namespace {

using PressedButton = UIInteractionStack::PressedButton;
using ButtonPressType = UIInteractionStack::ButtonPressType;

class TabDisplayButtonsTest : public WidgetFixture {
protected:
    void SetUp() override {
        stripObject = runtime.CreateGameObject("Strip");
        // Kept inactive while it is built, so that enabling, which selects the default tab,
        // happens only after SetTabs has filled the lists.
        stripObject->SetActive(false);
        std::vector<engine::GameObject*> displays;
        // The buttons stand at x = 100, 250, 400 and 550, which is why a tap at {400, 500} means
        // tab 2.
        for (int i = 0; i < 4; ++i) {
            const std::string n = std::to_string(i);
            buttons.push_back(MakeButton<TwoStateButton>(
                "Tab" + n, {100.0f + 150 * i, 500}, {120, 40}, [this](TwoStateButton& b, engine::GameObject& o) {
                    face.push_back(AddFace(o));
                    b.SetLooks(face.back(), AddLabel(o), "std", "hl", "down", "downhl", "off");
                }));
            // The loop index is captured by value, so each listener records its own tab.
            buttons.back()->OnClick.Subscribe([this, i] { clicks.push_back(i); });
            displays.push_back(runtime.CreateGameObject("Page" + n, nullptr, stripObject));
        }
        strip = stripObject->AddComponent<TabDisplayButtons>();
        strip->SetAutoAddRemove(true, true);
        strip->SetTabs(displays, buttons, 1, PressedButton::LeftBumper, PressedButton::RightBumper);
        stripObject->SetActive(true);
        // The local list hides the member of the same name, hence the explicit this.
        this->displays = displays;
    }
    std::vector<bool> Pages() const {
        std::vector<bool> shown;
        // Reads each page's own flag, which does not depend on whether the strip object above it
        // is active.
        for (engine::GameObject* d : displays) shown.push_back(d->GetActiveSelf());
        return shown;
    }
    UIInteractionStack::EventResponse Send(PressedButton button, ButtonPressType type) {
        UIInteractionStack::ButtonInputEvent e;
        e.m_buttonPressed = button;
        e.m_actionType = type;
        return strip->SendButtonEvent(e);
    }
    engine::GameObject* stripObject = nullptr;
    TabDisplayButtons* strip = nullptr;
    std::vector<TwoStateButton*> buttons;
    std::vector<engine::SlicedSprite*> face;
    std::vector<engine::GameObject*> displays;
    std::vector<int> clicks;
};

TEST_F(TabDisplayButtonsTest, EnablingShowsTheDefaultTabAndAClickSwitches) {
    EXPECT_EQ(strip->GetCurrentIndex(), 1);
    EXPECT_EQ(Pages(), (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(buttons[1]->IsHighlighted());
    Tap({400, 500});
    EXPECT_EQ(Pages(), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(buttons[2]->IsHighlighted());
    EXPECT_FALSE(buttons[1]->IsHighlighted());
    EXPECT_EQ(face[2]->GetSpriteName(), "hl");
    // The strip is on tab 2 here, so ending on 1 shows that enabling chose the default again.
    stripObject->SetActive(false);
    stripObject->SetActive(true);
    EXPECT_EQ(strip->GetCurrentIndex(), 1);
}

TEST_F(TabDisplayButtonsTest, TheNextTabButtonSkipsInactiveButtonsAndIsConsumedAtTheEnd) {
    // With button 2 inactive, the search to the right of tab 1 passes over it and finds 3.
    buttons[2]->GetGameObject().SetActive(false);
    EXPECT_EQ(strip->GetButtonRight(), buttons[3]);
    EXPECT_EQ(Send(PressedButton::RightBumper, ButtonPressType::PressDown),
              UIInteractionStack::EventResponse::BlockEventPass);
    EXPECT_TRUE(buttons[3]->IsDown());
    Send(PressedButton::RightBumper, ButtonPressType::Release);
    EXPECT_EQ(clicks, (std::vector<int>{3}));
    EXPECT_EQ(strip->GetCurrentIndex(), 3);
    EXPECT_EQ(strip->GetButtonRight(), nullptr);
    EXPECT_EQ(Send(PressedButton::RightBumper, ButtonPressType::PressDown),
              UIInteractionStack::EventResponse::BlockEventPass);
    // The press found no button and set no held flag, so this release has nothing to click.
    Send(PressedButton::RightBumper, ButtonPressType::Release);
    EXPECT_EQ(strip->GetCurrentIndex(), 3);
    // A button assigned to neither side is left for other filters.
    EXPECT_EQ(Send(PressedButton::ConfirmButton, ButtonPressType::PressDown),
              UIInteractionStack::EventResponse::PassEventThrough);
}

TEST_F(TabDisplayButtonsTest, PressingTheOtherSideBeforeReleasingLetsTheFirstGoWithoutAClick) {
    Send(PressedButton::LeftBumper, ButtonPressType::PressDown);
    EXPECT_TRUE(buttons[0]->IsDown());
    Send(PressedButton::RightBumper, ButtonPressType::PressDown);
    EXPECT_FALSE(buttons[0]->IsDown());
    EXPECT_TRUE(buttons[2]->IsDown());
    // The right press already cleared the left flag, so this late release is consumed without a
    // click.
    Send(PressedButton::LeftBumper, ButtonPressType::Release);
    EXPECT_TRUE(clicks.empty());
    Send(PressedButton::RightBumper, ButtonPressType::Release);
    EXPECT_EQ(clicks, (std::vector<int>{2}));
}

TEST_F(TabDisplayButtonsTest, LeavingTheStackLetsAHeldTabGo) {
    Send(PressedButton::RightBumper, ButtonPressType::PressDown);
    ASSERT_TRUE(buttons[2]->IsDown());
    strip->OnLeaveInputStack();
    EXPECT_FALSE(buttons[2]->IsDown());
    // Leaving cleared the held flag, so the release that follows cannot turn into a click.
    Send(PressedButton::RightBumper, ButtonPressType::Release);
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace interface_test
