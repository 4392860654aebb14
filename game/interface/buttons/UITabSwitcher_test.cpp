/*
 * Checks the switcher through what a player would see: which panels are active and which buttons
 * are highlighted. The tests reach it by taps, by SwitchToTab and by disabling and enabling it,
 * which sets up its subscriptions and starting tab afresh.
 */
#include "game/interface/buttons/UITabSwitcher.h"

#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/testing/WidgetTestFixture.h"

namespace interface_test {
namespace {

// Three tabs in a row at y 500, their panels below; the switcher starts on tab 1, tab 2 locked.
class UITabSwitcherTest : public WidgetFixture {
protected:
    void SetUp() override {
        engine::GameObject* owner = runtime.CreateGameObject("Tabs");
        // Kept inactive until SetTabs has run, because OnEnable subscribes to the tabs and shows
        // the starting one; enabled earlier it would find an empty list.
        owner->SetActive(false);
        switcher = owner->AddComponent<UITabSwitcher>();
        std::vector<UITabSwitcher::Tab> tabs;
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Tab" + std::to_string(i);
            // The centres are 200 apart, at x 150, 350 and 550, and the buttons are 120 wide, so a
            // tap on one can't touch its neighbour. TabAt repeats this formula and has to change
            // with it.
            buttons[i] = MakeButton<TwoStateButton>(
                name, {150.0f + 200.0f * i, 500}, {120, 40}, [this](TwoStateButton& b, engine::GameObject& o) {
                    b.SetLooks(AddFace(o), AddLabel(o), "std", "hl", "down", "downhl", "off");
                });
            panels[i] = runtime.CreateGameObject("Panel" + std::to_string(i));
            tabs.push_back({buttons[i], &panels[i]->GetTransform()});
        }
        switcher->SetTabs(std::move(tabs), 1, {2});
        owner->SetActive(true);
    }

    // Which panels are showing and which buttons are highlighted, as "0", "1", "2" strings.
    std::string Showing() const {
        std::string out;
        for (int i = 0; i < 3; ++i)
            if (panels[i]->GetActiveSelf()) out += std::to_string(i);
        return out;
    }
    std::string Highlighted() const {
        std::string out;
        for (int i = 0; i < 3; ++i)
            if (buttons[i]->IsHighlighted()) out += std::to_string(i);
        return out;
    }
    engine::Vector2 TabAt(int i) const { return {150.0f + 200.0f * i, 500}; }

    UITabSwitcher* switcher = nullptr;
    TwoStateButton* buttons[3] = {};
    engine::GameObject* panels[3] = {};
};

TEST_F(UITabSwitcherTest, EnablingShowsTheStartingTabAndLocksTheLockedOnes) {
    EXPECT_EQ(Showing(), "1");
    EXPECT_EQ(Highlighted(), "1");
    EXPECT_TRUE(buttons[0]->IsInteractionEnabled());
    EXPECT_TRUE(buttons[1]->IsInteractionEnabled());
    EXPECT_FALSE(buttons[2]->IsInteractionEnabled());
}

TEST_F(UITabSwitcherTest, EachEnablingLeavesOneClickHandlerPerTab) {
    for (int round = 0; round < 3; ++round) {
        switcher->SetEnabled(false);
        // Zero while disabled shows that the handler was removed, and one after enabling that none
        // piled up over the rounds.
        for (TwoStateButton* b : buttons) EXPECT_EQ(b->OnClick.Count(), 0u) << "round " << round;
        switcher->SetEnabled(true);
        for (TwoStateButton* b : buttons) EXPECT_EQ(b->OnClick.Count(), 1u) << "round " << round;
    }
    Tap(TabAt(0));
    EXPECT_EQ(Showing(), "0");
    EXPECT_EQ(Highlighted(), "0");
    switcher->SetEnabled(false);
    switcher->SetEnabled(true);
    EXPECT_EQ(Showing(), "1") << "back to the starting tab";
}

TEST_F(UITabSwitcherTest, ALockedTabCannotBePressedButCodeMayShowIt) {
    Tap(TabAt(2));
    EXPECT_EQ(Showing(), "1");
    // The lock stops only input, so a direct call still shows the panel and highlights the button.
    switcher->SwitchToTab(2);
    EXPECT_EQ(Showing(), "2");
    EXPECT_EQ(Highlighted(), "2");
}

TEST_F(UITabSwitcherTest, AnIndexOutsideTheTabsHidesEveryPanel) {
    // The nearest indices on either side of the valid range 0 to 2.
    for (int index : {-1, 3}) {
        switcher->SwitchToTab(index);
        EXPECT_EQ(Showing(), "") << index;
        EXPECT_EQ(Highlighted(), "") << index;
    }
}

TEST_F(UITabSwitcherTest, ATabWhoseButtonIsGoneIsSkipped) {
    // Destroyed while the switcher still holds a subscription id for it, so the disabling has to
    // pass over an empty handle, as do the enabling and the switch after it.
    runtime.DestroyImmediate(&buttons[0]->GetGameObject());
    switcher->SetEnabled(false);
    switcher->SetEnabled(true);
    switcher->SwitchToTab(2);
    EXPECT_EQ(Showing(), "2");
}

}  // namespace
}  // namespace interface_test
