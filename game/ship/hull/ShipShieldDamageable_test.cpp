/*
 * Checks the recharge policy's figures for a given number of powered units, and then one shield
 * section through hits, pauses and recharge. ShieldFixture calls the section's Tick itself in
 * steps of 0.1 s, so after the set-up time passes for it only through Frames. The expected numbers
 * rest on a full health of 1000, an initial share of 0.25 and a pause of 10 s after a knock-down.
 */
#include "game/ship/hull/ShipShieldDamageable.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"
#include "game/ship/systems/ShipSystemHealth.h"

namespace {

// With three units the rate runs in a line from 0.05 at one unit to 0.2 at all: 2 of 3 gives a
// normalised (2 - 1) / (3 - 1) = 0.5 and a rate of 0.05 + 0.5 * 0.15 = 0.125. A normalised 0
// therefore does not mean unpowered, as one unit or backup power alone shows.
struct PowerCase {
    int maxUnits;
    int functional;
    bool backup;
    float rate;
    float normalised;
};

class ShieldPower : public ::testing::TestWithParam<PowerCase> {
protected:
    engine::Runtime runtime;
    ShipInteriorTestServices services;
};

TEST_P(ShieldPower, RateFollowsTheShieldSystemsFunctionalUnits) {
    const PowerCase c = GetParam();
    auto* reactor = runtime.CreateGameObject("Reactor")->AddComponent<ShipReactor>();
    auto* shields = runtime.CreateGameObject("Shields")->AddComponent<ReactorDrivenSystem>();
    shields->m_maxPowerUnits = c.maxUnits;
    reactor->m_allSystems.emplace_back(shields);
    reactor->SetUpPowerUnits(c.functional);
    auto* policy = runtime.CreateGameObject("Policy")->AddComponent<ShipShieldRechargeReactorPower>();
    policy->m_reactorSystem = shields;
    policy->SetBackupPowerOn(c.backup);

    EXPECT_FLOAT_EQ(policy->GetRechargeRate(), c.rate);
    EXPECT_FLOAT_EQ(policy->GetRechargeRateNormalised(), c.normalised);
    EXPECT_EQ(policy->IsPowered(), c.rate > 0.0f);
    EXPECT_FALSE(std::isnan(policy->GetDelayAfterHit()));
    EXPECT_FLOAT_EQ(policy->GetDelayAfterZeroHealth(), c.rate > 0.0f ? 10.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShieldPower,
                         ::testing::Values(PowerCase{3, 0, false, 0.0f, 0.0f}, PowerCase{3, 1, false, 0.05f, 0.0f},
                                           PowerCase{3, 2, false, 0.125f, 0.5f}, PowerCase{3, 3, false, 0.2f, 1.0f},
                                           PowerCase{3, 0, true, 0.05f, 0.0f}, PowerCase{3, 3, true, 0.2f, 1.0f},
                                           // One maximum unit: its unit is full power, not a division by 0.
                                           PowerCase{1, 1, false, 0.2f, 1.0f}, PowerCase{1, 0, false, 0.0f, 0.0f}));

class ShieldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* object = runtime.CreateGameObject("Shield0");
        collider = object->AddComponent<engine::BoxCollider>();
        policy = object->AddComponent<ShipShieldRechargeManualSet>();
        shield = object->AddComponent<ShipShieldDamageable>();
        shield->m_rechargeInfo = policy;
        // Set before the first Step, in which Start would otherwise scale the default health of
        // 1000 that the tests count on.
        shield->m_useDifficultyScaling = false;
        shield->m_initialRechargePercentage = 0.25f;
        // Tick takes its step from the engine's clock, and Frames calls Tick without stepping the
        // runtime, so the value has to be set here.
        runtime.GetTime().deltaTime = dt;
        runtime.Step(dt);  // start: full health of 1000, colliders on
    }
    void Frames(float seconds) {
        // The added 0.5 rounds to the nearest whole frame, as 9.9 / 0.1 in floats may fall just
        // under 99 and be cut to 98.
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) shield->Tick();
    }
    void Hit(float amount, bool direct = true) { shield->OnDamageTaken(DamageInformation{}, amount, {}, {}, direct); }

    static constexpr float dt = 0.1f;
    engine::Runtime runtime;
    ShipInteriorTestServices services;
    engine::BoxCollider* collider = nullptr;
    ShipShieldRechargeManualSet* policy = nullptr;
    ShipShieldDamageable* shield = nullptr;
};

TEST_F(ShieldFixture, AHitOfExactlyTheRemainingHealthKnocksTheSectionDown) {
    ASSERT_FLOAT_EQ(shield->GetHealth(), 1000.0f);
    Hit(1000.0f);
    EXPECT_EQ(shield->GetHealth(), 0.0f);
    EXPECT_FALSE(shield->AcceptDamage());
    EXPECT_FALSE(collider->IsEnabled());
}

// The shield reads combat's own damage record: an impact (an asteroid) is scaled by the impact
// multiplier, and the record's shield multiplier scales what is left.
TEST_F(ShieldFixture, TheDamageRecordsSourceAndShieldMultiplierScaleTheHit) {
    struct Case {
        DamageSource source;
        float shieldMultiplier;
        float lost;
    };
    shield->m_asteroidHitDamageMultiplier = 3.0f;
    // The five cases run on one section without a Tick between them, so nothing recharges; they
    // cost 675 together and leave 325, which keeps each hit clear of a knock-down.
    for (const Case& c : {Case{DamageSource::ShipWeaponStandard, 1.0f, 100.0f}, Case{DamageSource::Fire, 1.0f, 100.0f},
                          Case{DamageSource::ShipImpact, 1.0f, 300.0f}, Case{DamageSource::ShipImpact, 0.5f, 150.0f},
                          Case{DamageSource::InternalWeapon, 0.25f, 25.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.source));
        const float before = shield->GetHealth();
        DamageInformation info;
        info.m_damageSource = c.source;
        info.m_shieldMultiplier = c.shieldMultiplier;
        shield->OnDamageTaken(info, 100.0f, {}, {}, true);
        EXPECT_NEAR(before - shield->GetHealth(), c.lost, 1e-3f);
    }
}

TEST_F(ShieldFixture, RechargingFromNothingJumpsToTheInitialShareAndTurnsTheCollidersOn) {
    Hit(1000.0f);
    Frames(9.9f);
    EXPECT_EQ(shield->GetHealth(), 0.0f) << "10 s pause after a knock-down";
    // Tick checks the timer before advancing it, so the recharge begins on the 101st frame after
    // the hit, when the timer stands just over 10. One frame earlier would already show 255.
    Frames(0.2f);
    EXPECT_NEAR(shield->GetHealth(), 250.0f, 1e-3f);
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_TRUE(shield->DidRechargeLastFrame());
    Frames(1.0f);
    EXPECT_NEAR(shield->GetHealth(), 300.0f, 1e-2f) << "then 5 % of full health a second";
}

TEST_F(ShieldFixture, HitsRestartThePauseButIndirectDamageDoesNothing) {
    Hit(100.0f);
    for (int i = 0; i < 5; ++i) {
        Frames(2.5f);
        Hit(1.0f);
    }
    EXPECT_NEAR(shield->GetHealth(), 895.0f, 1e-3f) << "kept being hit, never recharged";
    Hit(500.0f, false);
    EXPECT_NEAR(shield->GetHealth(), 895.0f, 1e-3f);
    Frames(2.5f);
    Hit(0.0f, false);
    // By the end 3.5 s have passed since the last direct hit, enough for the pause, but only 1 s
    // since the indirect one.
    Frames(1.0f);
    EXPECT_GT(shield->GetHealth(), 895.0f) << "the indirect hit did not restart the pause";
}

TEST_F(ShieldFixture, OverdriveTakesNoHealthButResetsThePauseAndShowsFull) {
    Hit(500.0f);
    Frames(4.0f);
    shield->SetOverdrive(true);
    // Read after the 4 s because the recharge may already have raised the 500 by then.
    const float before = shield->GetHealth();
    Hit(300.0f);
    EXPECT_FLOAT_EQ(shield->GetHealth(), before);
    EXPECT_EQ(shield->m_timeSinceHit, 0.0f);
    Frames(0.1f);
    EXPECT_EQ(shield->GetShownColourValue(), 1.0f);
}

TEST_F(ShieldFixture, ADestroyedGeneratorKeepsTheSectionDown) {
    auto* generator = runtime.CreateGameObject("Generator")->AddComponent<ShipSystemHealth>();
    generator->m_currentHealth = 0.0f;
    shield->m_usesSystemHealth = generator;
    Frames(0.1f);
    EXPECT_EQ(shield->GetHealth(), 0.0f);
    EXPECT_FALSE(collider->IsEnabled());
    Frames(20.0f);
    EXPECT_EQ(shield->GetHealth(), 0.0f);
    generator->m_currentHealth = 100.0f;
    // The pause ran on while the generator was destroyed, so health returns well within these 10.1
    // s; the test leaves the exact moment open.
    Frames(10.1f);
    EXPECT_GT(shield->GetHealth(), 0.0f);
}

TEST_F(ShieldFixture, AnUnpoweredPolicyDoesNotRecharge) {
    Hit(400.0f);
    policy->SetPowered(false);
    Frames(20.0f);
    EXPECT_NEAR(shield->GetHealth(), 600.0f, 1e-3f);
    // Starts as true so that the check below proves the call wrote it.
    bool recharging = true;
    EXPECT_EQ(shield->GetCurrentRechargeSpeed(recharging), 0.0f);
    EXPECT_FALSE(recharging);
}

}  // namespace
