// The defence panel's and shield displays' rules: which purge look shows, the countdown's pulse,
// the shield effectiveness figure, the hull value behind a shield section, and the recharge
// animations that restart together on the shared clock.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/sprites/SlicedSprite.h"
#include "engine/sprites/SpriteFramePlayer.h"
#include "game/control/panels/defence/DefenceStationPanel.h"
#include "game/control/panels/defence/ShieldSectionRechargeAnimController.h"
#include "game/control/panels/defence/ShieldSectionStatusColours.h"
#include "game/control/panels/defence/ShieldSectionStatusUI.h"

namespace {

using View = DefenceStationPanel::PurgeView;

// One case for ChoosePurgeView: the purge state as a plain int (0 ready, 1 counting down, 2
// purging), whether the dock slot is free, and the look expected.
struct PurgeViewRow {
    int state;
    bool slotFree;
    View view;
};

// Empty because ChoosePurgeView is static: the test needs nothing but its row, and each row runs
// and fails as its own case.
class DefencePurgeView : public ::testing::TestWithParam<PurgeViewRow> {};

TEST_P(DefencePurgeView, FollowsThePurgeAndTheCargoBaySlot) {
    EXPECT_EQ(DefenceStationPanel::ChoosePurgeView(GetParam().state, GetParam().slotFree), GetParam().view);
}

// Only state 0 depends on the slot; state 1 appears with both slot values to show that the slot no
// longer matters once the countdown runs.
INSTANTIATE_TEST_SUITE_P(States, DefencePurgeView,
                         ::testing::Values(PurgeViewRow{0, true, View::Ready},
                                           PurgeViewRow{0, false, View::CargoBayBlocked},
                                           // The purge holds the slot itself: counting down or
                                           // purging never reads as blocked.
                                           PurgeViewRow{1, false, View::CountingDown},
                                           PurgeViewRow{1, true, View::CountingDown},
                                           PurgeViewRow{2, false, View::Purging}));

TEST(DefencePurgePulse, RepeatsEightTimesOverTheCountdown) {
    // An 8 s countdown pulses once a second.
    EXPECT_FLOAT_EQ(DefenceStationPanel::PurgePulsePhase(8.0f, 8.0f), 0.0f);
    // A quarter of a second has gone from a one-second pulse, so the phase is 0.25. It rises as
    // the seconds left fall.
    EXPECT_FLOAT_EQ(DefenceStationPanel::PurgePulsePhase(8.0f, 7.75f), 0.25f);
    EXPECT_FLOAT_EQ(DefenceStationPanel::PurgePulsePhase(8.0f, 7.5f), 0.5f);
    // 1.5 s have gone: one whole pulse and half of the second, so the whole part must drop out and
    // leave 0.5.
    EXPECT_NEAR(DefenceStationPanel::PurgePulsePhase(8.0f, 6.5f), 0.5f, 1e-5f);
    // 7.75 s have gone, which is three quarters through the eighth and last pulse.
    EXPECT_NEAR(DefenceStationPanel::PurgePulsePhase(8.0f, 0.25f), 0.75f, 1e-5f);
    // The shipped 5 s countdown: a pulse every 0.625 s.
    EXPECT_NEAR(DefenceStationPanel::PurgePulsePhase(5.0f, 5.0f - 0.3125f), 0.5f, 1e-5f);
    // Walks the whole countdown in 800 steps of 0.01 s and counts each drop in phase as the start
    // of a new pulse.
    int wraps = 0;
    float previous = 0.0f;
    for (int step = 1; step <= 800; ++step) {
        const float phase = DefenceStationPanel::PurgePulsePhase(8.0f, 8.0f - step * 0.01f);
        // The phase includes 0 but stays short of 1, so the end of one pulse and the start of the
        // next are the same point.
        EXPECT_GE(phase, 0.0f);
        EXPECT_LT(phase, 1.0f);
        if (phase < previous) ++wraps;
        previous = phase;
    }
    // Seven wraps fall inside the countdown; the eighth comes on the last step, where no time is
    // left and the phase is back at 0.
    EXPECT_EQ(wraps, 8);
    // A countdown of no length stands still rather than dividing by zero.
    EXPECT_EQ(DefenceStationPanel::PurgePulsePhase(0.0f, 0.0f), 0.0f);
    // A negative length takes the same way out as a length of zero.
    EXPECT_EQ(DefenceStationPanel::PurgePulsePhase(-1.0f, 0.0f), 0.0f);
}

TEST(DefenceShieldEffectiveness, ReadsNoughtUnpoweredAndOneToTwoHundredPowered) {
    // Without power the rate is ignored: even a full rate reads 0, not 200.
    EXPECT_EQ(DefenceStationPanel::ShieldEffectivenessPercent(false, 1.0f), 0);
    EXPECT_EQ(DefenceStationPanel::ShieldEffectivenessPercent(true, 0.0f), 100);
    EXPECT_EQ(DefenceStationPanel::ShieldEffectivenessPercent(true, 1.0f), 200);
    // A third is 33.33 percent, which rounds to 33 on top of the base 100.
    EXPECT_EQ(DefenceStationPanel::ShieldEffectivenessPercent(true, 1.0f / 3.0f), 133);
    // Ties go to even.
    EXPECT_EQ(DefenceStationPanel::ShieldEffectivenessPercent(true, 0.125f), 112);
    // 137.5 goes up to 138 while 112.5 above goes down to 112; rounding halves upwards would give
    // 113 there.
    EXPECT_EQ(DefenceStationPanel::ShieldEffectivenessPercent(true, 0.375f), 138);
    // Out-of-range rates stay within the figure's range.
    EXPECT_EQ(DefenceStationPanel::ShieldEffectivenessPercent(true, 2.0f), 200);
    // A rate that is not a number counts as 0, which leaves the base 100 of a powered shield.
    EXPECT_EQ(DefenceStationPanel::ShieldEffectivenessPercent(true, std::nanf("")), 100);
}

TEST(ShieldSectionHull, TakesTheMeanOfTheWeakestAndTheAverage) {
    // The weakest is 0.5 and the mean 0.75, so the result is 0.625: lower than the plain mean, so
    // that one bad section shows.
    EXPECT_FLOAT_EQ(ShieldSectionStatusUI::HullValue({1.0f, 0.5f}), (0.5f + 0.75f) / 2.0f);
    // With a single section the weakest and the mean are the same number, so its health comes back
    // unchanged.
    EXPECT_FLOAT_EQ(ShieldSectionStatusUI::HullValue({0.2f}), 0.2f);
    EXPECT_FLOAT_EQ(ShieldSectionStatusUI::HullValue({1.0f, 1.0f, 1.0f}), 1.0f);
    // A destroyed section beside a whole one gives (0 + 0.5) / 2.
    EXPECT_FLOAT_EQ(ShieldSectionStatusUI::HullValue({0.0f, 1.0f}), 0.25f);
    // No hull behind the shield: nothing shown as damaged (and no NaN from an empty mean).
    EXPECT_FLOAT_EQ(ShieldSectionStatusUI::HullValue({}), 1.0f);
    // 12.5 is a tie and goes to the even 12; the next two cases are clamped to the ends of 0 to
    // 100.
    EXPECT_EQ(ShieldSectionStatusUI::ChargePercent(0.125f), 12);
    EXPECT_EQ(ShieldSectionStatusUI::ChargePercent(1.5f), 100);
    EXPECT_EQ(ShieldSectionStatusUI::ChargePercent(-0.5f), 0);
}

TEST(ShieldSectionRechargeAnim, LoopShortensWithTheRateAndRestartsAtItsBoundaries) {
    EXPECT_FLOAT_EQ(ShieldSectionRechargeAnimController::LoopTime(0.5f, 2.0f, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(ShieldSectionRechargeAnimController::LoopTime(0.5f, 2.0f, 1.0f), 0.5f);
    // Halfway between the longest loop of 2 s and the shortest of 0.5 s.
    EXPECT_FLOAT_EQ(ShieldSectionRechargeAnimController::LoopTime(0.5f, 2.0f, 0.5f), 1.25f);
    // A rate above 1 is clamped, so the loop never gets shorter than its minimum.
    EXPECT_FLOAT_EQ(ShieldSectionRechargeAnimController::LoopTime(0.5f, 2.0f, 3.0f), 0.5f);
    // The step runs from 1.99 to 2.01, over the boundary at 2.
    EXPECT_TRUE(ShieldSectionRechargeAnimController::CrossedLoopBoundary(2.01f, 0.02f, 2.0f));
    // Landing exactly on a boundary counts as crossing it.
    EXPECT_TRUE(ShieldSectionRechargeAnimController::CrossedLoopBoundary(4.0f, 0.02f, 2.0f));
    EXPECT_FALSE(ShieldSectionRechargeAnimController::CrossedLoopBoundary(1.0f, 0.02f, 2.0f));
    EXPECT_FALSE(ShieldSectionRechargeAnimController::CrossedLoopBoundary(1.0f, 0.02f, 0.0f));
}

TEST(ShieldSectionRechargeAnim, SectionsOnOneClockRestartTogetherAndTheIdleClockResets) {
    engine::Runtime runtime;
    auto* colours = runtime.CreateGameObject("Shields")->AddComponent<ShieldSectionStatusColours>();
    std::vector<ShieldSectionRechargeAnimController*> anims;
    for (const char* name : {"Forward", "Rear"}) {
        engine::GameObject* o = runtime.CreateGameObject(name);
        o->AddComponent<engine::SlicedSprite>();
        auto* player = o->AddComponent<engine::SpriteFramePlayer>();
        player->SetFrames({"a", "b"});
        auto* anim = o->AddComponent<ShieldSectionRechargeAnimController>();
        anim->m_spriteAnimator = player;
        anim->m_shieldSectionStatusColours = colours;
        anims.push_back(anim);
    }
    anims[0]->SetPlaying(true, 1.0f);  // a 0.5 s loop
    anims[1]->SetPlaying(true, 1.0f);
    std::vector<int> restarts[2];
    // An eighth of a second is exact in binary, so the clock lands on 0.5 and 1.0 without rounding
    // error and the frame numbers below are certain.
    const float dt = 0.125f;
    for (int frame = 0; frame < 12; ++frame) {
        // Both sections tick before the clock advances, so they read the same time in a frame, as
        // Update and LateUpdate arrange it in the game.
        for (int i = 0; i < 2; ++i)
            if (anims[i]->Tick(dt)) restarts[i].push_back(frame);
        colours->Advance(dt);
    }
    EXPECT_EQ(restarts[0], restarts[1]);
    // Frame 0 restarts too: the clock stands at 0 and the step before it lies in the previous
    // loop. After that, 0.5 s is four frames.
    EXPECT_EQ(restarts[0], (std::vector<int>{0, 4, 8})) << "a 0.5 s loop over 1.5 s";
    EXPECT_FLOAT_EQ(colours->m_animSyncTimer, 1.5f);
    // Once nobody reads it the clock falls back to 0.
    anims[0]->SetPlaying(false, 1.0f);
    anims[1]->SetPlaying(false, 1.0f);
    // A stopped section returns before it reads the clock, so the Advance that follows finds no
    // reader and resets the time.
    anims[0]->Tick(dt);
    colours->Advance(dt);
    EXPECT_EQ(colours->m_animSyncTimer, 0.0f);
}

}  // namespace
