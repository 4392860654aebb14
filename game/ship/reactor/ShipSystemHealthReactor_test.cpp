/*
 * Drives the reactor's damage, repair and countdown rules with a fixed frame time and test
 * services that record speech and explosions. Tests set health fields directly where a starting
 * point is needed, then call the public methods and let Frames tick the reactor. The explosion is
 * finished by hand, so the time between its start and the Destroyed state can be checked.
 */
#include "game/ship/reactor/ShipSystemHealthReactor.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/ship/testing/ShipInteriorTestServices.h"

namespace {

using State = ShipSystemHealthReactor::CurrentState;

class ReactorHealthFixture : public ::testing::Test {
protected:
    void SetUp() override {
        reactor = runtime.CreateGameObject("ReactorHealth")->AddComponent<ShipSystemHealthReactor>();
        reactor->SetUpSections(300.0f);  // three sections of 100
        // Repairs read the frame time themselves, so this also fixes the size of a repair made
        // outside Frames.
        runtime.GetTime().deltaTime = dt;
    }
    void Frames(float seconds, bool repairing = false) {
        // Adding a half rounds to the nearest frame count; plain truncation could lose a frame
        // when the division lands just under a whole number.
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) {
            // The repair has to come before Tick, which reads the repair flag and clears it at the
            // end.
            if (repairing) reactor->RepairOverTime(1.0f);
            reactor->Tick();
        }
    }

    static constexpr float dt = 0.1f;
    engine::Runtime runtime;
    ShipInteriorTestServices services;
    ShipSystemHealthReactor* reactor = nullptr;
    DamageInformation hit;
};

TEST_F(ReactorHealthFixture, AHitLargerThanASectionTakesOnlyThatSection) {
    // 100 of the 250 empties the section and the other 150 is dropped, so one of the two spare
    // sections moves up full.
    reactor->OnDamage(hit, 250.0f);
    EXPECT_EQ(reactor->GetFullHealthBarSections(), 1);
    EXPECT_FLOAT_EQ(reactor->m_currentHealth, 100.0f);
    EXPECT_EQ(reactor->GetCurrentState(), State::Normal);
}

// A hit that leaves a section at exactly 0 loses it, so the reactor never sits at 0 untargetable
// with full sections behind it; the last one so lost makes it sub-critical.
TEST_F(ReactorHealthFixture, ASectionLeftAtExactlyZeroIsLost) {
    reactor->OnDamage(hit, 40.0f);
    // 100 - 40 - 60 leaves exactly 0, which already counts as losing the section.
    reactor->OnDamage(hit, 60.0f);
    EXPECT_EQ(reactor->GetFullHealthBarSections(), 1);
    EXPECT_FLOAT_EQ(reactor->m_currentHealth, 100.0f);
    EXPECT_TRUE(reactor->IsTargetable());

    reactor->OnDamage(hit, 100.0f);
    EXPECT_EQ(reactor->GetFullHealthBarSections(), 0);
    // No section is left behind this one, so its loss starts the sub-critical countdown.
    reactor->OnDamage(hit, 100.0f);
    EXPECT_EQ(reactor->GetCurrentState(), State::SubCritical);
    EXPECT_FLOAT_EQ(reactor->GetCurrentCountdownExact(), 45.0f);
    EXPECT_FALSE(reactor->IsTargetable());
}

TEST_F(ReactorHealthFixture, ARepairStoppedAsItBeganANewSectionLeavesTheReactorDamageable) {
    reactor->m_remainingSections = 0;
    reactor->m_currentHealth = 99.9f;
    // One frame restores 0.05 * 0.1 * 100 = 0.5, which takes 99.9 to 100.4 and over the top.
    reactor->RepairOverTime(1.0f);  // overflows: one more full section, the new one at 0
    ASSERT_EQ(reactor->GetFullHealthBarSections(), 1);
    ASSERT_EQ(reactor->m_currentHealth, 0.0f);
    EXPECT_TRUE(reactor->IsTargetable());
    // The overflow has just opened a three second window in which the hit below would be ignored.
    reactor->m_invincibilityTimer = 0.0f;
    // The empty section gives way first, using up the spare one, and the 30 then comes off a full
    // 100.
    reactor->OnDamage(hit, 30.0f);
    EXPECT_EQ(reactor->GetFullHealthBarSections(), 0);
    EXPECT_FLOAT_EQ(reactor->m_currentHealth, 70.0f);
}

TEST_F(ReactorHealthFixture, NearlyInvincibleTakesHalfAtNinetyPercentAndNoneAtEighty) {
    reactor->SetNearlyInvincible(true);
    // (2 + 0.7) / 3 is 0.9, halfway between 0.8 and 1, so half of the 10 gets through.
    reactor->m_currentHealth = 70.0f;  // overall 0.9
    reactor->OnDamage(hit, 10.0f);
    EXPECT_NEAR(reactor->m_currentHealth, 65.0f, 1e-3f);
    reactor->m_currentHealth = 40.0f;  // overall 0.8
    reactor->OnDamage(hit, 10.0f);
    EXPECT_FLOAT_EQ(reactor->m_currentHealth, 40.0f);
}

TEST_F(ReactorHealthFixture, NormalToSubCriticalToCriticalToTheExplosion) {
    // One call moves the reactor a single stage, so it stops at sub-critical.
    reactor->ForceDestroy();
    ASSERT_EQ(reactor->GetCurrentState(), State::SubCritical);
    EXPECT_EQ(services.CountSpeech(ShipSpeechTrigger::ReactorSubcritical), 1);

    Frames(20.0f);
    EXPECT_NEAR(reactor->GetCurrentCountdownExact(), 25.0f, 1e-3f);
    Frames(10.0f, true);
    EXPECT_NEAR(reactor->GetCurrentCountdownExact(), 25.0f, 1e-3f) << "a running repair holds the countdown";
    EXPECT_NEAR(reactor->GetSubcriticalRepairProgressNormalised(), 10.0f / 25.0f, 1e-3f);
    // Without repair both values move again: progress falls from 10 to 8 and the countdown from 25
    // to 23. That is still above 15, a third of 45, where the warning is due.
    Frames(2.0f);
    EXPECT_NEAR(reactor->m_subcriticalRepairProgress, 8.0f, 1e-3f) << "a paused repair loses 1 a second";
    EXPECT_NEAR(reactor->GetCurrentCountdownExact(), 23.0f, 1e-3f);
    EXPECT_EQ(services.CountSpeech(ShipSpeechTrigger::ReactorVerySubcritical), 0);

    // The extra 0.1 is needed because the countdown must go below 0, not just reach it.
    Frames(23.1f);
    ASSERT_EQ(reactor->GetCurrentState(), State::Critical);
    EXPECT_EQ(services.CountSpeech(ShipSpeechTrigger::ReactorVerySubcritical), 1);
    EXPECT_FLOAT_EQ(reactor->GetCurrentCountdownExact(), 30.0f);
    reactor->OnDamage(hit, 10.0f);
    reactor->RepairOverTime(1.0f);
    EXPECT_EQ(reactor->GetCurrentState(), State::Critical) << "nothing leaves critical but the explosion";

    Frames(29.9f);
    EXPECT_EQ(services.explosions, 0);
    // Several ticks ask for the explosion here, as the reactor stays critical until the callback
    // is run.
    Frames(0.3f);
    EXPECT_EQ(services.explosions, 1) << "started once, though asked every frame";
    EXPECT_EQ(reactor->GetCurrentState(), State::Critical);
    ASSERT_TRUE(services.finishExplosion);
    services.finishExplosion();
    EXPECT_TRUE(reactor->IsDestroyed());
}

TEST_F(ReactorHealthFixture, AFinishedSubCriticalRepairGivesNothingUntilRepairedFurther) {
    reactor->GoSubCritical();
    // About 250 steps of 0.1 seconds finish the 25 second repair; the limit of 300 keeps a repair
    // that never finishes from looping forever.
    for (int i = 0; i < 300 && reactor->GetCurrentState() == State::SubCritical; ++i) {
        reactor->RepairOverTime(1.0f);
        reactor->Tick();
    }
    EXPECT_NEAR(reactor->GetCurrentCountdownExact(), 45.0f, 1e-3f);
    ASSERT_EQ(reactor->GetCurrentState(), State::Normal);
    EXPECT_EQ(reactor->m_currentHealth, 0.0f);
    EXPECT_EQ(reactor->GetFullHealthBarSections(), 0);
    EXPECT_FLOAT_EQ(reactor->GetNumSectionsRemainingNormalised(), 0.0f);
    // The window opens at 5 seconds, and the Tick in the same pass has already taken 0.1 from it.
    EXPECT_GT(reactor->m_invincibilityTimer, 4.0f);
    reactor->OnDamage(hit, 10.0f);
    EXPECT_EQ(reactor->GetCurrentState(), State::Normal) << "nothing to lose yet";

    Frames(1.0f, true);  // 5 health a second at speed 1
    EXPECT_NEAR(reactor->m_currentHealth, 5.0f, 1e-3f);
    // 5 health is enough for the current section to count as one of the three.
    EXPECT_FLOAT_EQ(reactor->GetNumSectionsRemainingNormalised(), 1.0f / 3.0f);
}

TEST_F(ReactorHealthFixture, SelfDestructReplacesTheSubCriticalCountdown) {
    reactor->GoSubCritical();
    Frames(5.0f);
    reactor->ActivateSelfDestruct();
    EXPECT_EQ(reactor->GetCurrentState(), State::Critical);
    EXPECT_FLOAT_EQ(reactor->GetCurrentCountdownExact(), 30.0f);
    EXPECT_EQ(services.CountSpeech(ShipSpeechTrigger::ReactorCritical), 0) << "self-destruct says nothing";
    reactor->ActivateSelfDestruct();
    EXPECT_FLOAT_EQ(reactor->GetCurrentCountdownExact(), 30.0f);
}

TEST_F(ReactorHealthFixture, RepairRefillsSectionBySectionAndStopsFull) {
    reactor->m_remainingSections = 1;
    reactor->m_currentHealth = 96.0f;
    // 96 + 5 passes 100, so the section is banked and the new one starts at 0.
    reactor->RepairFromInspirationalSpeech(0.05f);
    EXPECT_EQ(reactor->GetFullHealthBarSections(), 2);
    EXPECT_EQ(reactor->m_currentHealth, 0.0f);
    // Both spare sections are already full, so the 150 is capped at 100 instead of adding a third.
    reactor->RepairFromInspirationalSpeech(1.5f);
    EXPECT_EQ(reactor->GetFullHealthBarSections(), 2);
    EXPECT_FLOAT_EQ(reactor->m_currentHealth, 100.0f);
    EXPECT_TRUE(reactor->IsFullyRepaired());
}

}  // namespace
