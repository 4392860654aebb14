/*
 * Drives two-state buttons with scripted touches and direct calls, then checks their events,
 * sounds, sprites, text and sizes. The fixture's button has click and release listeners, and a
 * listener changes what a touch does, so tests that need other behaviour subscribe more or build a
 * button of their own. Touches take effect only as frames are stepped. The icon and the simple
 * hierarchy button are covered at the end.
 */
#include "game/interface/buttons/TwoStateButton.h"

#include "game/frame/testing/TestFields.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/buttons/TwoStateButtonIcon.h"
#include "game/interface/buttons/TwoStateButtonSimpleHierarchy.h"
#include "game/interface/testing/WidgetTestFixture.h"

namespace interface_test {
namespace {

class TwoStateButtonTest : public WidgetFixture {
protected:
    void SetUp() override {
        button =
            MakeButton<TwoStateButton>("Tab", {200, 200}, {120, 40}, [this](TwoStateButton& b, engine::GameObject& o) {
                face = AddFace(o);
                label = AddLabel(o);
                b.SetLooks(face, label, "std", "hl", "down", "downhl", "off");
                b.SetTextColors({1, 1, 1, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0.5f, 0.5f, 0.5f, 1});
                // The sound names have no setter on the button, so they go in as serialized
                // fields; an empty result means that both were accepted.
                TestFields fields;
                EXPECT_EQ(fields.Apply(b, {{"m_audioEventOnDownPress", "TAB_DOWN"},
                                           {"m_audioEventOnSuccessfulClick", "TAB_CLICK"}}),
                          "");
            });
        button->OnClick.Subscribe([this] { ++clicks; });
        button->OnRelease.Subscribe([this] { ++releases; });
        // Drops the sounds posted during setup, so the first list a test reads holds only its own.
        Sounds();
    }
    TwoStateButton* button = nullptr;
    engine::SlicedSprite* face = nullptr;
    RecordingText* label = nullptr;
    int clicks = 0;
    int releases = 0;
};

TEST_F(TwoStateButtonTest, ATapThatReachesItByBothRoadsIsHandledOnce) {
    // Registered with the prioritiser and reading touches itself.
    ASSERT_EQ(button->GetTouchPriority(), 100);
    const int32_t finger = NextFinger();
    script.TouchDown(finger, {200, 200});
    Step();
    // One entry is the proof: if both roads had acted on the touch, TAB_DOWN would be listed
    // twice.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"TAB_DOWN"}));
    EXPECT_TRUE(button->IsDown());
    script.TouchUp(finger);
    Step(2);
    // OnRelease has a subscriber, so the lift over it is a release rather than a click.
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TwoStateButtonTest, ATapWithoutReleaseListenersClicksOnce) {
    // The fixture's button has an OnRelease listener, which turns the lift into a release, so the
    // click needs a button without one.
    auto* plain =
        MakeButton<TwoStateButton>("Plain", {500, 200}, {120, 40}, [this](TwoStateButton& b, engine::GameObject& o) {
            b.SetLooks(AddFace(o), AddLabel(o), "std", "hl", "down", "downhl", "off");
        });
    int plainClicks = 0;
    plain->OnClick.Subscribe([&] { ++plainClicks; });
    Tap({500, 200});
    EXPECT_EQ(plainClicks, 1);
}

TEST_F(TwoStateButtonTest, AHoldButtonClicksAtThePressOnceAndHoldsOncePerFrame) {
    int holds = 0;
    // Subscribing to OnHold is what makes this a hold button: its click then comes at the press
    // instead of the lift.
    button->OnHold.Subscribe([&] { ++holds; });
    const int32_t finger = NextFinger();
    script.TouchDown(finger, {200, 200}).Wait(3).TouchUp(finger);
    // The finger is still down after this single frame, so the click counted here can't come from
    // the lift.
    Step(1);
    EXPECT_EQ(clicks, 1);
    Step(3);
    // The press takes the first of the four frames, the next two raise one hold each, and the
    // fourth is the lift, which adds a release but no second click.
    EXPECT_EQ(holds, 2);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 1);
}

// Down and highlighted are separate flags that together choose the sprite, and disabled outranks
// both. The walk goes from down and highlighted to highlighted, to standard, then through the
// disabled look, where the highlight is remembered but not shown.
TEST_F(TwoStateButtonTest, HighlightingPicksTheLookOfTheCurrentState) {
    button->PressDown();
    button->SetHighlighted(true);
    EXPECT_EQ(face->GetSpriteName(), "downhl");
    button->Release();
    EXPECT_EQ(face->GetSpriteName(), "hl");
    button->SetHighlighted(false);
    EXPECT_EQ(face->GetSpriteName(), "std");
    EXPECT_EQ(label->color, engine::Color(1, 1, 1, 1));

    // Disabled: the highlight changes no look, but later looks use it.
    button->SetInteractionEnabled(false);
    EXPECT_EQ(face->GetSpriteName(), "off");
    button->SetHighlighted(true);
    EXPECT_EQ(face->GetSpriteName(), "off");
    button->SetInteractionEnabled(true);
    EXPECT_EQ(face->GetSpriteName(), "hl");
    // A hidden button still takes the highlight look for when it shows again.
    button->SetHighlighted(false);
    button->GetGameObject().SetActive(false);
    button->SetHighlighted(true);
    EXPECT_EQ(face->GetSpriteName(), "hl");
}

TEST_F(TwoStateButtonTest, APressLiftedOffTheButtonGivesUpItsDownLook) {
    const int32_t finger = NextFinger();
    // The button spans x 140 to 260 and y 180 to 220, so the press starts inside it and the move
    // to {600, 500} ends well outside before the lift.
    script.TouchDown(finger, {200, 200}).Wait(1).TouchMove(finger, {600, 500}).Wait(1).TouchUp(finger);
    Step(4);
    EXPECT_FALSE(button->IsDown());
    EXPECT_EQ(face->GetSpriteName(), "std");
    EXPECT_EQ(clicks, 0);
}

// Both button types get the same key and the same override, so the last switch shows the
// difference: the two-state button keeps "Mine", the standard one returns to its key's text.
TEST_F(TwoStateButtonTest, SetTextStopsTheDefaultTextWhereAStandardButtonGoesBack) {
    UseLanguages({{"tab_crew", {u"Crew", u"クルー"}}});
    auto* twoState =
        MakeButton<TwoStateButton>("Named", {500, 200}, {120, 40}, [this](TwoStateButton& b, engine::GameObject& o) {
            b.SetLooks(AddFace(o), AddLabel(o), "std", "hl", "down", "downhl", "off");
            b.SetDefaultText("tab_crew");
        });
    auto* standard =
        MakeButton<StandardButton>("Standard", {500, 400}, {120, 40}, [this](StandardButton& b, engine::GameObject& o) {
            b.SetLooks(AddFace(o), AddLabel(o), "std", "down", "off");
            b.SetDefaultText("tab_crew");
        });
    // The cast holds because the label given to SetLooks came from AddLabel, which makes a
    // RecordingText.
    auto* twoText = static_cast<RecordingText*>(twoState->GetTextSetter());
    auto* standardText = static_cast<RecordingText*>(standard->GetTextSetter());
    // This first switch shows that the default text was being followed; without it, keeping "Mine"
    // later would prove nothing about SetText ending that.
    SwitchTo(true);
    EXPECT_EQ(twoText->shown, u"クルー");
    twoState->SetText(ProcessedString::Make(u"Mine", 0));
    standard->SetText(ProcessedString::Make(u"Mine", 0));
    SwitchTo(false);
    EXPECT_EQ(twoText->shown, u"Mine");
    EXPECT_EQ(standardText->shown, u"Crew");
}

TEST_F(TwoStateButtonTest, UpdateSizeGrowsTheColliderByItsPaddingAndRemembersTheOriginalSize) {
    // The original size is taken from the collider at the first request, so it has to be asked for
    // before UpdateSize changes the collider.
    EXPECT_EQ(button->originalSize(), engine::Vector2(120, 40));
    button->SetColliderPadding(10, 0, 4, 8);
    const auto changed = button->UpdateSize({200, 50});
    EXPECT_EQ(changed.size(), 2u);  // collider and face
    auto* collider = button->GetGameObject().GetComponent<engine::BoxCollider>();
    // Padding is given as up 10, down 0, left 4, right 8: the width is 200 + 4 + 8 = 212 and the
    // height 50 + 10 + 0 = 60. Uneven sides shift the centre by half their difference, (8 - 4) / 2
    // = 2 and (10 - 0) / 2 = 5. The face stays at the unpadded 200 by 50.
    EXPECT_EQ(collider->GetSize(), engine::Vector3(212, 60, 1));
    EXPECT_EQ(collider->GetCenter(), engine::Vector3(2, 5, 0));
    EXPECT_EQ(face->GetDimensions(), engine::Vector2(200, 50));
    // With the size already applied nothing changes, so no component is reported.
    EXPECT_TRUE(button->UpdateSize().empty());
    EXPECT_EQ(button->originalSize(), engine::Vector2(120, 40));
}

TEST_F(TwoStateButtonTest, AnIconSitsAtTheButtonsLeftAndMovesTheLabelAlong) {
    // The resize comes before SetIconVisible, which reads the width only when called. The 100
    // expected below is half of this 200.
    button->UpdateSize({200, 40});
    engine::GameObject* iconObject = runtime.CreateGameObject("Icon", nullptr, &button->GetGameObject());
    auto* iconSprite = iconObject->AddComponent<engine::Sprite>();
    iconSprite->SetSprite(&collection, "std");
    auto* icon = button->GetGameObject().AddComponent<TwoStateButtonIcon>();
    icon->SetUp(iconSprite, &label->GetTransform(), &iconObject->GetTransform(), 30, button);
    icon->SetIconVisible(true);
    EXPECT_TRUE(iconObject->GetActiveSelf());
    EXPECT_EQ(iconObject->GetTransform().GetLocalPosition(), engine::Vector3(30 - 100, 0, 0));
    EXPECT_EQ(label->GetTransform().GetLocalPosition(), engine::Vector3(30, 0, 0));
    icon->SetIcon("hover");
    EXPECT_EQ(iconSprite->GetSpriteName(), "hover");
    icon->SetIconVisible(false);
    EXPECT_FALSE(iconObject->GetActiveSelf());
    EXPECT_EQ(label->GetTransform().GetLocalPosition(), engine::Vector3());
}

TEST_F(TwoStateButtonTest, ASimpleHierarchyButtonSwitchesItsChildrenInsteadOfSprites) {
    engine::GameObject* o = runtime.CreateGameObject("Simple");
    o->SetLayer(ui);
    o->GetTransform().SetPosition({600, 100, 0});
    o->AddComponent<engine::BoxCollider>()->SetSize({100, 50, 1});
    engine::GameObject* hover = runtime.CreateGameObject("Hover", nullptr, o);
    engine::GameObject* selected = runtime.CreateGameObject("Selected", nullptr, o);
    // Both children start hidden to match the button's initial flags, so each later activation has
    // to come from the button.
    hover->SetActive(false);
    selected->SetActive(false);
    auto* simple = o->AddComponent<TwoStateButtonSimpleHierarchy>();
    simple->SetHierarchies(hover, selected);
    simple->SetInteractionEnabled(true);
    // The object was placed and its collider sized by hand, so physics has to take over the
    // transforms before a tap can hit it.
    engine::Physics::SyncTransforms();
    int simpleClicks = 0;
    simple->OnClick.Subscribe([&] { ++simpleClicks; });
    Tap({600, 100});  // its own touch reading
    EXPECT_EQ(simpleClicks, 1);
    simple->SetHighlighted(true);
    EXPECT_TRUE(selected->GetActiveSelf());
    simple->HoverOver();
    EXPECT_TRUE(hover->GetActiveSelf());
    // No HoverOff is sent: the change of interaction by itself has to hide the hover child.
    simple->SetInteractionEnabled(false);
    EXPECT_FALSE(hover->GetActiveSelf());
}

}  // namespace
}  // namespace interface_test
