/*
 * Checks how a selectable answers touches and how it picks a neighbour for a direction. Touches
 * are queued in the script and played frame by frame with Step, and the ordered log of the
 * recording selectable's calls is compared afterwards. Some tests also call OnTouch directly,
 * standing in for the second road a touch can take; the touch they pass is the one current after
 * the last step. The hint tests use no touches and ask GetHint alone.
 */
#include "game/interface/interaction/UISelectable.h"

#include "game/control/hub/ContextControl.h"
#include "game/interface/testing/InterfaceTestFixture.h"

namespace interface_test {
namespace {

class SelectableTouchTest : public InterfaceFixture {
protected:
    void SetUp() override {
        camera = MakeCamera("Camera", engine::LayerMask::GetMask({"UI", "SystemUI", "PopUp"}));
        button = Make("Button", {200, 200}, ui);
        // Drops whatever building the scene logged, so each test sees only the calls its own
        // touches cause.
        TakeLog();
    }
    UIInteractionCamera* camera = nullptr;
    RecordingSelectable* button = nullptr;
};

TEST_F(SelectableTouchTest, ATapPressesAndReleasesWithAClick) {
    // The touch begins in the first frame and ends in the third, so just the frame between them
    // reports HoldDown. The point is off the button's centre but still on it.
    script.TouchDown(0, {210, 205}).Wait(2).TouchUp(0);
    Step(4);
    EXPECT_EQ(TakeLog(), (Log{"Button.PressDown", "Button.HoldDown", "Button.PressUp"}));
    EXPECT_FALSE(button->IsTouchedDown());
}

TEST_F(SelectableTouchTest, AHoldStyleSelectableClicksOnThePressAndReleasesOnTheLift) {
    int clicks = 0;
    button->OnClick.Subscribe([&] { ++clicks; });
    // The empty handler matters: having a subscriber to OnHold is what turns the button into the
    // hold style. Without one the same button logs PressDown and PressUp, as in the tap test.
    button->OnHold.Subscribe([] {});
    script.TouchDown(0, {200, 200})
        .Wait(1)
        .TouchMove(0, {600, 500})
        .Wait(1)
        .TouchMove(0, {200, 200})
        .Wait(1)
        .TouchUp(0);
    Step(4);
    EXPECT_EQ(clicks, 1);
    // Held even while off the selectable; released, not pressed up, over it.
    EXPECT_EQ(TakeLog(), (Log{"Button.HoldDown", "Button.HoldDown", "Button.Release"}));
}

// The lift at (600, 500) clears the pressed state but logs neither PressUp nor Release.
TEST_F(SelectableTouchTest, ATouchThatEndsElsewhereDoesNotClick) {
    script.TouchDown(0, {200, 200}).Wait(1).TouchMove(0, {600, 500}).Wait(1).TouchUp(0);
    Step(3);
    EXPECT_EQ(TakeLog(), (Log{"Button.PressDown", "Button.HoldDown"}));
    EXPECT_FALSE(button->IsTouchedDown());
}

// The touch passes onto the button and lifts there, but no press of its own exists to hold or to
// end.
TEST_F(SelectableTouchTest, ATouchThatBeganElsewhereDoesNothing) {
    script.TouchDown(0, {600, 500}).Wait(1).TouchMove(0, {200, 200}).Wait(1).TouchUp(0);
    Step(3);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SelectableTouchTest, AStalePressIsNeverClickedByAnotherTouch) {
    // The press's own end is missed (the selectable stops reading while its flag is off), then a
    // touch that began elsewhere ends over it.
    script.TouchDown(0, {200, 200});
    Step();
    button->SetInteractionEnabled(false);
    script.TouchUp(0);
    Step(2);
    button->SetInteractionEnabled(true);
    // Guards the setup: without a press still pending here, the rest would pass without testing
    // anything.
    ASSERT_TRUE(button->IsTouchedDown());
    script.TouchDown(1, {600, 500}).Wait(1).TouchMove(1, {200, 200}).Wait(1).TouchUp(1);
    Step(3);
    EXPECT_EQ(TakeLog(), (Log{"Button.PressDown"}));
    // The second contact's touch clears the old press, and the log above shows that no PressUp
    // came with it.
    EXPECT_FALSE(button->IsTouchedDown());
}

TEST_F(SelectableTouchTest, WithInteractionOffAHitIsTakenButDoesNothing) {
    script.TouchDown(0, {200, 200});
    Step();
    TakeLog();
    button->SetInteractionEnabled(false);
    engine::Touch ending = engine::Input::GetTouch(0);
    ending.phase = engine::TouchPhase::Ended;
    ending.fingerId = 50;  // another contact: the frame's own touch was handled already
    // The touch hits the button, so it is taken and the pending press is cleared, but no call
    // reaches the button.
    EXPECT_TRUE(button->OnTouch(ending));
    EXPECT_FALSE(button->IsTouchedDown());
    EXPECT_TRUE(TakeLog().empty());
    ending.position = {700, 500};
    // A further contact again, because 50 already has an answer in this frame and the new position
    // would not be tested.
    ending.fingerId = 99;
    EXPECT_FALSE(button->OnTouch(ending));
}

// Hiding happens inside the click handler, that is, in the middle of OnTouch. The click still
// counts, but the answer is false because the selectable is no longer active when the call
// returns.
TEST_F(SelectableTouchTest, ASelectableThatHidesItselfRefusesTheTouch) {
    struct NotReading : RecordingSelectable {
        // Keeps the frame's own reading out, so the direct OnTouch below is the first to handle
        // this touch.
        void ProcessInput() override {}
    };
    auto* s = Make<NotReading>("Hiding", {600, 400}, ui);
    int clicks = 0;
    s->OnClick.Subscribe([&] {
        ++clicks;
        s->GetGameObject().SetActive(false);
    });
    // Makes the click come on the press, so a touch that has just begun is enough to run the
    // hiding handler.
    s->OnHold.Subscribe([] {});
    script.TouchDown(0, {600, 400});
    Step();
    EXPECT_FALSE(s->OnTouch(engine::Input::GetTouch(0)));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectableTouchTest, OneTouchIsHandledOncePerFrame) {
    script.TouchDown(0, {200, 200});
    Step();                                                    // the selectable read it in its late step
    EXPECT_TRUE(button->OnTouch(engine::Input::GetTouch(0)));  // and a second road brings it again
    // The repeated call gave the same answer as the first but did not press again.
    EXPECT_EQ(TakeLog(), (Log{"Button.PressDown"}));
}

// Layer 0 is not in the mask of the fixture's camera, so even a touch on the widget's centre finds
// nothing.
TEST_F(SelectableTouchTest, ALayerNoCameraServesNeverTakesATouch) {
    auto* hidden = Make("Hidden", {600, 100}, 0);
    script.TouchDown(0, {600, 100}).Wait(1).TouchUp(0);
    Step(2);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(hidden->IsTouchedDown());
}

TEST_F(SelectableTouchTest, OnlyTheInterfaceLayersAreHit) {
    // A collider in front on another layer does not hide the button from its own touch test.
    engine::GameObject* wall = runtime.CreateGameObject("Wall");
    wall->GetTransform().SetPosition({200, 200, -10});
    wall->AddComponent<engine::BoxCollider>()->SetSize({300, 300, 1});
    // Brings the wall's new position and size into the physics world before the step tests for
    // hits.
    engine::Physics::SyncTransforms();
    script.TouchDown(0, {200, 200});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"Button.PressDown"}));
}

TEST_F(SelectableTouchTest, ADragInTaggingModeLeavesTheFirstFingerToTheCamera) {
    auto* hub = runtime.CreateGameObject("Hub")->AddComponent<ContextControl>();
    // The flags below are set on this object, so it must be the one that Instance returns.
    ASSERT_EQ(ContextControl::Instance(), hub);
    hub->m_isInTaggingMode = true;
    hub->m_isDragging = true;
    script.TouchDown(0, {200, 200});
    Step();
    EXPECT_TRUE(TakeLog().empty());
    // The first finger is still down and still ignored; the second one presses in the same mode.
    script.TouchDown(1, {210, 200});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"Button.PressDown"}));
}

TEST_F(SelectableTouchTest, AnOccludedSelectableRefusesTouches) {
    engine::GameObject* group = runtime.CreateGameObject("Popup");
    // The group depth is read on enabling, so the object stays inactive until depth and flag are
    // set.
    group->SetActive(false);
    auto* front = group->AddComponent<RecordingSelectable>();
    front->SetVisualGroupDepth(2);
    front->SetInteractionEnabled(true);
    group->SetActive(true);
    script.TouchDown(0, {200, 200});
    Step();
    EXPECT_TRUE(TakeLog().empty());
    // Turning the flag off ends the occlusion while the object itself stays active. A fresh touch
    // is needed, since the first one began while the button was refusing.
    front->SetInteractionEnabled(false);
    script.TouchUp(0).Wait(1).TouchDown(0, {200, 200});
    Step(2);
    EXPECT_EQ(TakeLog(), (Log{"Button.PressDown"}));
}

TEST_F(SelectableTouchTest, InteractionChangesAreReportedOnlyWhenTheyChange) {
    struct Counting : RecordingSelectable {
        int changes = 0;
        void OnInteractionEnabledChange(bool) override { ++changes; }
    };
    auto* s = Make<Counting>("Counting", {500, 500}, ui);
    // Building the selectable may already have reported changes, so the test counts from here.
    const int before = s->changes;
    s->SetInteractionEnabled(true);
    EXPECT_EQ(s->changes, before);
    s->SetInteractionEnabled(false);
    EXPECT_EQ(s->changes, before + 1);
    s->GetGameObject().SetActive(false);
    s->SetInteractionEnabled(true);
    // The flag was turned on, but the object is inactive, and both are required.
    EXPECT_FALSE(s->IsInteractionEnabled());
}

struct HintCase {
    engine::Vector2 direction;
    const char* expected;
};

// Each case builds four neighbours around a centre and passes one direction to GetHint.
class SelectableHintTest : public InterfaceFixture, public ::testing::WithParamInterface<HintCase> {};

TEST_P(SelectableHintTest, DiagonalsPreferUpAndDown) {
    auto* centre = Make("Centre", {400, 300}, ui);
    centre->SetUpHint(Make("Up", {400, 400}, ui));
    centre->SetDownHint(Make("Down", {400, 200}, ui));
    centre->SetRightHint(Make("Right", {500, 300}, ui));
    centre->SetLeftHint(Make("Left", {300, 300}, ui));
    UISelectable* hint = centre->GetHint(GetParam().direction);
    EXPECT_EQ(hint ? hint->GetGameObject().GetName() : std::string("none"), GetParam().expected);
}

// Equal shares of up and right choose Up, while (-1, 0.4) stays Left despite its upward part. A
// zero direction yields no neighbour even though all four are set.
INSTANTIATE_TEST_SUITE_P(Directions, SelectableHintTest,
                         ::testing::Values(HintCase{{0.7f, 0.7f}, "Up"}, HintCase{{0.3f, 0.1f}, "Right"},
                                           HintCase{{0.0f, 0.0f}, "none"}, HintCase{{-0.2f, -0.9f}, "Down"},
                                           HintCase{{-1.0f, 0.4f}, "Left"}));

}  // namespace
}  // namespace interface_test
