/*
 * Builds a recharge button in code with every part wired to something readable, then checks what
 * it shows and whether it takes a tap. Make stores the button's pieces in fixture members; a test
 * drives the button through its progress calls or a scripted touch and reads the result from those
 * members. One table-driven test covers what each progress call shows, while the others follow
 * changes over time: hover, press and release, fill size, charge bar, interaction flag and
 * language. The members are null until a button is built, so building comes first in each test.
 */
#include "game/interface/buttons/RechargeButton.h"

#include "engine/render/Renderer.h"
#include "game/interface/widgets/ScalingProgressBar.h"
#include "game/interface/testing/WidgetTestFixture.h"

namespace interface_test {
namespace {

// The three colours differ, so a label's colour alone tells which look was applied.
const engine::Color kStandard{1, 1, 1, 1};
const engine::Color kDown{0, 0, 1, 1};
const engine::Color kDisabled{0.5f, 0.5f, 0.5f, 1};
const engine::Vector3 kDownOffset{0, -4, 0};
// Used only for a charged button that is disabled. A recharging one is drawn in the disabled
// colour too, but its label sits at kDownOffset.
const engine::Vector3 kDisabledOffset{0, -2, 0};

// Holds the parts of the most recently built button. A second Make in one test overwrites these
// pointers, so the first button's parts can then no longer be checked through them.
class RechargeButtonTest : public WidgetFixture {
protected:
    // The setup lambda fills the fixture members and the button's Parts together, so both point at
    // the same objects. A charge-up button gets an extra progress bar; without it chargeUpBar
    // stays null.
    RechargeButton* Make(bool cancellable, bool chargeUp = false, engine::Vector2 at = {200, 200}) {
        return MakeButton<RechargeButton>("Skill", at, {120, 40}, [&](RechargeButton& b, engine::GameObject& o) {
            RechargeButton::Parts parts;
            parts.background = background = AddFace(o, "Background");
            parts.fill = fill = AddFace(o, "Fill");
            parts.cancelBackground = cancelBackground = AddFace(o, "CancelBackground");
            parts.cancelIcon = cancelIcon = AddFace(o, "CancelIcon");
            parts.label = label = AddLabel(o);
            parts.labelNode = &label->GetTransform();
            // The cancel node is the cancel background's own transform, so a test reads the cancel
            // part's pressed offset straight from that sprite. The label is wired the same way.
            parts.cancelNode = &cancelBackground->GetTransform();
            parts.hover = hover = Child(o, "Hover");
            parts.lockedHover = lockedHover = Child(o, "LockedHover");
            parts.cancelHover = cancelHover = Child(o, "CancelHover");
            parts.activeHighlight = highlight = Child(o, "Highlight");
            // Fetched before the second BoxCollider is added to the same object, so this lookup
            // can only find the collider that was already there.
            parts.mainCollider = mainCollider = o.GetComponent<engine::BoxCollider>();
            cancelCollider = o.AddComponent<engine::BoxCollider>();
            cancelCollider->SetSize({120, 40, 1});
            parts.cancelCollider = cancelCollider;
            if (chargeUp) {
                chargeBar = runtime.CreateGameObject("ChargeBar", nullptr, &o)->AddComponent<ScalingProgressBar>();
                parts.chargeUpBar = chargeBar;
            }
            b.SetParts(parts);
            // Order is standard, pressed, disabled for the main face, then the same three for the
            // cancel face. Each name is unique, so a sprite name identifies both the face and its
            // look.
            b.SetSprites("std", "down", "off", "hl", "downhl", "thumb");
            b.SetTextColors(kStandard, kDown, kDisabled);
            b.SetOffsets(kDownOffset, kDisabledOffset);
            // Size less total padding gives the full fill: 120 - 20 = 100 wide and 40 - 10 = 30
            // high. With a width of 100, a fraction reads as a percentage: 0.25 gives 25.
            b.SetFillSize({120, 40}, {20, 10});
            // Red when empty, green when full. The ramp is linear, so half full is an even mix of
            // the two.
            b.SetFillTint({1, 0, 0, 1}, {0, 1, 0, 1}, engine::AnimationCurve::Linear(0, 0, 1, 1));
            b.SetCancellable(cancellable);
            b.SetChargeUp(chargeUp);
            b.SetUseActiveHighlight(true);
            // An extra sprite that takes the label's colour in every state; the table test
            // compares it with the same expected value.
            tint = AddFace(o, "Tint");
            b.SetAdditionalTintSprites({tint});
        });
    }
    // Starts inactive, so a hover or highlight found active later was switched on by the button.
    engine::GameObject* Child(engine::GameObject& owner, const std::string& name) {
        engine::GameObject* o = runtime.CreateGameObject(name, nullptr, &owner);
        o->SetActive(false);
        return o;
    }
    // The renderer switch is separate from the fill object's active flag: an empty fill turns the
    // renderer off, while a disabled charged button deactivates the object.
    bool FillRendererOn() const { return fill->GetGameObject().GetComponent<engine::Renderer>()->IsEnabled(); }
    // A whole tap through the prioritiser; true when it clicked.
    bool TapClicks(RechargeButton& button, engine::Vector2 at = {200, 200}) {
        // Counts instead of setting a flag, so a tap that clicked twice also returns false. The
        // default position matches Make's; a button built elsewhere needs its own position passed
        // in.
        int clicks = 0;
        const auto id = button.OnClick.Subscribe([&] { ++clicks; });
        Tap(at);
        // The handler refers to the local counter, so it has to be removed before this function
        // returns.
        button.OnClick.Unsubscribe(id);
        return clicks == 1;
    }

    engine::SlicedSprite* background = nullptr;
    engine::SlicedSprite* fill = nullptr;
    engine::SlicedSprite* cancelBackground = nullptr;
    engine::SlicedSprite* cancelIcon = nullptr;
    engine::SlicedSprite* tint = nullptr;
    RecordingText* label = nullptr;
    engine::GameObject* hover = nullptr;
    engine::GameObject* lockedHover = nullptr;
    engine::GameObject* cancelHover = nullptr;
    engine::GameObject* highlight = nullptr;
    engine::BoxCollider* mainCollider = nullptr;
    engine::BoxCollider* cancelCollider = nullptr;
    ScalingProgressBar* chargeBar = nullptr;
};

// The setup calls no progress method, so this is the state the button reaches by itself. Its
// cancel part already wears the disabled look, with its collider off, because nothing is running
// yet.
TEST_F(RechargeButtonTest, ItStartsFullyChargedAndReadyAtButtonPriority) {
    RechargeButton* button = Make(true);
    EXPECT_EQ(button->GetCurrentState(), RechargeButton::State::FullyCharged);
    EXPECT_TRUE(button->IsInteractionEnabled());
    EXPECT_EQ(button->GetTouchPriority(), 100);
    EXPECT_EQ(background->GetSpriteName(), "std");
    EXPECT_EQ(label->color, kStandard);
    EXPECT_EQ(label->GetTransform().GetLocalPosition(), engine::Vector3());
    EXPECT_EQ(fill->GetDimensions(), engine::Vector2(100, 30));
    EXPECT_TRUE(FillRendererOn());
    EXPECT_TRUE(mainCollider->IsEnabled());
    EXPECT_FALSE(cancelCollider->IsEnabled());
    EXPECT_EQ(cancelBackground->GetSpriteName(), "thumb");
    EXPECT_EQ(button->GetCurrentHover(), hover);
    EXPECT_TRUE(TapClicks(*button));
}

// What each progress call shows, for a cancellable and a plain button.
struct StateCase {
    const char* name;
    bool cancellable;
    int call;  // 0 SetFullyCharged, 1 SetRunProgress, 2 SetRechargeProgress
    // Passed on unchanged, so a row may go out of range: 1.5 while running still expects the full
    // width of 100. SetFullyCharged takes no progress, so its rows hold 0.
    float progress;
    bool flag;  // interactionEnabled / canCancel
    RechargeButton::State state;
    // Not simply a copy of flag: RunningPlain passes canCancel as true, yet interaction ends up
    // off because the button itself is not cancellable.
    bool interaction;
    const char* background;
    engine::Color labelColor;
    engine::Vector3 labelAt;
    // The fill object's own active flag. ChargedDisabled expects it off while the width is still
    // 100: the fill is hidden, not shrunk.
    bool fillActive;
    float fillWidth;
    bool highlightOn;
    // For a plain button cancelOn is true in every row, since its second collider stays enabled as
    // built. That alone does not make it clickable; the interaction flag is off in those rows.
    bool mainOn, cancelOn;
    const char* cancelSprite;
    bool clicks;
};

class RechargeButtonStates : public RechargeButtonTest, public ::testing::WithParamInterface<StateCase> {};

// Each row starts from a new, fully charged button and makes a single call. The tap comes last, so
// the looks are read before a press can change them.
TEST_P(RechargeButtonStates, ShowTheirLooksCollidersAndWhetherATapClicks) {
    const StateCase& c = GetParam();
    RechargeButton* button = Make(c.cancellable);
    // Anything other than 0 or 1 means recharging, and that call ignores the row's flag.
    if (c.call == 0)
        button->SetFullyCharged(c.flag);
    else if (c.call == 1)
        button->SetRunProgress(c.progress, c.flag);
    else
        button->SetRechargeProgress(c.progress);

    EXPECT_EQ(button->GetCurrentState(), c.state);
    EXPECT_EQ(button->IsInteractionEnabled(), c.interaction);
    EXPECT_EQ(background->GetSpriteName(), c.background);
    EXPECT_EQ(label->color, c.labelColor);
    EXPECT_EQ(tint->GetColor(), c.labelColor);
    EXPECT_EQ(label->GetTransform().GetLocalPosition(), c.labelAt);
    EXPECT_EQ(fill->GetGameObject().GetActiveSelf(), c.fillActive);
    EXPECT_FLOAT_EQ(fill->GetDimensions().x, c.fillWidth);
    EXPECT_EQ(highlight->GetActiveSelf(), c.highlightOn);
    EXPECT_EQ(mainCollider->IsEnabled(), c.mainOn);
    EXPECT_EQ(cancelCollider->IsEnabled(), c.cancelOn);
    EXPECT_EQ(cancelBackground->GetSpriteName(), c.cancelSprite);
    EXPECT_EQ(TapClicks(*button), c.clicks);
}

// "thumb" is the cancel part's disabled look and "hl" its standard one; a plain button never
// touches its cancel part, which keeps the face it was built with ("std").
INSTANTIATE_TEST_SUITE_P(
    Table, RechargeButtonStates,
    ::testing::Values(StateCase{"ChargedEnabled",
                                true,
                                0,
                                0,
                                true,
                                RechargeButton::State::FullyCharged,
                                true,
                                "std",
                                kStandard,
                                {},
                                true,
                                100,
                                false,
                                true,
                                false,
                                "thumb",
                                true},
                      StateCase{"ChargedDisabled", true, 0, 0, false, RechargeButton::State::FullyCharged, false, "off",
                                kDisabled, kDisabledOffset, false, 100, false, true, false, "thumb", false},
                      StateCase{"RunningCancellable", true, 1, 0.25f, true, RechargeButton::State::Running, true,
                                "down", kStandard, kDownOffset, true, 25, true, false, true, "hl", true},
                      StateCase{"RunningNotNowCancellable", true, 1, 0.25f, false, RechargeButton::State::Running,
                                false, "down", kStandard, kDownOffset, true, 25, true, false, true, "thumb", false},
                      StateCase{"RunningPlain", false, 1, 1.5f, true, RechargeButton::State::Running, false, "down",
                                kStandard, kDownOffset, true, 100, true, false, true, "std", false},
                      StateCase{"Recharging", true, 2, 0.5f, false, RechargeButton::State::Recharging, false, "off",
                                kDisabled, kDownOffset, true, 50, false, true, false, "thumb", false},
                      StateCase{"RechargingPlain", false, 2, 0.5f, false, RechargeButton::State::Recharging, false,
                                "off", kDisabled, kDownOffset, true, 50, false, true, true, "std", false}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// canCancel is true here and changes nothing, because the button was built as not cancellable.
// HoverOver is called directly, so the disabled main collider does not stand in its way.
TEST_F(RechargeButtonTest, ARunningButtonThatCannotBeCancelledCannotBeTouchedAndHoversAsStandard) {
    RechargeButton* button = Make(false);
    button->SetRunProgress(0.5f, true);
    EXPECT_FALSE(mainCollider->IsEnabled());
    // The second collider is not this plain button's cancel part: left as built.
    EXPECT_EQ(button->GetCurrentHover(), hover);
    button->HoverOver();
    EXPECT_TRUE(hover->GetActiveSelf());
    EXPECT_TRUE(lockedHover->GetActiveSelf());
    EXPECT_FALSE(cancelHover->GetActiveSelf());
    button->HoverOff();
    EXPECT_FALSE(hover->GetActiveSelf());
    EXPECT_FALSE(lockedHover->GetActiveSelf());
}

// The button stays hovered throughout, so each state change must itself hide the old hover object
// and show the new one, with no second HoverOver. The locked hover goes with the standard hover
// and is off while the cancel hover shows.
TEST_F(RechargeButtonTest, HoverFollowsTheSwitchToCancelAndBack) {
    RechargeButton* button = Make(true);
    button->HoverOver();
    EXPECT_TRUE(hover->GetActiveSelf());
    EXPECT_TRUE(lockedHover->GetActiveSelf());
    button->SetRunProgress(0.5f, true);
    EXPECT_EQ(button->GetCurrentHover(), cancelHover);
    EXPECT_TRUE(cancelHover->GetActiveSelf());
    EXPECT_FALSE(hover->GetActiveSelf());
    EXPECT_FALSE(lockedHover->GetActiveSelf());
    button->SetRechargeProgress(0.0f);
    EXPECT_EQ(button->GetCurrentHover(), hover);
    EXPECT_FALSE(cancelHover->GetActiveSelf());
    EXPECT_TRUE(hover->GetActiveSelf());
    EXPECT_TRUE(lockedHover->GetActiveSelf());
    button->HoverOff();
    EXPECT_FALSE(hover->GetActiveSelf());
    EXPECT_FALSE(button->IsHovered());
}

TEST_F(RechargeButtonTest, PressingShowsThePressedLookAndAReleaseTakesItBack) {
    RechargeButton* button = Make(true);
    const int32_t finger = NextFinger();
    script.TouchDown(finger, {200, 200});
    Step();
    EXPECT_EQ(background->GetSpriteName(), "down");
    EXPECT_EQ(label->color, kDown);
    EXPECT_EQ(label->GetTransform().GetLocalPosition(), kDownOffset);
    // Lifted off the button: no click, the standard look returns.
    int clicks = 0;
    button->OnClick.Subscribe([&] { ++clicks; });
    // The finger leaves the button before lifting, so the press ends as a release without a click.
    script.TouchMove(finger, {600, 500}).Wait(1).TouchUp(finger);
    Step(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(background->GetSpriteName(), "std");
    EXPECT_EQ(label->color, kStandard);
    EXPECT_EQ(label->GetTransform().GetLocalPosition(), engine::Vector3());

    // While running, the cancel part is what presses.
    button->SetRunProgress(0.5f, true);
    // PressDown and Release are called directly here. Only the cancel face changes: the main
    // background keeps its "down" sprite, which is already its running look.
    button->PressDown();
    EXPECT_EQ(cancelBackground->GetSpriteName(), "downhl");
    EXPECT_EQ(cancelBackground->GetTransform().GetLocalPosition(), kDownOffset);
    EXPECT_EQ(background->GetSpriteName(), "down");
    button->Release();
    EXPECT_EQ(cancelBackground->GetSpriteName(), "hl");
    EXPECT_EQ(cancelBackground->GetTransform().GetLocalPosition(), engine::Vector3());
}

TEST_F(RechargeButtonTest, TheFillFollowsTheFractionInWidthTintAndVisibility) {
    RechargeButton* button = Make(true);
    // Below zero counts as empty: no width, the renderer off and the start tint.
    button->SetRechargeProgress(-0.5f);
    EXPECT_EQ(fill->GetDimensions(), engine::Vector2(0, 30));
    EXPECT_FALSE(FillRendererOn());
    EXPECT_EQ(fill->GetColor(), engine::Color(1, 0, 0, 1));
    button->SetRechargeProgress(0.5f);
    EXPECT_EQ(fill->GetDimensions(), engine::Vector2(50, 30));
    EXPECT_TRUE(FillRendererOn());
    EXPECT_TRUE(engine::Color::ApproximatelyEqual(fill->GetColor(), {0.5f, 0.5f, 0, 1}));
    // Only stores the values; the next fill update applies them. The maximum then replaces size
    // less padding, so 0.25 of 80 gives 20 wide, and the height is the full 20.
    button->SetManualFillSize(true, {80, 20});
    button->SetFillSpriteSize(0.25f);
    EXPECT_EQ(fill->GetDimensions(), engine::Vector2(20, 20));
    // A NaN fraction shows empty, not a broken sprite.
    button->SetRunProgress(std::nanf(""), true);
    EXPECT_EQ(fill->GetDimensions(), engine::Vector2(0, 20));
    EXPECT_FALSE(FillRendererOn());
}

// While running, the bar shows the part already used up, 1 - 0.25 = 0.75, and the fill stays at
// zero width. Recharging hands the display back to the fill, 0.4 of 100 being 40, and the bar
// returns to zero.
TEST_F(RechargeButtonTest, AChargeUpButtonDrivesItsBarInsteadOfTheFillWhileRunning) {
    RechargeButton* button = Make(true, true);
    EXPECT_EQ(chargeBar->GetCurrentValue(), 0.0f);
    button->SetRunProgress(0.25f, true);
    EXPECT_EQ(chargeBar->GetCurrentValue(), 0.75f);
    EXPECT_EQ(fill->GetDimensions().x, 0.0f);
    button->SetRechargeProgress(0.4f);
    EXPECT_EQ(chargeBar->GetCurrentValue(), 0.0f);
    EXPECT_FLOAT_EQ(fill->GetDimensions().x, 40.0f);
    button->SetFullyCharged(true);
    EXPECT_EQ(chargeBar->GetCurrentValue(), 0.0f);
    EXPECT_FLOAT_EQ(fill->GetDimensions().x, 100.0f);
}

// No progress call is made, so the change of the interaction flag alone must redraw the button in
// its current state, in both directions.
TEST_F(RechargeButtonTest, TurningInteractionOffRebuildsTheLook) {
    RechargeButton* button = Make(true);
    button->SetInteractionEnabled(false);
    EXPECT_EQ(background->GetSpriteName(), "off");
    EXPECT_FALSE(fill->GetGameObject().GetActiveSelf());
    button->SetInteractionEnabled(true);
    EXPECT_EQ(background->GetSpriteName(), "std");
    EXPECT_TRUE(fill->GetGameObject().GetActiveSelf());
}

TEST_F(RechargeButtonTest, TheDefaultLabelFollowsLanguageChangesUntilTheButtonIsGone) {
    // The first text is the starting language; SwitchTo(true) selects the second and
    // SwitchTo(false) goes back to the first.
    UseLanguages({{"SKILL_HEAL", {u"Heal", u"Iyasu"}}});
    RechargeButton* button =
        MakeButton<RechargeButton>("Skill", {200, 200}, {120, 40}, [&](RechargeButton& b, engine::GameObject& o) {
            // Only the label is set, so this button also has to work with no sprites, colliders or
            // hover objects.
            RechargeButton::Parts parts;
            parts.label = label = AddLabel(o);
            b.SetParts(parts);
            b.SetDefaultText("SKILL_HEAL");
        });
    EXPECT_EQ(label->shown, u"Heal");
    SwitchTo(true);
    EXPECT_EQ(label->shown, u"Iyasu");
    button->SetText(ProcessedString::Make(u"Stop"));
    EXPECT_EQ(label->shown, u"Stop");
    // Destroyed at once, so the following switch happens with the button already gone. Getting
    // through that switch is the whole check, as no value is compared afterwards.
    runtime.DestroyImmediate(&button->GetGameObject());
    SwitchTo(false);  // must not reach the destroyed button
    SUCCEED();
}

}  // namespace
}  // namespace interface_test
