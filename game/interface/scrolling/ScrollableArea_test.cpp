/*
 * Exercises a scroll area together with its thumb, its entries and its wheel and stick filter,
 * partly through scripted touches and partly by calling them directly. Build makes the whole list,
 * and each test picks the number of entries: two fit the window, ten leave 440 to scroll. World
 * units are screen pixels, so the touch positions can be worked out from the sizes in Build.
 * Scripted touches take effect only as Step runs frames, so the checks follow a Step or a helper
 * that steps.
 */
#include "game/interface/scrolling/ScrollableArea.h"

#include "game/interface/scrolling/ScrollableAreaScrollWithInput.h"
#include "game/interface/scrolling/ScrollableThumb.h"
#include "game/interface/buttons/StandardButtonScrollableArea.h"
#include "game/interface/buttons/TwoStateButtonScrollableArea.h"
#include "game/interface/layout/VerticalLayout.h"
#include "game/frame/testing/TestFields.h"
#include "game/interface/testing/WidgetTestFixture.h"

namespace interface_test {
namespace {

// A 300 x 200 window centred at (400, 300) with a 300-high track at its right, and `count`
// entries of 280 x 50 with 10 of padding in a vertical layout (60 per entry).
class ScrollableAreaTest : public WidgetFixture {
protected:
    void Build(int count) {
        engine::GameObject* list = runtime.CreateGameObject("List");
        // Inactive until the parts are wired together, so that waking and enabling happen at the
        // end, with the area, the thumb and the entries in place.
        list->SetActive(false);
        list->SetLayer(ui);
        list->GetTransform().SetPosition({400, 300, 0});
        window = list->AddComponent<engine::BoxCollider>();
        window->SetSize({300, 200, 1});
        area = list->AddComponent<ScrollableArea>();
        moving = runtime.CreateGameObject("Moving", nullptr, list);
        moving->GetTransform().SetLocalPosition({0, 0, -1});
        // The contents' origin is where the centre of entry 0 comes: 300 + 75 = 375 in world y.
        // With a height of 50 its top edge then meets the window's top at 400.
        contents = runtime.CreateGameObject("Contents", nullptr, moving);
        // In front of the window (the moving node itself is kept at depth 0).
        contents->GetTransform().SetLocalPosition({0, 75, -1});
        layout = contents->AddComponent<VerticalLayout>();
        layout->SetPadding(10);

        engine::GameObject* track = runtime.CreateGameObject("Track", nullptr, list);
        track->SetLayer(ui);
        // In world space this is (600, 450), the top of the track, which reaches down 300 to y =
        // 150.
        track->GetTransform().SetLocalPosition({200, 150, -1});
        auto* trackSprite = track->AddComponent<engine::SlicedSprite>();
        trackSprite->SetSprite(&collection, "std");
        trackSprite->SetDimensions({16, 300});
        auto* thumbCollider = track->AddComponent<engine::BoxCollider>();
        // Width and height are filled in by SetThumbSize, which keeps the depth it finds; the 1
        // set here is therefore what stays.
        thumbCollider->SetSize({0, 0, 1});
        thumb = track->AddComponent<ScrollableThumb>();
        engine::GameObject* knob = runtime.CreateGameObject("Knob", nullptr, track);
        knobSprite = knob->AddComponent<engine::SlicedSprite>();
        knobSprite->SetSprite(&collection, "thumb");
        // Anchored at its top edge, the knob grows downwards from its transform, which is how the
        // thumb's placing and collider arithmetic treat it.
        knobSprite->SetAnchor(engine::Sprite::UpperCenter);
        knobSprite->SetDimensions({16, 300});
        // The maximum height of 0 is a placeholder: the thumb shares its object with the track's
        // sprite and takes 300 from there.
        thumb->SetUp(knobSprite, thumbCollider, &knob->GetTransform(), area, 0.0f);
        TestFieldsFor(*thumb);

        area->SetUp(&contents->GetTransform(), &moving->GetTransform(), window, thumb);
        area->SetRefreshBoundOnEnable(true);
        area->SetInteractionEnabled(true);
        for (int i = 0; i < count; ++i) {
            auto* entry = MakeButton<TwoStateButtonScrollableArea>(
                "Entry" + std::to_string(i), {0, 0}, {280, 50},
                [this](TwoStateButtonScrollableArea& b, engine::GameObject& o) {
                    b.SetLooks(AddFace(o), AddLabel(o), "std", "hl", "down", "downhl", "off");
                    b.SetScrollArea(area);
                });
            // The layout places the entry, 60 below the one before it, so the position of {0, 0}
            // given above does not last.
            layout->AddChild(entry->GetGameObject());
            entries.push_back(entry);
        }
        list->SetActive(true);
        // Brings the colliders to their final places before the first ray is cast at them.
        engine::Physics::SyncTransforms();
    }
    void TestFieldsFor(ScrollableThumb& t) {
        // The padding of the thumb's collider: as wide as the track, a little taller.
        TestFields fields;
        // SetUp has no argument for the padding, so it is written as a field. A failed ASSERT
        // leaves this helper alone, and Build carries on.
        ASSERT_EQ(fields.Apply(t, {{"m_thumbPadding", {16, 0}}}), "");
    }
    // A drag on the bare window, at its right edge where no entry lies.
    void DragWindow(float fromY, float toY, int steps = 4) {
        // The window spans x from 250 to 550 and the entries from 260 to 540, so x = 546 meets the
        // window and no entry.
        const int32_t finger = NextFinger();
        script.TouchDown(finger, {546, fromY});
        // One move a frame: from 250 to 350 in 4 steps the finger is at 275, 300, 325 and 350.
        for (int i = 1; i <= steps; ++i) script.Wait(1).TouchMove(finger, {546, fromY + (toY - fromY) * i / steps});
        script.Wait(1).TouchUp(finger);
        // Enough frames to play the press, the moves and the release, with some to spare.
        Step(steps + 3);
    }

    // Filled in by Build and null before it; the objects belong to the runtime, not to the
    // fixture.
    engine::BoxCollider* window = nullptr;
    ScrollableArea* area = nullptr;
    engine::GameObject* moving = nullptr;
    engine::GameObject* contents = nullptr;
    VerticalLayout* layout = nullptr;
    ScrollableThumb* thumb = nullptr;
    engine::SlicedSprite* knobSprite = nullptr;
    std::vector<TwoStateButtonScrollableArea*> entries;
};

TEST_F(ScrollableAreaTest, AListThatFitsHasNothingToScrollAndPassesTouchesOn) {
    Build(2);  // 120 high, at most the window less its padding of 40
    EXPECT_EQ(layout->Height(), 120.0f);
    EXPECT_EQ(area->GetScrollLength(), 0.0f);
    EXPECT_EQ(knobSprite->GetDimensions().y, 300.0f) << "a thumb with nothing to scroll fills its track";
    // Handed to the area directly, without the script, at a point on the bare window. A false
    // answer leaves the touch to others.
    engine::Touch touch;
    touch.fingerId = 77;
    touch.position = {546, 300};
    EXPECT_FALSE(area->OnTouch(touch));
    // Asking for the far end of a list with no scroll length leaves it at 0.
    area->SetScrollByT(1.0f);
    EXPECT_EQ(area->GetCurrentScroll(), 0.0f);
}

TEST_F(ScrollableAreaTest, DragsFollowTheFingerAndStopAtBothEndsWithoutCoasting) {
    // Ten entries of 60 make 600, and the window shows 200 less 40 of padding, so 600 - 160 = 440
    // remain.
    Build(10);  // 600 high: 440 to scroll
    EXPECT_EQ(area->GetScrollLength(), 440.0f);
    DragWindow(250, 350);
    EXPECT_NEAR(area->GetCurrentScroll(), 100.0f, 1e-3);
    // The moving node's local y is the scroll itself: the finger went up 100 and the list went up
    // with it.
    EXPECT_NEAR(moving->GetTransform().GetLocalPosition().y, 100.0f, 1e-3);
    Step(10);
    EXPECT_NEAR(area->GetCurrentScroll(), 100.0f, 1e-3) << "no momentum";
    // Each drag is worth 180. From 100 the first reaches 280, the second would reach 460 and stops
    // at 440, and the third changes nothing.
    DragWindow(210, 390, 1);
    DragWindow(210, 390, 1);
    DragWindow(210, 390, 1);
    EXPECT_EQ(area->GetCurrentScroll(), 440.0f);
    // The way back runs 440, 260, 80 and then 0, where the last drag is cut short.
    DragWindow(390, 210, 1);
    DragWindow(390, 210, 1);
    DragWindow(390, 210, 1);
    EXPECT_EQ(area->GetCurrentScroll(), 0.0f);
}

// A finger that went down outside the window and slides onto it does not scroll the list, before
// or after a real drag, nor does one let go of off the window and then slid in again.
TEST_F(ScrollableAreaTest, OnlyAPressThatBeganOnTheWindowDragsIt) {
    Build(10);
    // The second move, from 300 to 350 over the window, would scroll by 50 if the touch counted as
    // a drag.
    auto slideIn = [this](engine::Vector2 from) {
        const int32_t finger = NextFinger();
        script.TouchDown(finger, from);
        script.Wait(1).TouchMove(finger, {546, 300});
        script.Wait(1).TouchMove(finger, {546, 350});
        script.Wait(1).TouchUp(finger);
        Step(5);
    };
    // x = 700 lies right of both the window, which ends at 550, and the track around 600.
    slideIn({700, 300});
    EXPECT_EQ(area->GetCurrentScroll(), 0.0f);
    DragWindow(250, 300);
    EXPECT_NEAR(area->GetCurrentScroll(), 50.0f, 1e-3);
    slideIn({700, 100});
    EXPECT_NEAR(area->GetCurrentScroll(), 50.0f, 1e-3);

    // The release happens where no ray meets the window, so the press has to end without one. A
    // press left standing would let the next finger to slide in drag the list.
    const int32_t finger = NextFinger();  // down on the window, let go of outside it
    script.TouchDown(finger, {546, 300});
    script.Wait(1).TouchMove(finger, {700, 300});
    script.Wait(1).TouchUp(finger);
    Step(4);
    slideIn({700, 300});
    EXPECT_NEAR(area->GetCurrentScroll(), 50.0f, 1e-3);
}

TEST_F(ScrollableAreaTest, WithItsInteractionOffNothingScrollsAndEnablingReturnsToTheTop) {
    Build(10);
    area->SetScrollByExact(200);
    area->SetInteractionEnabled(false);
    EXPECT_FALSE(window->IsEnabled());
    EXPECT_FALSE(thumb->GetGameObject().GetActiveSelf());
    // Ignored while interaction is off, so the scroll stays at the 200 set before.
    area->SetScrollByExact(50);
    EXPECT_EQ(area->GetCurrentScroll(), 200.0f);
    area->SetInteractionEnabled(true);
    // Activating the object again runs its enabling, and the check that follows expects the list
    // back at the top.
    area->GetGameObject().SetActive(false);
    area->GetGameObject().SetActive(true);
    EXPECT_EQ(area->GetCurrentScroll(), 0.0f);
}

TEST_F(ScrollableAreaTest, TheThumbShowsTheWindowsShareOfTheListButNeverBelowItsMinimum) {
    Build(2);
    // The thumb is sized directly from here on, so the two entries play no part in the numbers. A
    // scroll length of 0 gives the full 300 of the track.
    thumb->SetThumbSize(0, 100);
    EXPECT_EQ(thumb->GetCurrentHeight(), 300.0f);
    thumb->SetThumbSize(900, 100);  // 30 computed
    EXPECT_EQ(thumb->GetCurrentHeight(), 50.0f);
    // 100 / (200 + 100) of the track's 300 is 100, above the minimum of 50 and so kept.
    thumb->SetThumbSize(200, 100);
    EXPECT_EQ(thumb->GetCurrentHeight(), 100.0f);
    EXPECT_EQ(knobSprite->GetDimensions(), engine::Vector2(16, 100));
    // At the far end the knob has moved down by its whole travel, 300 - 100 = 200, and local y
    // falls as it goes down.
    thumb->SetThumbPosition(1.0f);
    EXPECT_EQ(thumb->GetTransform().GetChild(0)->GetLocalPosition().y, -200.0f);
}

TEST_F(ScrollableAreaTest, DraggingTheThumbHalfItsTravelScrollsHalfTheList) {
    Build(10);
    // Read from the thumb, not written as a number, so the test holds whatever share of the track
    // the area gives it.
    const float knob = thumb->GetCurrentHeight();
    ASSERT_GT(knob, 0.0f);
    const float travel = 300.0f - knob;
    // The track's collider covers it all, top at y = 450.
    const int32_t finger = NextFinger();
    // Two moves of a quarter of the travel each add 1/4 + 1/4 = 1/2 to the scroll, and half of 440
    // is the 220 expected below.
    script.TouchDown(finger, {600, 440})
        .Wait(1)
        .TouchMove(finger, {600, 440 - travel / 4})
        .Wait(1)
        .TouchMove(finger, {600, 440 - travel / 2})
        .Wait(1)
        .TouchUp(finger);
    Step(5);
    EXPECT_NEAR(area->GetCurrentScroll(), 220.0f, 0.5f);
    EXPECT_FALSE(thumb->IsDown());
}

TEST_F(ScrollableAreaTest, EntriesClickOnceAndHandTheirDragsToTheList) {
    Build(10);
    int clicks = 0;
    entries[0]->OnClick.Subscribe([&] { ++clicks; });
    // The centre of entry 0, in its place at the top of the unscrolled list.
    Tap({400, 375});
    EXPECT_EQ(clicks, 1) << "the prioritiser and the entry's own reading share one handling";
    // Dragged down from the entry under the finger, the list follows while the finger stays inside
    // the window (where ray casts meet something to measure by).
    area->SetScrollByExact(200);
    // Scrolled by 200, entry 4 has its centre at 375 - 4 * 60 + 200 = 335, right under the finger.
    // Two moves of 25 downwards then take the scroll from 200 to 150.
    const int32_t finger = NextFinger();
    script.TouchDown(finger, {400, 335}).Wait(1).TouchMove(finger, {400, 310}).Wait(1).TouchMove(finger, {400, 285});
    Step(3);
    EXPECT_NEAR(area->GetCurrentScroll(), 150.0f, 1e-3);
    EXPECT_TRUE(entries[4]->IsDown());
    // A cancelled touch lets the entry go without a click.
    script.TouchCancel(finger);
    Step(2);
    EXPECT_FALSE(entries[4]->IsDown());
    EXPECT_EQ(clicks, 1);
    // The area was pressed through its entry, so the cancelled touch has to free both.
    EXPECT_FALSE(area->IsDown());
}

TEST_F(ScrollableAreaTest, TheWheelScrollsOnlyOverTheWindowAndTheRightStickOnlyVertically) {
    Build(10);
    auto* input = runtime.CreateGameObject("ScrollInput")->AddComponent<ScrollableAreaScrollWithInput>();
    input->SetUp(area, 300, 600);
    Step();
    // Read after the step, so it is the same frame time the filter uses: no frame passes between
    // the direct calls below.
    const float dt = static_cast<float>(engine::Time::UnscaledDeltaTime());
    UIInteractionStack::MouseStatusEvent wheel;
    wheel.m_mouseWheelDelta = 1;
    // Right of the window's edge at 550; the event is passed on and the list stays put.
    wheel.m_screenPosition = {700, 300};
    EXPECT_EQ(input->SendMouseEvent(wheel), UIInteractionStack::EventResponse::PassEventThrough);
    EXPECT_EQ(area->GetCurrentScroll(), 0.0f);
    wheel.m_screenPosition = {400, 300};
    EXPECT_EQ(input->SendMouseEvent(wheel), UIInteractionStack::EventResponse::PassEventThrough);
    EXPECT_NEAR(area->GetCurrentScroll(), 300 * dt, 1e-3);

    UIInteractionStack::AxisInputEvent stick;
    stick.m_axis = UIInteractionStack::StandardAxis::RightStick;
    // A purely sideways push has a y of 0, so the filter neither scrolls nor blocks it.
    stick.m_axisValue = {1, 0};
    EXPECT_EQ(input->SendAxisEvent(stick), UIInteractionStack::EventResponse::PassEventThrough);
    stick.m_axisValue = {0, 1};
    EXPECT_EQ(input->SendAxisEvent(stick), UIInteractionStack::EventResponse::BlockEventPass);
    // The wheel's 300 * dt is still there and the stick adds 600 * dt.
    EXPECT_NEAR(area->GetCurrentScroll(), 900 * dt, 1e-3);
    stick.m_axis = UIInteractionStack::StandardAxis::LeftStick;
    EXPECT_EQ(input->SendAxisEvent(stick), UIInteractionStack::EventResponse::PassEventThrough);

    // A wheel-only filter (no stick speed) hands the stick on untouched, and still hears the wheel.
    input->SetUp(area, 300, 0);
    const float before = area->GetCurrentScroll();
    stick.m_axis = UIInteractionStack::StandardAxis::RightStick;
    EXPECT_EQ(input->SendAxisEvent(stick), UIInteractionStack::EventResponse::PassEventThrough);
    EXPECT_EQ(area->GetCurrentScroll(), before);
    EXPECT_EQ(input->SendMouseEvent(wheel), UIInteractionStack::EventResponse::PassEventThrough);
    EXPECT_NEAR(area->GetCurrentScroll(), before + 300 * dt, 1e-3);
}

TEST_F(ScrollableAreaTest, AStandardEntryCountsOnlyWhereItShowsInsideTheWindow) {
    Build(2);
    // Stands at y = 600, well above the window's top at 400 and outside the layout, so what counts
    // as inside is decided by the point of the press and not by where the entry is.
    auto* entry = MakeButton<StandardButtonScrollableArea>(
        "Outside", {400, 600}, {280, 50}, [this](StandardButtonScrollableArea& b, engine::GameObject& o) {
            b.SetLooks(AddFace(o), AddLabel(o), "std", "down", "off");
            b.SetScrollArea(area);
        });
    engine::SlicedSprite* face = nullptr;
    // The face sits on a child of the entry; the search ends at the first child that has a sliced
    // sprite.
    for (size_t i = 0; i < entry->GetGameObject().GetChildCount() && !face; ++i)
        face = entry->GetGameObject().GetChild(i)->GetComponent<engine::SlicedSprite>();
    ASSERT_NE(face, nullptr);
    int clicks = 0;
    entry->OnClick.Subscribe([&] { ++clicks; });
    const UISelectable::InteractionData outside(engine::Vector3(400, 600, 0));
    const UISelectable::InteractionData inside(engine::Vector3(400, 300, 0));
    // A press outside the window changes neither the entry's look nor the area's pressed state.
    entry->PressDown(outside);
    EXPECT_EQ(face->GetSpriteName(), "std");
    EXPECT_FALSE(area->IsDown());
    entry->PressDown(inside);
    EXPECT_EQ(face->GetSpriteName(), "down");
    EXPECT_TRUE(area->IsDown());
    // Letting go outside ends the press on both the entry and the area but gives no click.
    entry->PressUp(outside);
    EXPECT_EQ(face->GetSpriteName(), "std");
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(area->IsDown());
}

}  // namespace
}  // namespace interface_test
