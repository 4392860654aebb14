/*
 * Checks which item the gamepad highlight moves to, and which calls that produces, for one filter
 * over one screen. The fixture puts a default item in the centre; tests then place further items
 * at chosen offsets, start the highlight with Begin and step it with Push. Where scoring matters,
 * the offsets are picked so that distance and alignment, the cosine between the push and the way
 * to the item, come out as round numbers. The last test replaces Push with the event generator and
 * checks its timing too.
 */
#include "game/interface/filters/UIInteractionFilterStandardController.h"

#include "game/interface/input/GamepadEventGenerator.h"
#include "game/interface/testing/InterfaceTestFixture.h"
#include "game/interface/filters/UIInteractionFilterMaskUnderHierarchy.h"
#include "game/interface/interaction/UISelectableExcludeDirectionalSearches.h"

namespace interface_test {
namespace {

using PressedButton = UIInteractionStack::PressedButton;
using ButtonPressType = UIInteractionStack::ButtonPressType;
using EventResponse = UIInteractionStack::EventResponse;

class NavigationTest : public InterfaceFixture {
protected:
    void SetUp() override {
        MakeCamera("Camera", engine::LayerMask::FromLayer(ui));
        screen = runtime.CreateGameObject("Screen");
        mask = runtime.CreateGameObject("Mask")->AddComponent<UIInteractionFilterMaskUnderHierarchy>();
        mask->SetHierarchy(screen);
        centre = Item("Centre", {400, 300});
        centre->SetIsDefault(true);
        filter = MakeFilter<UIInteractionFilterStandardController>("Pad");
        filter->SetFilterMask(mask);
        stack->AddUIInteractionFilterController(*filter);
        stack->ChangeStack(false);
    }
    // Items go under the screen root, which is the hierarchy given to the mask. A layer of -1
    // stands for the ui layer.
    template <class T = RecordingSelectable>
    T* Item(const std::string& name, engine::Vector2 at, int layer = -1) {
        return Make<T>(name, at, layer < 0 ? ui : layer, {20, 20}, 0, screen);
    }
    // Starts the navigation on the default item.
    void Begin() {
        stack->SendControllerHighlightStart();
        TakeLog();
    }
    void Push(engine::Vector2 value) {
        UIInteractionStack::AxisInputEvent e;
        e.m_axis = UIInteractionStack::StandardAxis::LeftStick;
        e.m_axisValue = value;
        e.m_axisValueDigital = engine::Vector2Int::RoundHalfEven(value.Normalized());
        e.m_axisValueRepeat = true;
        stack->SendAxisEvent(e);
    }
    std::string Hovered() const {
        UISelectable* h = filter->GetHoveredItem();
        return h ? h->GetGameObject().GetName() : "none";
    }
    engine::GameObject* screen = nullptr;
    UIInteractionFilterMaskUnderHierarchy* mask = nullptr;
    RecordingSelectable* centre = nullptr;
    UIInteractionFilterStandardController* filter = nullptr;
};

TEST_F(NavigationTest, AnExplicitHintWinsOverABetterPlacedNeighbour) {
    Item("Near", {500, 300});
    // Hinted lies at offset (300, 80), about 310 away with alignment 0.97; Near is 100 away with
    // alignment 1 and better on both counts, so only the hint can bring the highlight to Hinted.
    centre->SetRightHint(Item("Hinted", {700, 380}));
    Begin();
    Push({1, 0});
    EXPECT_EQ(Hovered(), "Hinted");
    EXPECT_EQ(TakeLog(), (Log{"Centre.HoverOff", "Hinted.HoverOver"}));
}

TEST_F(NavigationTest, AHintThatCannotTakeTheHighlightIsPassedOver) {
    Item("Near", {500, 300});
    auto* off = Item("Off", {700, 300});
    off->SetInteractionEnabled(false);
    centre->SetRightHint(off);
    Begin();
    Push({1, 0});
    EXPECT_EQ(Hovered(), "Near");
}

TEST_F(NavigationTest, TheThresholdWalkKeepsANearerCandidateAgainstASlightlyBetterOne) {
    // Offset (80, 60) is 100 away with alignment 0.8; (180, 87.18) is 200 away with alignment 0.9.
    // The gain of 0.1 does not make up for the extra 100.
    Item("At100Aligned08", {480, 360});
    Item("At200Aligned09", {580, 387.18f});
    Begin();
    Push({1, 0});
    EXPECT_EQ(Hovered(), "At100Aligned08");
}

TEST_F(NavigationTest, TheThresholdWalkTakesAClearlyBetterAlignedFartherCandidate) {
    Item("At100Aligned08", {480, 360});
    // Offset (297, 42.32) is 300 away with alignment 0.99, and this gain of 0.19 over the nearer
    // item is enough even at three times the distance.
    Item("At300Aligned099", {697, 342.32f});
    Begin();
    Push({1, 0});
    EXPECT_EQ(Hovered(), "At300Aligned099");
}

TEST_F(NavigationTest, TheNearerFirstWalkScoresDistanceTimesAlignment) {
    filter->SetPrioritiseNearer(true);
    // Offset (60, 80) scores 100 * 0.6 = 60 and (135, 65.38) scores 150 * 0.9 = 135; the lower
    // score wins. The product is the part of the offset that lies along the push.
    Item("Score60", {460, 380});
    Item("Score135", {535, 365.38f});
    Begin();
    Push({1, 0});
    EXPECT_EQ(Hovered(), "Score60");
}

TEST_F(NavigationTest, ExcludedItemsAndItemsOfAnotherCameraAreNeverCandidates) {
    MakeCamera("OtherCamera", engine::LayerMask::FromLayer(popUp), -200);
    // This item and the excluded one lie straight on the push, 50 and 70 away, and would beat Far
    // at 250 if they counted.
    Item("OtherCamera", {450, 300}, popUp);
    Item<UISelectableExcludeDirectionalSearches>("Excluded", {470, 300});
    Item("Far", {650, 300});
    Begin();
    Push({1, 0});
    EXPECT_EQ(Hovered(), "Far");
    Push({1, 0});
    EXPECT_EQ(Hovered(), "Far");  // nothing further: the highlight stays
    Push({0, 1});
    EXPECT_EQ(Hovered(), "Far");
}

TEST_F(NavigationTest, ConfirmPressesTheHighlightedItemBackIsConsumedStartPasses) {
    auto* below = MakeFilter("Below", -1);
    stack->AddUIInteractionFilterController(*below);
    Begin();
    for (auto [button, type] : {std::pair{PressedButton::ConfirmButton, ButtonPressType::PressDown},
                                std::pair{PressedButton::ConfirmButton, ButtonPressType::Release},
                                std::pair{PressedButton::BackButton, ButtonPressType::PressDown},
                                std::pair{PressedButton::StartButton, ButtonPressType::PressDown}}) {
        UIInteractionStack::ButtonInputEvent e;
        e.m_buttonPressed = button;
        e.m_actionType = type;
        stack->SendButtonEvent(e);
    }
    // The hover is lifted before the press goes down and restored before it comes up. One
    // Below.Button for four events means the filter keeps three of them to itself.
    EXPECT_EQ(TakeLog(),
              (Log{"Centre.HoverOff", "Centre.PressDown", "Centre.HoverOver", "Centre.PressUp", "Below.Button"}));
}

TEST_F(NavigationTest, TheHighlightReturnsWhereItWasAfterAFilterAboveLetsGo) {
    Item("Right", {500, 300});
    Begin();
    Push({1, 0});
    auto* popup = MakeFilter("Popup", 10);
    popup->highlightAnswer = EventResponse::BlockEventPass;
    stack->AddUIInteractionFilterController(*popup);
    TakeLog();
    stack->SendControllerHighlightStart();
    EXPECT_FALSE(filter->OwnsHighlight());
    EXPECT_EQ(Hovered(), "none");
    stack->RemoveUIInteractionFilterController(*popup);
    TakeLog();
    // The filter takes the highlight back when it is started again, and on Right, not on the
    // default Centre, so the position outlives the loss.
    stack->SendControllerHighlightStart();
    EXPECT_EQ(Hovered(), "Right");
    EXPECT_EQ(TakeLog(), (Log{"Right.HoverOver"}));
}

TEST_F(NavigationTest, TheGeneratorsRepeatsStepTheHighlightAlongARow) {
    for (int i = 1; i <= 8; ++i) Item("Col" + std::to_string(i), {400.0f + 40 * i, 300});
    auto* generator = runtime.CreateGameObject("Gamepad")->AddComponent<GamepadEventGenerator>();
    generator->SetEnabled(true);
    script.ActionAxis(3, 0.9f);
    std::vector<std::pair<double, std::string>> moves;
    std::string last = "none";
    // 32 frames of 1/32 s cover one second, in which the expected rhythm makes fewer than the
    // eight moves the row has room for.
    for (int frame = 0; frame < 32; ++frame) {
        runtime.Step(1.0 / 32);
        if (Hovered() != last) moves.emplace_back(frame / 32.0, last = Hovered());
    }
    // The first frame hovers the default and moves at once; then 0.3 s, 0.2 s, and every 0.1 s.
    ASSERT_GE(moves.size(), 6u);
    EXPECT_EQ(moves[0].second, "Col1");
    // Moves can only be seen on whole frames: 0.3 s is first reached at frame 10, which is 0.3125
    // s, hence the tolerance of one frame.
    const double expected[] = {0.0, 0.3, 0.5, 0.6, 0.7, 0.8};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(moves[i].first, expected[i], 1.0 / 32) << i;
        EXPECT_EQ(moves[i].second, "Col" + std::to_string(i + 1));
    }
}

}  // namespace
}  // namespace interface_test
