#include "game/control/panels/widgets/ToolTipText.h"

#include "game/interface/buttons/StandardButton.h"
#include "game/interface/testing/WidgetTestFixture.h"

namespace interface_test {
namespace {

// Two buttons with tooltips, a default line, built inactive so the links are set before waking.
class ToolTipTextTest : public WidgetFixture {
protected:
    void SetUp() override {
        UseLanguages({{"tip_default", {u"Choose", u"選択"}},
                      {"tip_a", {u"Take off", u"離陸"}},
                      {"tip_b", {u"Charge", u"充電"}}});
        a = MakeButton<StandardButton>("A", {100, 100}, {60, 40}, [](StandardButton&, engine::GameObject&) {});
        b = MakeButton<StandardButton>("B", {300, 100}, {60, 40}, [](StandardButton&, engine::GameObject&) {});
        engine::GameObject* o = runtime.CreateGameObject("Tips");
        o->SetActive(false);
        text = AddLabel(*o);
        tips = o->AddComponent<ToolTipText>();
        tips->m_textSetter = text;
        tips->m_defaultText = "tip_default";
        tips->m_tooltips = {{"tip_a", a}, {"tip_b", b}};
        o->SetActive(true);
    }
    void UseController(bool on) { stack->ChangeStack(!on); }

    StandardButton* a = nullptr;
    StandardButton* b = nullptr;
    RecordingText* text = nullptr;
    ToolTipText* tips = nullptr;
};

TEST_F(ToolTipTextTest, WithTheMouseAHoverShowsAtOnceAndOnlyItsOwnEndHidesIt) {
    EXPECT_EQ(text->shown, u"Choose");
    a->OnHoverBegin.Invoke();
    EXPECT_EQ(text->shown, u"Take off");
    b->OnHoverBegin.Invoke();
    EXPECT_EQ(text->shown, u"Charge");
    a->OnHoverEnd.Invoke();
    EXPECT_EQ(text->shown, u"Charge") << "the end of a hover not shown changes nothing";
    b->OnHoverEnd.Invoke();
    EXPECT_EQ(text->shown, u"Choose");
}

TEST_F(ToolTipTextTest, UnderAControllerTheFirstHoverWaitsOutTheDelayAfterEnabling) {
    UseController(true);
    tips->GetGameObject().SetActive(false);
    tips->GetGameObject().SetActive(true);  // the delay starts again
    a->OnHoverBegin.Invoke();
    EXPECT_EQ(text->shown, u"Choose") << "waiting";
    tips->Step(1.9f, true);
    EXPECT_EQ(text->shown, u"Choose");
    tips->Step(0.2f, true);
    EXPECT_EQ(text->shown, u"Take off") << "shown once the delay has run out";
    b->OnHoverBegin.Invoke();
    EXPECT_EQ(text->shown, u"Charge") << "later hovers show at once";

    // Enabled again: a shown tooltip goes, and the mouse clears the delay at once.
    tips->GetGameObject().SetActive(false);
    tips->GetGameObject().SetActive(true);
    EXPECT_EQ(text->shown, u"Choose");
    EXPECT_EQ(tips->GetCurrent(), nullptr);
    UseController(false);
    tips->Step(0.01f, false);
    a->OnHoverBegin.Invoke();
    EXPECT_EQ(text->shown, u"Take off");
}

// The mouse filter hovers a button through its own entry points; a standard button passes them
// on, so its tooltip ends when the pointer leaves.
TEST_F(ToolTipTextTest, AStandardButtonsOwnHoverShowsAndEndsItsTooltip) {
    UISelectable& button = *a;
    button.HoverOver(UISelectable::InteractionData{});
    EXPECT_EQ(text->shown, u"Take off");
    button.HoverOff();
    EXPECT_EQ(text->shown, u"Choose");
}

}  // namespace
}  // namespace interface_test
