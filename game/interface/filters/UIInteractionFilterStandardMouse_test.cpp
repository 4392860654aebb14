/*
 * Sends hand-made mouse events through the stack and compares the full log of calls, so both the
 * calls and their order are pinned. Two selectables, A and B, stand apart on one camera, with the
 * filter under test above a recording filter at priority -1. That lower filter shows the blocking:
 * it logs Below.Mouse when an event reaches it and Below.Blank when a filter above kept the event.
 * Within one event the hover calls come first, then the press calls, then the lower filter.
 */
#include "game/interface/filters/UIInteractionFilterStandardMouse.h"

#include "game/interface/testing/InterfaceTestFixture.h"
#include "game/interface/filters/UIInteractionFilterMaskAll.h"
#include "game/interface/filters/UIInteractionFilterTotalBlock.h"

namespace interface_test {
namespace {

using MouseButtonType = UIInteractionStack::MouseButtonType;

// Selectables that never read touches themselves, so only the filter drives them.
class PointerOnly : public RecordingSelectable {
public:
    void ProcessInput() override {}
};

class StandardMouseTest : public InterfaceFixture {
protected:
    void SetUp() override {
        MakeCamera("Camera", engine::LayerMask::FromLayer(ui));
        a = Make<PointerOnly>("A", {200, 200}, ui);
        b = Make<PointerOnly>("B", {600, 200}, ui);
        mask = runtime.CreateGameObject("Mask")->AddComponent<UIInteractionFilterMaskAll>();
        filter = MakeFilter<UIInteractionFilterStandardMouse>("Pointer");
        filter->SetFilterMask(mask);
        stack->AddUIInteractionFilterMouse(*filter);
        below = MakeFilter("Below", -1);
        stack->AddUIInteractionFilterMouse(*below);
        TakeLog();
    }
    UIInteractionStack::EventResponse Pointer(engine::Vector2 at, MouseButtonType left,
                                              MouseButtonType right = MouseButtonType::NotPressed,
                                              bool alternate = false) {
        UIInteractionStack::MouseStatusEvent e;
        e.m_screenPosition = at;
        e.m_leftMouseButton = left;
        e.m_rightMouseButton = right;
        e.m_isAlternateScheme = alternate;
        stack->SendMouseEvent(e);
        return filter->SendMouseEvent(e);  // the answer, for the blocking tests
    }
    PointerOnly* a = nullptr;
    PointerOnly* b = nullptr;
    UIInteractionFilterMaskAll* mask = nullptr;
    UIInteractionFilterStandardMouse* filter = nullptr;
    RecordingFilter* below = nullptr;
};

TEST_F(StandardMouseTest, PressOnAMoveOffAndReleaseOverB) {
    UIInteractionStack::MouseStatusEvent e;
    auto send = [&](engine::Vector2 at, MouseButtonType left) {
        e.m_screenPosition = at;
        e.m_leftMouseButton = left;
        stack->SendMouseEvent(e);
    };
    send({200, 200}, MouseButtonType::NotPressed);
    send({200, 200}, MouseButtonType::PressedDownThisFrame);
    send({210, 200}, MouseButtonType::Held);
    // B is under the pointer but hears nothing, because the press still belongs to A, which gets
    // OffDrag.
    send({600, 200}, MouseButtonType::Held);
    // Released away from A, so A gets Release and not PressUp, and B is hovered only by the next
    // event, once the button is up.
    send({600, 200}, MouseButtonType::ReleasedThisFrame);
    send({600, 200}, MouseButtonType::NotPressed);
    EXPECT_EQ(TakeLog(), (Log{"A.HoverOver", "Below.Mouse", "A.Hovering", "A.PressDown", "Below.Mouse", "A.HoverOff",
                              "A.Drag", "Below.Mouse", "A.OffDrag", "Below.Mouse", "A.Release", "Below.Mouse",
                              "B.HoverOver", "Below.Mouse"}));
}

TEST_F(StandardMouseTest, ATouchStandsInForThePointer) {
    script.TouchDown(0, {600, 200});
    Step();
    UIInteractionStack::MouseStatusEvent e;  // the pointer itself is elsewhere and up
    e.m_screenPosition = {10, 10};
    // The event goes in at (10, 10) with the button up; the filter overwrites both, which is why
    // the event itself is checked afterwards.
    stack->SendMouseEvent(e);
    EXPECT_EQ(e.m_screenPosition, engine::Vector2(600, 200));
    EXPECT_EQ(e.m_leftMouseButton, MouseButtonType::PressedDownThisFrame);
    script.TouchUp(0);
    Step();
    UIInteractionStack::MouseStatusEvent end;
    // This event is left at its defaults. The ended touch still supplies B's position, without
    // which the release would miss B and log Release in place of PressUp.
    stack->SendMouseEvent(end);
    // (The stack's own per-frame touch event reaches the filter below too.)
    EXPECT_EQ(TakeLog(), (Log{"Below.Touch", "B.HoverOver", "B.PressDown", "Below.Mouse", "Below.Touch", "B.HoverOff",
                              "B.PressUp", "Below.Mouse"}));
}

TEST_F(StandardMouseTest, UnderTheFlippedAlternateSchemeATouchPressesNothing) {
    filter->SetFlipMouseOnAlt(true);
    script.TouchDown(0, {200, 200});
    Step();
    UIInteractionStack::MouseStatusEvent e;
    e.m_isAlternateScheme = true;
    // The touch sets the left button while the flipped scheme reads the right one, which is up: A
    // is hovered and not pressed.
    stack->SendMouseEvent(e);
    EXPECT_EQ(TakeLog(), (Log{"Below.Touch", "A.HoverOver", "Below.Mouse"}));
    // The right button acts instead.
    e.m_rightMouseButton = MouseButtonType::PressedDownThisFrame;
    stack->SendMouseEvent(e);
    EXPECT_EQ(TakeLog(), (Log{"A.Hovering", "A.PressDown", "Below.Mouse"}));
}

TEST_F(StandardMouseTest, BlockingOnlyWhilePointingAtASelectable) {
    filter->SetBlocking(false, true);
    UIInteractionStack::MouseStatusEvent over, away;
    over.m_screenPosition = {200, 200};
    away.m_screenPosition = {400, 500};
    stack->SendMouseEvent(over);
    stack->SendMouseEvent(away);
    // Leaving A costs it its hover in the same event that passes through, as no target is left to
    // block for.
    EXPECT_EQ(TakeLog(), (Log{"A.HoverOver", "Below.Blank", "A.HoverOff", "Below.Mouse"}));
    filter->SetBlocking(true, false);
    // Blocks with nothing under the pointer; A lost its hover before, so only the blank is logged.
    stack->SendMouseEvent(away);
    EXPECT_EQ(TakeLog(), (Log{"Below.Blank"}));
}

TEST_F(StandardMouseTest, AFilterAboveTakingOverEndsThePressAndTheHover) {
    UIInteractionStack::MouseStatusEvent e;
    e.m_screenPosition = {200, 200};
    e.m_leftMouseButton = MouseButtonType::PressedDownThisFrame;
    stack->SendMouseEvent(e);
    TakeLog();
    auto* block = MakeFilter<UIInteractionFilterTotalBlock>("Block", 10);
    stack->AddUIInteractionFilterMouse(*block);
    // Held over A would be a Drag, but the blocked event reaches the filter as a blank, which ends
    // the press first and then the hover.
    e.m_leftMouseButton = MouseButtonType::Held;
    stack->SendMouseEvent(e);
    EXPECT_EQ(TakeLog(), (Log{"A.Release", "A.HoverOff", "Below.Blank"}));
    EXPECT_EQ(filter->GetDownSelectable(), nullptr);
    EXPECT_EQ(filter->GetHoveredSelectable(), nullptr);
}

TEST_F(StandardMouseTest, NothingUnderThePointerCallsNothing) {
    UIInteractionStack::MouseStatusEvent e;
    e.m_screenPosition = {400, 500};
    // The press over empty space records no held item, so the Held and Released events after it
    // have nothing to act on.
    for (MouseButtonType t :
         {MouseButtonType::PressedDownThisFrame, MouseButtonType::Held, MouseButtonType::ReleasedThisFrame}) {
        e.m_leftMouseButton = t;
        stack->SendMouseEvent(e);
    }
    EXPECT_EQ(TakeLog(), (Log{"Below.Mouse", "Below.Mouse", "Below.Mouse"}));
}

}  // namespace
}  // namespace interface_test
