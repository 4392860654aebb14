/*
 * Drives one button through scripted touches and direct calls, then checks what a player would
 * notice: the face sprite, the sounds, the colours and the clicks. SetUp builds the button with a
 * face and two labels and counts OnClick in clicks. Scripted touches take effect as Step advances
 * the frames, whereas PressDown, Release and SetInteractionEnabled act at once.
 */
#include "game/interface/buttons/StandardButton.h"

#include "engine/render/Mesh.h"
#include "game/frame/testing/TestFields.h"
#include "game/interface/testing/WidgetTestFixture.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

namespace interface_test {
namespace {

// A touchable below the buttons that counts every touch the prioritiser offers it.
class CountingTouchable : public UISelectable {
public:
    // Counts OnTouch calls rather than taps, so the test compares it only with zero.
    int offered = 0;
    void ProcessInput() override {}
    bool OnTouch(const engine::Touch&) override {
        ++offered;
        return true;
    }
};

class StandardButtonTest : public WidgetFixture {
protected:
    void SetUp() override {
        button = MakeButton<StandardButton>("Button", {200, 200}, {120, 40},
                                            [this](StandardButton& b, engine::GameObject& o) {
                                                face = AddFace(o);
                                                label = AddLabel(o);
                                                extra = AddLabel(o, "Extra");
                                                b.SetLooks(face, label, "std", "down", "off");
                                                b.SetSounds("BUTTON_DOWN", "BUTTON_CLICK");
                                            });
        button->OnClick.Subscribe([this] { ++clicks; });
        // Reading Sounds() also empties the record, as the two reads in the tap test show; this
        // call drops whatever setup played.
        Sounds();
    }
    StandardButton* button = nullptr;
    engine::SlicedSprite* face = nullptr;
    RecordingText* label = nullptr;
    RecordingText* extra = nullptr;
    int clicks = 0;
};

TEST_F(StandardButtonTest, ATapClicksOnceWithTheDownSoundAtThePressAndTheClickAtTheRelease) {
    EXPECT_EQ(button->GetTouchPriority(), 100);
    const int32_t finger = NextFinger();
    // The point is 10 and 5 units off the button's position, inside half of its 120 by 40 size, so
    // the hit does not rest on an exact centre.
    script.TouchDown(finger, {210, 205});
    Step();
    EXPECT_EQ(face->GetSpriteName(), "down");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"BUTTON_DOWN"}));
    EXPECT_EQ(clicks, 0);
    script.TouchUp(finger);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"BUTTON_CLICK"}));
    EXPECT_EQ(face->GetSpriteName(), "std");
    // Three idle frames would bring out a click that repeats after the release.
    Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(StandardButtonTest, WithItsInteractionOffItTakesTheTouchAndShowsNothing) {
    auto* behind = Make<CountingTouchable>("Behind", {200, 200}, ui, {400, 400}, 10.0f);
    TouchPrioritizationManager::Instance()->Register(*behind);
    button->SetInteractionEnabled(false);
    EXPECT_EQ(face->GetSpriteName(), "off");
    Tap({200, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(face->GetSpriteName(), "off");
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(behind->offered, 0) << "nothing behind the button hears the touch";
    // The counter-check: a tap away from the button does reach the touchable, so the zero above
    // comes from the button taking the touch and not from a missing registration.
    Tap({600, 500});
    EXPECT_GT(behind->offered, 0);
    button->SetInteractionEnabled(true);
    EXPECT_EQ(face->GetSpriteName(), "std");
    TouchPrioritizationManager::Instance()->Unregister(*behind);
}

TEST_F(StandardButtonTest, APressLiftedOffTheButtonRestoresItsLookAndNeverClicksLater) {
    const int32_t first = NextFinger();
    // The waits put the press, the move and the lift into separate frames, and Step(3) plays all
    // three.
    script.TouchDown(first, {200, 200}).Wait(1).TouchMove(first, {600, 500}).Wait(1).TouchUp(first);
    Step(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(face->GetSpriteName(), "std");
    EXPECT_FALSE(button->IsPressedByTouch());
    // A later touch that began elsewhere and ends on the button does not click either.
    const int32_t second = NextFinger();
    // This finger presses on empty ground and only slides onto the button, so its lift there has
    // no press to complete.
    script.TouchDown(second, {600, 500}).Wait(1).TouchMove(second, {200, 200}).Wait(1).TouchUp(second);
    Step(3);
    EXPECT_EQ(clicks, 0);
}

TEST_F(StandardButtonTest, LooksColourTheLabelTheExtraTextsAndBumpTheLabel) {
    TestFields fields;
    // The names let the table below point fields at live objects: "extra" becomes the extra label
    // and "bump" the label's own transform.
    fields.Name("extra", extra).Name("bump", &label->GetTransform());
    ASSERT_EQ(fields.Apply(*button, {{"m_additionalColorTexts", {"extra"}},
                                     {"m_textSetterBumpNode", "bump"},
                                     {"m_textDownOffset", {0, -3, 0}},
                                     {"m_textColorDown", {1, 0, 0, 1}},
                                     {"m_textColorDisabled", {0.5, 0.5, 0.5, 1}}}),
              "");
    button->PressDown();
    EXPECT_EQ(label->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(extra->color, engine::Color(1, 0, 0, 1));
    // The bump node starts at the origin, so its position while down equals the offset itself, and
    // the release must bring it back to zero.
    EXPECT_EQ(label->GetTransform().GetLocalPosition(), engine::Vector3(0, -3, 0));
    button->Release();
    EXPECT_EQ(label->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(label->GetTransform().GetLocalPosition(), engine::Vector3());
    EXPECT_EQ(clicks, 0) << "a release is not a click";
    button->SetInteractionEnabled(false);
    EXPECT_EQ(extra->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(StandardButtonTest, UpdateSizeFitsEverythingOnceAndThenChangesNothing) {
    engine::GameObject* hover = runtime.CreateGameObject("Hover", nullptr, &button->GetGameObject());
    hover->AddComponent<engine::SlicedSprite>()->SetSprite(&collection, "hover");
    TestFields fields;
    fields.Name("hover", hover);
    ASSERT_EQ(fields.Apply(*button, {{"m_hoverHierarchy", "hover"}, {"m_hoverSizePaddingTotal", {10, 6}}}), "");
    button->SetSize({300, 60});
    EXPECT_EQ(button->GetGameObject().GetComponent<engine::BoxCollider>()->GetSize(), engine::Vector3(300, 60, 1));
    EXPECT_EQ(face->GetDimensions(), engine::Vector2(300, 60));
    // The hover frame is the size less its padding: 300 - 10 = 290 and 60 - 6 = 54.
    EXPECT_EQ(hover->GetComponent<engine::SlicedSprite>()->GetDimensions(), engine::Vector2(290, 54));
    // SetSize has already fitted every part, so a second pass has no component to report.
    EXPECT_TRUE(button->UpdateSize().empty());
}

TEST_F(StandardButtonTest, TheDefaultTextFollowsLanguageChangesEvenAfterSetText) {
    UseLanguages({{"menu_play", {u"Play", u"プレイ"}}});
    auto* named =
        MakeButton<StandardButton>("Named", {500, 200}, {120, 40}, [this](StandardButton& b, engine::GameObject& o) {
            b.SetLooks(AddFace(o), AddLabel(o), "std", "down", "off");
            b.SetDefaultText("menu_play");
        });
    // The cast holds because the setup above passed AddLabel's RecordingText as the label.
    auto* text = static_cast<RecordingText*>(named->GetTextSetter());
    EXPECT_EQ(text->shown, u"Play");
    SwitchTo(true);
    EXPECT_EQ(text->shown, u"プレイ");
    // A custom text replaces what is shown but not the key, so the next language change writes the
    // key's text over it.
    named->SetText(ProcessedString::Make(u"Custom", 0));
    EXPECT_EQ(text->shown, u"Custom");
    SwitchTo(false);
    EXPECT_EQ(text->shown, u"Play");
}

}  // namespace
}  // namespace interface_test
