/*
 * Wires a TestRecharger to a RechargeButton and follows one recharge frame by frame, from the
 * click that starts it to the removal of the recharger.
 */
#include "game/interface/mission/TestRecharger.h"

#include "game/interface/buttons/RechargeButton.h"
#include "game/interface/testing/WidgetTestFixture.h"

namespace interface_test {
namespace {

class TestRechargerTest : public WidgetFixture {};

TEST_F(TestRechargerTest, AClickRunsTheButtonThroughARechargeFromZeroToOne) {
    engine::SlicedSprite* fill = nullptr;
    RechargeButton* button =
        MakeButton<RechargeButton>("Skill", {200, 200}, {120, 40}, [&](RechargeButton& b, engine::GameObject& o) {
            RechargeButton::Parts parts;
            parts.fill = fill = AddFace(o, "Fill");
            b.SetParts(parts);
            b.SetFillSize({100, 20}, {0, 0});
        });
    auto* recharger = runtime.CreateGameObject("Bench")->AddComponent<TestRecharger>();
    recharger->SetButton(button);
    // At 1/30 s a frame, 0.5 s takes 15 frames, so the 20 steps below run past the end of the
    // recharge.
    recharger->SetTimeToRecharge(0.5f);
    Step();  // started: subscribed

    button->DoOnClick();
    EXPECT_EQ(button->GetCurrentState(), RechargeButton::State::Recharging);
    EXPECT_EQ(fill->GetDimensions().x, 0.0f);
    std::vector<float> widths;
    for (int i = 0; i < 20; ++i) {
        Step();
        widths.push_back(fill->GetDimensions().x);
    }
    // Each frame of 1/30 s adds a fifteenth of the recharge until it is full.
    const float step = 100.0f / 15;
    EXPECT_GT(widths[1], 0.0f);
    for (size_t i = 1; i < widths.size(); ++i) {
        // The frame that reaches full width may add less than a whole step, so neither it nor the
        // frames after it are compared.
        if (widths[i] == 100.0f) break;
        EXPECT_NEAR(widths[i] - widths[i - 1], step, 1e-2f) << "frame " << i;
    }
    EXPECT_EQ(widths.back(), 100.0f);
    EXPECT_EQ(button->GetCurrentState(), RechargeButton::State::Recharging);

    // Once the bench is gone a click reaches nothing of it.
    runtime.DestroyImmediate(&recharger->GetGameObject());
    // A click still heard by the recharger would move the button from FullyCharged to Recharging,
    // so an unchanged state shows that the subscription is gone.
    button->SetFullyCharged(true);
    button->DoOnClick();
    EXPECT_EQ(button->GetCurrentState(), RechargeButton::State::FullyCharged);
}

}  // namespace
}  // namespace interface_test
