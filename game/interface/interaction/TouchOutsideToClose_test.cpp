/*
 * Plays scripted touches through the runtime and counts the clicks that reach the close button.
 * The expected areas are x 100 to 300, y 100 to 200 for the rectangle and x 500 to 700, y 350 to
 * 450 for the sprite. A second test calls SetUp again to take the areas away, and then the button.
 */
#include "game/interface/interaction/TouchOutsideToClose.h"

#include "game/interface/buttons/StandardButton.h"
#include "game/interface/testing/WidgetTestFixture.h"

namespace interface_test {
namespace {

// A close button, a screen area at (100, 100) 200 x 100 and a 200 x 100 sprite centred at (600, 400).
class TouchOutsideToCloseTest : public WidgetFixture {
protected:
    void SetUp() override {
        camera->GetGameObject().SetTag("MainCamera");  // the sprite is seen through the main camera
        // It stands at (700, 100), away from every touch played here, so a click can come from the
        // closer alone.
        close =
            MakeButton<StandardButton>("Close", {700, 100}, {60, 40}, [this](StandardButton& b, engine::GameObject& o) {
                b.SetLooks(AddFace(o), AddLabel(o), "std", "down", "off");
            });
        close->OnClick.Subscribe([this] { ++clicks; });
        engine::GameObject* panel = runtime.CreateGameObject("Panel");
        panel->GetTransform().SetPosition({600, 400, 0});
        auto* sprite = panel->AddComponent<engine::SlicedSprite>();
        sprite->SetSprite(&collection, "std");
        sprite->SetDimensions({200, 100});
        closer = runtime.CreateGameObject("Closer")->AddComponent<TouchOutsideToClose>();
        closer->SetUp(engine::Rect(100, 100, 200, 100), panel, close);
    }
    void Touch(engine::Vector2 from, engine::Vector2 to) {
        const int32_t finger = NextFinger();
        // Down, move and up fall in three successive frames, so the touch ends at the second
        // point, not the first.
        script.TouchDown(finger, from).Wait(1).TouchMove(finger, to).Wait(1).TouchUp(finger);
        // Four frames cover the three of the script with one to spare.
        Step(4);
    }
    StandardButton* close = nullptr;
    TouchOutsideToClose* closer = nullptr;
    int clicks = 0;
};

TEST_F(TouchOutsideToCloseTest, OnlyATouchEndingOutsideBothAreasPressesTheButtonOnce) {
    struct Case {
        engine::Vector2 from, to;
        int clicks;
    };
    // The middle three cases show that the end point decides: (400, 500) is outside both areas,
    // while (150, 150) is in the rectangle.
    const Case cases[] = {
        {{150, 150}, {160, 150}, 0},  // ends in the screen area
        {{600, 400}, {650, 420}, 0},  // ends on the sprite
        {{650, 420}, {400, 500}, 1},  // began on the sprite, ends outside: that counts
        {{400, 500}, {150, 150}, 0},  // began outside, ends inside
        {{20, 580}, {30, 570}, 1},
    };
    for (const Case& c : cases) {
        clicks = 0;
        Touch(c.from, c.to);
        EXPECT_EQ(clicks, c.clicks) << c.to.x << ", " << c.to.y;
    }
    // The lower corner belongs to the rectangle, but x = 300, its far edge, does not.
    EXPECT_TRUE(TouchOutsideToClose::IsTouchInsideUIElement(engine::Rect(100, 100, 200, 100), {100, 100}));
    EXPECT_FALSE(TouchOutsideToClose::IsTouchInsideUIElement(engine::Rect(100, 100, 200, 100), {300, 150}));
    // No object means no sprite, which reads as not inside.
    EXPECT_FALSE(TouchOutsideToClose::IsTouchInsideSprite(nullptr, {600, 400}));
}

TEST_F(TouchOutsideToCloseTest, WithoutAreasEveryEndedTouchCloses) {
    // The same point that the rectangle shielded in the other test now closes.
    closer->SetUp(std::nullopt, nullptr, close);
    Touch({150, 150}, {150, 150});
    EXPECT_EQ(clicks, 1);
    closer->SetUp(std::nullopt, nullptr, nullptr);
    // The touch is outside as before, but the empty button handle ends the step, so the count
    // stays at 1.
    Touch({150, 150}, {150, 150});
    EXPECT_EQ(clicks, 1) << "no button, nothing pressed";
}

}  // namespace
}  // namespace interface_test
