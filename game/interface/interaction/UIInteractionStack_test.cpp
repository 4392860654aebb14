/*
 * Drives the interaction stack with filters that write each call they get into a shared log, then
 * compares that log with the expected order of calls. A typical test makes filters, puts them on a
 * stack, empties the log with TakeLog so that the Enter calls of the setup don't count, sends one
 * event and reads the log again. Later tests cover the cursor, the camera lookup, touches that
 * come from scripted input over several frames, and the syncing of colliders with moved objects.
 */
#include "game/interface/interaction/UIInteractionStack.h"

#include "engine/core/Time.h"
#include "game/interface/testing/InterfaceTestFixture.h"
#include "game/interface/filters/UIInteractionFilterTotalBlock.h"

namespace interface_test {
namespace {

using EventResponse = UIInteractionStack::EventResponse;
using EntryType = UIInteractionStack::StackEntryType;
using TouchEventType = UIInteractionStack::TouchStatusEvent::TouchEventType;

// Adds one-line senders for default events. Each makes a fresh record per call, because filters
// receive it by reference and may change it; a shared record would carry one walk's changes into
// the next.
class StackTest : public InterfaceFixture {
protected:
    void Mouse() {
        UIInteractionStack::MouseStatusEvent e;
        stack->SendMouseEvent(e);
    }
    void Button() {
        UIInteractionStack::ButtonInputEvent e;
        stack->SendButtonEvent(e);
    }
    void Axis() {
        UIInteractionStack::AxisInputEvent e;
        stack->SendAxisEvent(e);
    }
    void TouchEvent() {
        UIInteractionStack::TouchStatusEvent e;
        stack->SendTouchEvent(e);
    }
};

// Read from the top, the order is System, High (10), Second (5), First (5), Low (-1). Second was
// added after First at the same layer and so lies above it. System has layer 0 but still beats
// High, because the cross-scene list sits above the whole scene list. The touch log is the exact
// reverse of the mouse log.
TEST_F(StackTest, SortLayersOrderTheStackAndCrossSceneFiltersSitOnTop) {
    auto* first = MakeFilter("First", 5);
    auto* second = MakeFilter("Second", 5);
    auto* high = MakeFilter("High", 10);
    auto* system = MakeFilter("System", 0, EntryType::CrossSceneLevel);
    auto* low = MakeFilter("Low", -1);
    for (auto* f : {first, second, high, system, low}) stack->AddUIInteractionFilterMouse(*f);
    TakeLog();

    Mouse();
    EXPECT_EQ(TakeLog(), (Log{"System.Mouse", "High.Mouse", "Second.Mouse", "First.Mouse", "Low.Mouse"}));
    TouchEvent();
    EXPECT_EQ(TakeLog(), (Log{"Low.Touch", "First.Touch", "Second.Touch", "High.Touch", "System.Touch"}));
}

// Consuming a mouse event does not end the walk: Bottom is still called, but with a blank, so it
// can tell that the mouse is no longer its own.
TEST_F(StackTest, AConsumingFilterLeavesBlanksBelowIt) {
    auto* bottom = MakeFilter("Bottom");
    auto* middle = MakeFilter("Middle");
    auto* top = MakeFilter("Top");
    for (auto* f : {bottom, middle, top}) stack->AddUIInteractionFilterMouse(*f);
    middle->mouseAnswer = EventResponse::BlockEventPass;
    TakeLog();
    Mouse();
    EXPECT_EQ(TakeLog(), (Log{"Top.Mouse", "Middle.Mouse", "Bottom.Blank"}));
}

// The block writes no log lines, so the log shows just what gets past it. The mouse arrives as a
// blank, the highlight as blocked and the touch unchanged, while button and axis leave no line at
// all.
TEST_F(StackTest, TotalBlockShutsOutEverythingBelowButTouches) {
    auto* below = MakeFilter("Below");
    auto* block = MakeFilter<UIInteractionFilterTotalBlock>("Block", 10);
    stack->AddUIInteractionFilterMouse(*below);
    stack->AddUIInteractionFilterMouse(*block);
    TakeLog();
    Mouse();
    Button();
    Axis();
    stack->SendControllerHighlightStart();
    TouchEvent();
    EXPECT_EQ(TakeLog(), (Log{"Below.Blank", "Below.HighlightBlock", "Below.Touch"}));
    // Below asks for a hidden cursor, yet the cursor stays visible, because the block above it
    // settles the question first.
    below->visibility = UIInteractionStack::MouseVisibility::HiddenAndBlock;
    EXPECT_TRUE(stack->IsMouseVisible());
}

// Added has layer -5 and lands at the bottom, below the filter being called, and still the walk
// starts again from the top. Top is therefore called twice, first with the real event and then
// with a blank, and Bottom never sees the real one.
TEST_F(StackTest, AFilterAddedDuringAMouseEventTurnsTheRestIntoBlanks) {
    auto* bottom = MakeFilter("Bottom");
    auto* top = MakeFilter("Top");
    auto* added = MakeFilter("Added", -5);
    stack->AddUIInteractionFilterMouse(*bottom);
    stack->AddUIInteractionFilterMouse(*top);
    top->onMouse = [&] { stack->AddUIInteractionFilterMouse(*added); };
    TakeLog();
    Mouse();
    EXPECT_EQ(TakeLog(), (Log{"Top.Mouse", "Added.Enter", "Top.Blank", "Bottom.Blank", "Added.Blank"}));
}

// Both handlers make the same change, so the two logs differ only by the kind of walk: after the
// button Bottom hears nothing, after the axis it is still called.
TEST_F(StackTest, TheButtonWalkStopsOnAChangeAndTheAxisWalkGoesOn) {
    auto* bottom = MakeFilter("Bottom");
    auto* top = MakeFilter("Top", 1);
    auto* extra = MakeFilter("Extra", 2);
    stack->AddUIInteractionFilterMouse(*bottom);
    stack->AddUIInteractionFilterMouse(*top);
    // Extra was never added, but removing it still sends it Leave and still counts as a change of
    // the stack, which is enough to stop the button walk.
    top->onButton = [&] { stack->RemoveUIInteractionFilterMouse(*extra); };
    top->onAxis = [&] { stack->RemoveUIInteractionFilterMouse(*extra); };
    TakeLog();
    Button();
    EXPECT_EQ(TakeLog(), (Log{"Top.Button", "Extra.Leave"}));
    Axis();
    EXPECT_EQ(TakeLog(), (Log{"Top.Axis", "Extra.Leave", "Bottom.Axis"}));
}

// Either blocking answer ends these walks, and Bottom is not called at all; unlike the mouse walk,
// they send no blanks to the filters below.
TEST_F(StackTest, ButtonAndAxisWalksStopAtTheFirstAnswer) {
    auto* bottom = MakeFilter("Bottom");
    auto* top = MakeFilter("Top", 1);
    stack->AddUIInteractionFilterMouse(*bottom);
    stack->AddUIInteractionFilterMouse(*top);
    top->buttonAnswer = EventResponse::BlockEventFinishFrame;
    top->axisAnswer = EventResponse::BlockEventPass;
    TakeLog();
    Button();
    Axis();
    EXPECT_EQ(TakeLog(), (Log{"Top.Button", "Top.Axis"}));
}

// A is the lowest and is asked first. Its BlockEventPass does not hold the touch back from B,
// whereas B's BlockEventFinishFrame keeps it from C.
TEST_F(StackTest, TouchesGoBottomUpAndOnlyFinishFrameStopsThem) {
    auto* a = MakeFilter("A");
    auto* b = MakeFilter("B", 1);
    auto* c = MakeFilter("C", 2);
    for (auto* f : {a, b, c}) stack->AddUIInteractionFilterMouse(*f);
    a->touchAnswer = EventResponse::BlockEventPass;
    b->touchAnswer = EventResponse::BlockEventFinishFrame;
    stack->SetPaused(true);  // touches are not paused
    TakeLog();
    TouchEvent();
    EXPECT_EQ(TakeLog(), (Log{"A.Touch", "B.Touch"}));
    // While paused, mouse and button events are dropped whole: the filters don't even get blanks.
    Mouse();
    Button();
    EXPECT_TRUE(TakeLog().empty());
}

// Each filter is told whether one above it has already claimed the highlight. Top declines, so
// Owner is still told it may have it; Owner claims it, so Bottom is told it is blocked.
TEST_F(StackTest, TheHighestFilterThatAnswersOwnsTheHighlight) {
    auto* bottom = MakeFilter("Bottom");
    auto* owner = MakeFilter("Owner", 1);
    auto* top = MakeFilter("Top", 2);
    for (auto* f : {bottom, owner, top}) stack->AddUIInteractionFilterController(*f);
    // Highlight events go to the current stack, so the controller stack has to be made current
    // before the filters on it can hear them.
    stack->ChangeStack(false);
    owner->highlightAnswer = EventResponse::BlockEventPass;
    TakeLog();
    stack->SendControllerHighlightStart();
    EXPECT_EQ(TakeLog(), (Log{"Top.HighlightPass", "Owner.HighlightPass", "Bottom.HighlightBlock"}));
}

// Both is on the two stacks, so a switch changes nothing for it and it gets neither Leave nor
// Enter. Filters hear Enter when added to the current stack, or when the stack they are on becomes
// current.
TEST_F(StackTest, SwitchingStacksTellsOnlyTheFiltersThatMove) {
    auto* mouseOnly = MakeFilter("MouseOnly");
    auto* both = MakeFilter("Both");
    auto* padOnly = MakeFilter("PadOnly");
    stack->AddUIInteractionFilterMouse(*mouseOnly);
    stack->AddUIInteractionFilterMouse(*both);
    stack->AddUIInteractionFilterController(*both);
    stack->AddUIInteractionFilterController(*padOnly);  // not current: told nothing yet
    EXPECT_EQ(TakeLog(), (Log{"MouseOnly.Enter", "Both.Enter"}));
    // The mouse stack is current from the start, so choosing it again must not repeat the Enter
    // calls.
    stack->ChangeStack(true);
    EXPECT_TRUE(TakeLog().empty());
    stack->ChangeStack(false);
    EXPECT_TRUE(stack->IsControllerStack());
    EXPECT_EQ(TakeLog(), (Log{"MouseOnly.Leave", "PadOnly.Enter"}));
    stack->RemoveUIInteractionFilterMouse(*mouseOnly);       // not current
    stack->RemoveUIInteractionFilterController(*mouseOnly);  // current, never added: still told
    EXPECT_EQ(TakeLog(), (Log{"MouseOnly.Leave"}));
}

// A filter that leaves the stack while it is told of the switch must not make the next one miss
// its call, and one removed before its turn is not told it entered.
TEST_F(StackTest, SwitchingStacksTellsEveryFilterThoughHandlersChangeTheStack) {
    auto* first = MakeFilter("First");
    auto* second = MakeFilter("Second");
    auto* third = MakeFilter("Third");
    auto* fourth = MakeFilter("Fourth");
    // The controller stack is not current yet, so these filters get their Enter from the switch
    // below, one after another from the bottom up.
    for (auto* f : {first, second, third, fourth}) stack->AddUIInteractionFilterController(*f);
    // Second takes itself and Fourth (not yet told) off the stack.
    second->onEnter = [&] {
        stack->RemoveUIInteractionFilterController(*second);
        stack->RemoveUIInteractionFilterController(*fourth);
    };
    TakeLog();
    stack->ChangeStack(false);
    // The two Leave lines come from inside Second's Enter handler. Third moves down a place when
    // Second goes, and must still be told. Fourth gets Leave but no Enter, since it was off the
    // stack before its turn.
    EXPECT_EQ(TakeLog(), (Log{"First.Enter", "Second.Enter", "Second.Leave", "Fourth.Leave", "Third.Enter"}));
}

TEST_F(StackTest, FiltersThatAreGoneAreDroppedOrSkipped) {
    auto* keep = MakeFilter("Keep");
    auto* gone = MakeFilter("Gone", 1);
    stack->AddUIInteractionFilterMouse(*keep);
    stack->AddUIInteractionFilterMouse(*gone);
    runtime.DestroyImmediate(&gone->GetGameObject());
    // Destroying the object does not take its entry off the stack. The count has to be read before
    // an event is sent, because a walk may drop the dead entry; after the mouse walk below, one
    // entry is left.
    EXPECT_EQ(stack->GetMouseStack().GetNumEntries(), 2);
    TakeLog();
    TouchEvent();
    EXPECT_EQ(TakeLog(), (Log{"Keep.Touch"}));
    Mouse();
    EXPECT_EQ(TakeLog(), (Log{"Keep.Mouse"}));
    EXPECT_EQ(stack->GetMouseStack().GetNumEntries(), 1);
}

// An empty stack leaves the cursor visible. Neutral is on top but keeps the fixture's default and
// is passed over, so Visible decides; once Visible is removed, the question falls through to
// Hidden.
TEST_F(StackTest, CursorVisibilityComesFromTheHighestFilterWithAnOpinion) {
    EXPECT_TRUE(stack->IsMouseVisible());
    auto* hidden = MakeFilter("Hidden");
    auto* visible = MakeFilter("Visible", 1);
    auto* neutral = MakeFilter("Neutral", 2);
    for (auto* f : {hidden, visible, neutral}) stack->AddUIInteractionFilterMouse(*f);
    hidden->visibility = UIInteractionStack::MouseVisibility::HiddenAndBlock;
    visible->visibility = UIInteractionStack::MouseVisibility::VisibleAndBlock;
    EXPECT_TRUE(stack->IsMouseVisible());
    stack->RemoveUIInteractionFilterMouse(*visible);
    EXPECT_FALSE(stack->IsMouseVisible());
}

// Both cameras cover the ui layer, and the one registered first wins. A layer that no camera
// covers gives nullptr.
TEST_F(StackTest, CamerasAreFoundByLayerInRegistrationOrder) {
    UIInteractionCamera* first = MakeCamera("First", engine::LayerMask::FromLayer(ui));
    UIInteractionCamera* second =
        MakeCamera("Second", engine::LayerMask::FromLayer(ui) | engine::LayerMask::FromLayer(popUp));
    EXPECT_EQ(stack->GetCameraFor(ui), first);
    EXPECT_EQ(stack->GetCameraFor(popUp), second);
    EXPECT_EQ(stack->GetCameraFor(systemUi), nullptr);
    // Disabling a camera takes it out of the registry, so the lookup moves on to Second and one
    // camera remains.
    first->SetEnabled(false);
    EXPECT_EQ(stack->GetCameraFor(ui), second);
    EXPECT_EQ(stack->GetAllCameras().size(), 1u);
}

// No event is sent by hand: the stack has to make them from the scripted input while frames are
// stepped. The moving and the resting finger both count as Held, and five steps give four events,
// so a step without a touch adds nothing.
TEST_F(StackTest, TheFramesTouchIsPressedHeldThenReleased) {
    auto* filter = MakeFilter("Filter");
    stack->AddUIInteractionFilterMouse(*filter);
    script.TouchDown(0, {10, 10}).Wait(1).TouchMove(0, {20, 10}).Wait(1).Wait(1).TouchUp(0);
    Step(5);
    EXPECT_EQ(filter->touches, (std::vector<TouchEventType>{TouchEventType::PressDown, TouchEventType::Held,
                                                            TouchEventType::Held, TouchEventType::Release}));
}

TEST_F(StackTest, TheStackKeepsCollidersWhereTheyAreDrawn) {
    MakeCamera("Camera", engine::LayerMask::FromLayer(ui));
    auto* s = Make("Item", {100, 100}, ui);
    engine::Time::SetFixedDeltaTime(100.0);  // no fixed step syncs the world in this test
    Step();                                  // the sync routine starts
    // The drawn object moves, but the collider follows only with the sync in the next step.
    // Without it, the ray at (500, 100) would find nothing, as the collider would still be at
    // (100, 100).
    s->GetTransform().SetPosition({500, 100, 0});
    Step();
    engine::RaycastHit hit;
    ASSERT_TRUE(stack->GetCameraFor(ui)->Raycast({500, 100}, engine::LayerMask::kEverything, hit));
    EXPECT_EQ(&hit.GetCollider()->GetGameObject(), &s->GetGameObject());
}

// The frame of the release already counts as not down.
TEST(UIEnumExtensions, DownMeansPressedOrHeld) {
    using T = UIInteractionStack::MouseButtonType;
    EXPECT_TRUE(UIEnumExtensions::IsDown(T::PressedDownThisFrame));
    EXPECT_TRUE(UIEnumExtensions::IsDown(T::Held));
    EXPECT_FALSE(UIEnumExtensions::IsDown(T::ReleasedThisFrame));
    EXPECT_FALSE(UIEnumExtensions::IsDown(T::NotPressed));
}

}  // namespace
}  // namespace interface_test
