/*
 * Drives gamepad filters through the interaction stack and checks both where the highlight lands
 * and the exact order of the calls the selectables log. The fixture lays out two columns, each
 * under its own root with its own mask, so a push along x crosses panels and a push along y stays
 * inside one. Every test gives its filter its masks before adding it to the stack, because
 * entering the stack already picks an item. TakeLog hands over the calls so far and empties the
 * log, so an expectation covers what happened since the previous TakeLog.
 */
#include "game/interface/filters/UIInteractionFilterStandardControllerDualFilter.h"

#include "game/interface/testing/InterfaceTestFixture.h"
#include "game/interface/filters/UIInteractionFilterControllerTabBar.h"
#include "game/interface/filters/UIInteractionFilterMaskUnderHierarchy.h"
#include "game/interface/filters/UIInteractionFilterStandardControllerAutopress.h"
#include "game/interface/filters/UIInteractionFilterStandardControllerAutopressDualFilter.h"

namespace interface_test {
namespace {

class PanelsTest : public InterfaceFixture {
protected:
    void SetUp() override {
        MakeCamera("Camera", engine::LayerMask::FromLayer(ui));
        left = runtime.CreateGameObject("Left");
        right = runtime.CreateGameObject("Right");
        a1 = Make("A1", {200, 400}, ui, {20, 20}, 0, left);
        a2 = Make("A2", {200, 300}, ui, {20, 20}, 0, left);
        b1 = Make("B1", {600, 400}, ui, {20, 20}, 0, right);
        b2 = Make("B2", {600, 300}, ui, {20, 20}, 0, right);
        // Only B1 is marked. A handover from A2 that lands on B1, and not on B2 straight across at
        // the same height, therefore shows the default item taking the highlight.
        b1->SetIsDefault(true);
        maskA = MaskUnder(left);
        maskB = MaskUnder(right);
        stack->ChangeStack(false);
    }
    UIInteractionFilterMaskUnderHierarchy* MaskUnder(engine::GameObject* root) {
        auto* m = runtime.CreateGameObject("Mask")->AddComponent<UIInteractionFilterMaskUnderHierarchy>();
        m->SetHierarchy(root);
        return m;
    }
    void Push(engine::Vector2 value) {
        UIInteractionStack::AxisInputEvent e;
        e.m_axisValue = value;
        // {0.7, 0.7} normalises to about 0.71 on each axis and rounds to {1, 1}, so a diagonal
        // push keeps both parts in the digital value.
        e.m_axisValueDigital = engine::Vector2Int::RoundHalfEven(value.Normalized());
        e.m_axisValueRepeat = true;
        stack->SendAxisEvent(e);
    }
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
    RecordingSelectable *a1 = nullptr, *a2 = nullptr, *b1 = nullptr, *b2 = nullptr;
    UIInteractionFilterMaskUnderHierarchy* maskA = nullptr;
    UIInteractionFilterMaskUnderHierarchy* maskB = nullptr;
};

TEST_F(PanelsTest, PushingTowardTheOtherPanelHandsTheHighlightOver) {
    auto* dual = MakeFilter<UIInteractionFilterStandardControllerDualFilter>("Dual");
    dual->SetPanels(maskA, maskB, {-1, 0}, {1, 0});
    dual->SetAutopress(false, true);
    stack->AddUIInteractionFilterController(*dual);
    EXPECT_EQ(dual->GetHoveredItem(), a1);  // entering the stack starts on panel A's default
    Push({0, -1});
    EXPECT_EQ(dual->GetHoveredItem(), a2);
    TakeLog();
    Push({1, 0});  // nothing further right in A
    EXPECT_TRUE(dual->IsOnPanelB());
    EXPECT_EQ(dual->GetHoveredItem(), b1);
    EXPECT_EQ(TakeLog(), (Log{"A2.HoverOff", "B1.PressDown", "B1.PressUp", "B1.HoverOver"}));
    Push({0.7f, 0.7f});  // not toward A, nothing in B that way: stays
    EXPECT_EQ(dual->GetHoveredItem(), b1);
    // The highlight left A from A2 yet is expected on A1, so coming back does not resume the item
    // last used in that panel.
    Push({-1, 0});
    EXPECT_FALSE(dual->IsOnPanelB());
    EXPECT_EQ(dual->GetHoveredItem(), a1);
}

TEST_F(PanelsTest, ATapPressesWhatItHitsOnceNotEveryFrameItIsHeld) {
    auto* dual = MakeFilter<UIInteractionFilterStandardControllerDualFilter>("Dual");
    dual->SetPanels(maskA, maskB, {-1, 0}, {1, 0});
    stack->AddUIInteractionFilterController(*dual);
    TakeLog();
    script.TouchDown(0, {600, 300});
    // Autopress is off for both panels here, so the tap does not depend on it. Of the four frames,
    // B2's own reading takes the first as PressDown and the other three as HoldDown.
    Step(4);
    // The filter presses once; the rest is B2 reading the held touch itself.
    EXPECT_EQ(TakeLog(),
              (Log{"B2.PressDown", "B2.PressUp", "B2.PressDown", "B2.HoldDown", "B2.HoldDown", "B2.HoldDown"}));
    UIInteractionStack::TouchStatusEvent atOrigin;
    EXPECT_EQ(dual->SendTouchEvent(atOrigin), UIInteractionStack::EventResponse::PassEventThrough);
}

TEST_F(PanelsTest, ResetToHoveredFollowsTheSelectableIntoItsPanel) {
    auto* dual = MakeFilter<UIInteractionFilterStandardControllerDualFilter>("Dual");
    dual->SetPanels(maskA, maskB, {-1, 0}, {1, 0});
    stack->AddUIInteractionFilterController(*dual);
    dual->ResetToHovered(*b2);
    // IsOnPanelB answers false whenever both panels share one mask, so this check needs two
    // separate masks.
    EXPECT_TRUE(dual->IsOnPanelB());
    EXPECT_EQ(dual->GetHoveredItem(), b2);
}

TEST_F(PanelsTest, TheAutopressDualFilterPressesOnArrivalInAAndInBOnlyWhenSwitchedOn) {
    auto* dual = MakeFilter<UIInteractionFilterStandardControllerAutopressDualFilter>("Dual");
    dual->SetPanels(maskA, maskB, {-1, 0}, {1, 0});
    stack->AddUIInteractionFilterController(*dual);
    // Nothing switched autopress on: this filter type presses in A by itself, even for the item
    // picked on entering the stack.
    EXPECT_EQ(TakeLog(), (Log{"A1.PressDown", "A1.PressUp", "A1.HoverOver"}));
    Push({1, 0});
    EXPECT_EQ(TakeLog(), (Log{"A1.HoverOff", "B1.HoverOver"}));
    // Confirm presses in B while B does not press on arrival.
    UIInteractionStack::ButtonInputEvent confirm;
    confirm.m_buttonPressed = UIInteractionStack::PressedButton::ConfirmButton;
    stack->SendButtonEvent(confirm);
    confirm.m_actionType = UIInteractionStack::ButtonPressType::Release;
    stack->SendButtonEvent(confirm);
    EXPECT_EQ(TakeLog(), (Log{"B1.HoverOff", "B1.PressDown", "B1.HoverOver", "B1.PressUp"}));
    // Switching this on presses nothing for B1, which already has the highlight; the next arrival,
    // on B2, is the first to press.
    dual->SetAutoPressFilterB(true);
    Push({0, -1});
    EXPECT_EQ(TakeLog(), (Log{"B1.HoverOff", "B2.PressDown", "B2.PressUp", "B2.HoverOver"}));
}

TEST_F(PanelsTest, TheAutopressFilterPressesWhereverTheHighlightMoves) {
    auto* autopress = MakeFilter<UIInteractionFilterStandardControllerAutopress>("Auto");
    autopress->SetFilterMask(maskB);
    stack->AddUIInteractionFilterController(*autopress);
    // On entering the stack the hover comes before the press pair, while a later move presses
    // first and hovers last.
    EXPECT_EQ(TakeLog(), (Log{"B1.HoverOver", "B1.PressDown", "B1.PressUp"}));
    Push({0, -1});
    EXPECT_EQ(TakeLog(), (Log{"B1.HoverOff", "B2.PressDown", "B2.PressUp", "B2.HoverOver"}));
}

TEST_F(PanelsTest, TheTabBarStepsWithItsButtonsAndPressesWhereItLands) {
    a1->GetTransform().SetPosition({100, 500, 0});
    a2->GetTransform().SetPosition({300, 500, 0});
    a1->SetIsDefault(true);
    auto* tabs = MakeFilter<UIInteractionFilterControllerTabBar>("Tabs");
    tabs->SetFilterMask(maskA);
    stack->AddUIInteractionFilterController(*tabs);
    EXPECT_EQ(tabs->GetHoveredItem(), a1);
    TakeLog();
    auto press = [&](UIInteractionStack::PressedButton b) {
        UIInteractionStack::ButtonInputEvent e;
        e.m_buttonPressed = b;
        stack->SendButtonEvent(e);
        e.m_actionType = UIInteractionStack::ButtonPressType::Release;
        stack->SendButtonEvent(e);
    };
    press(UIInteractionStack::PressedButton::RightBumper);
    EXPECT_EQ(tabs->GetHoveredItem(), a2);
    press(UIInteractionStack::PressedButton::RightBumper);  // the last tab: no press
    press(UIInteractionStack::PressedButton::LeftBumper);
    EXPECT_EQ(tabs->GetHoveredItem(), a1);
    // Three button presses give two press pairs, since the one past the last tab lands nowhere,
    // and the steps log no hover calls.
    EXPECT_EQ(TakeLog(), (Log{"A2.PressDown", "A2.PressUp", "A1.PressDown", "A1.PressUp"}));
}

}  // namespace
}  // namespace interface_test
