/*
 * Drives a single ShipSystemHealth by hand in steps of 0.1 s and checks its reliability timing,
 * damage, repair and flashes. The fixture fills in the state the tests rely on and counts
 * OnDestroy and OnRepair, while the test services stand in for landing, fires and beams and record
 * speech, flashes and influences. Tests set thresholds directly where a random draw would make the
 * timing unpredictable.
 */
#include "game/ship/systems/ShipSystemHealth.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/math/SharedRandom.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"
#include "game/ship/testing/ShipInteriorTestServices.h"

namespace {

class SystemHealthFixture : public ::testing::Test {
protected:
    void SetUp() override {
        health = runtime.CreateGameObject("Oxygen")->AddComponent<ShipSystemHealth>();
        health->m_doReliability = true;
        health->m_reliabilityFactor = 0.9f;
        health->m_systemName = "Oxygen";
        // Health defaults to 0, which would count as destroyed and make Tick skip the reliability
        // steps.
        health->m_currentHealth = health->m_maxHealth;
        health->OnDestroy.Subscribe([this] { ++destroyed; });
        health->OnRepair.Subscribe([this] { ++repaired; });
        runtime.GetTime().deltaTime = dt;
    }
    void Frames(float seconds, bool pumped = false) {
        // Adding 0.5 rounds to the nearest frame, so a quotient that lands just under a whole
        // number does not lose one.
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) {
            // Tick clears the repair mark at its end, so pumping has to set it anew before every
            // step.
            if (pumped) health->SetRepairedThisFrame();
            health->Tick();
        }
    }

    static constexpr float dt = 0.1f;
    engine::Runtime runtime;
    ShipInteriorTestServices services;
    ShipSystemHealth* health = nullptr;
    int destroyed = 0;
    int repaired = 0;
};

TEST_F(SystemHealthFixture, TheUnreliableStartIsDrawnFromTheSharedSourcePlusOneAndAHalfBreakTimes) {
    engine::SharedRandom::InitState(1234);
    const float expected = engine::SharedRandom::Range(0.0f, 600.0f / (1.0f - 0.9f)) + 45.0f;
    // The same seed again makes the method's single draw equal the one used for the expected
    // value. The 45 is 1.5 times the default break time of 30 s.
    engine::SharedRandom::InitState(1234);
    health->RecalculateUnreliableTime();
    EXPECT_FLOAT_EQ(health->m_timeUntilUnreliableStart, expected);
    EXPECT_GE(health->m_timeUntilUnreliableStart, 45.0f);

    health->m_reliabilityFactor = 1.0f;
    health->RecalculateUnreliableTime();
    EXPECT_EQ(health->m_timeUntilUnreliableStart, ShipSystemHealth::c_never);
}

TEST_F(SystemHealthFixture, AnUnreliableSystemBreaksAfterThirtySecondsUnlessPumped) {
    // Nine frames bring the count-up to about 0.9 and the tenth to about 1.0, the first value
    // above 0.95.
    health->m_timeUntilUnreliableStart = 0.95f;
    Frames(1.0f);  // unreliable on the tenth frame, whose countdown already runs
    ASSERT_TRUE(health->IsUnreliable());
    EXPECT_EQ(services.CountSpeech(ShipSpeechTrigger::SystemUnreliable), 1);

    // The countdown stands at 29.9 after the onset frame and at 19.9 after these 10 s; the 5
    // pumped seconds leave it there.
    Frames(10.0f);
    Frames(5.0f, true);
    EXPECT_TRUE(health->WasRepairedRecently());
    EXPECT_NEAR(health->m_unreliableToBrokenCountdown, 19.9f, 1e-3f) << "pumping holds the countdown";
    // Leaves about 0.1 s on the countdown, so the system still holds here and breaks within the
    // next three frames.
    Frames(19.8f);
    EXPECT_FALSE(health->WasRepairedRecently());
    EXPECT_EQ(destroyed, 0);
    Frames(0.3f);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(health->IsDestroyed());
    EXPECT_FALSE(health->IsUnreliable()) << "a destroyed system is no longer unreliable";

    health->Repair();
    EXPECT_EQ(repaired, 1);
    EXPECT_FLOAT_EQ(health->m_currentHealth, health->m_maxHealth);
}

TEST_F(SystemHealthFixture, RepairingAnUnreliableIntactSystemClearsItAndRaisesNoRepair) {
    // Health above 0 keeps Repair out of its restoring branch, so only the unreliable flag may
    // change.
    health->m_currentHealth = 40.0f;
    health->SetUnreliable(true);
    ASSERT_TRUE(health->IsUnreliable());
    health->Repair();
    EXPECT_FALSE(health->IsUnreliable());
    EXPECT_EQ(repaired, 0);
    EXPECT_FLOAT_EQ(health->m_currentHealth, 40.0f) << "lost health stays lost";
}

TEST_F(SystemHealthFixture, LandingEndsUnreliabilityAndStartsNone) {
    health->SetUnreliable(true);
    services.landed = true;
    // One Tick is enough, because the landed state is checked again in every frame.
    Frames(0.1f);
    EXPECT_FALSE(health->IsUnreliable());
    // The 2 s that follow would pass this threshold four times over if the count-up ran while
    // landed.
    health->m_timeUntilUnreliableStart = 0.5f;
    Frames(2.0f);
    EXPECT_FALSE(health->IsUnreliable());
    EXPECT_EQ(health->m_currentReliabilityCountup, 0.0f);
}

TEST_F(SystemHealthFixture, AFeatureBlockOnUnreliableSystemsActsLikeLandingUntilItIsPopped) {
    auto* blocks = runtime.CreateGameObject("Blocks")->AddComponent<GameFeatureBlockSettings>();
    GameFeatureBlockSettingsMask pause;
    pause.m_blockUnreliableSystems = true;
    blocks->PushSettings(pause);
    // With the block in place this only sets the flag; the Tick after it must take the flag away
    // again.
    health->SetUnreliable(true);
    Frames(0.1f);
    EXPECT_FALSE(health->IsUnreliable());
    EXPECT_FALSE(health->UnreliableIsActive());
    blocks->PopSettings(pause);
    EXPECT_TRUE(health->UnreliableIsActive());
}

TEST_F(SystemHealthFixture, DamageToAnInvincibleSystemFlashesAndSpeaksButCostsNothing) {
    health->SetInvincible(true);
    DamageInformation fromBoarder;
    // The ship only asks whether a character dealt the hit; it never reaches the character.
    int boarder = 0;
    fromBoarder.m_fromCharacter = reinterpret_cast<CharacterAvatar*>(&boarder);
    // 500 damage against 100 health would destroy the system five times over without
    // invincibility.
    health->OnDamage(fromBoarder, 500.0f, {}, {}, true);
    EXPECT_FLOAT_EQ(health->m_currentHealth, health->m_maxHealth);
    EXPECT_EQ(services.CountSpeech(ShipSpeechTrigger::EnemyBoarderAttackingSystem), 1);
    ASSERT_FALSE(services.flashes.empty());
    EXPECT_EQ(services.flashes.back(), SystemFlash::Hit);

    health->ForceDestroy();
    EXPECT_EQ(destroyed, 1) << "invincibility only nulls damage";
}

TEST_F(SystemHealthFixture, DamageDestroysAtZeroAndRaisesTheBreakInfluence) {
    health->SetUnreliable(true);
    // Exactly the full health, so this covers the edge where health reaches 0 without going below.
    // The earlier onset has already added its own influence, hence the check of the last entry.
    health->OnDamage(DamageInformation{}, 100.0f, {}, {}, true);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(health->IsUnreliable());
    EXPECT_FALSE(health->IsTargetable());
    EXPECT_EQ(services.influences.back(), "System Break Kick");
    health->OnDamage(DamageInformation{}, 100.0f, {}, {}, true);
    EXPECT_EQ(destroyed, 1) << "a destroyed system takes no more damage";
}

TEST_F(SystemHealthFixture, FireStressAddsToTheCountUpOnlyBetweenDistinctFireCounts) {
    // Far above the few seconds counted here, so no onset resets the count-up.
    health->m_timeUntilUnreliableStart = 1000.0f;
    health->m_increaseStressFromFire = true;
    health->m_stressIncreaseMax = 2.0f;
    services.fires = 5;
    health->m_minFiresStressIncrease = 3;
    health->m_maxFiresStressIncrease = 3;
    // Equal bounds give no stress despite 5 fires, so 1 s counts as 1 s.
    Frames(1.0f);
    EXPECT_NEAR(health->m_currentReliabilityCountup, 1.0f, 1e-3f);
    health->m_maxFiresStressIncrease = 7;  // 5 fires: half way
    // Half of the maximum stress of 2 adds 1 s per second, so this second counts double: 1 + 2 =
    // 3.
    Frames(1.0f);
    EXPECT_NEAR(health->m_currentReliabilityCountup, 3.0f, 1e-3f);
}

TEST_F(SystemHealthFixture, ABeamOnTheSystemKeepsTheIrradiatedLookUpUntilItLetsGo) {
    health->m_beamDisableSystem = runtime.CreateGameObject("Beamable")->AddComponent<engine::Component>();
    services.beamDisabled = true;
    Frames(0.3f);
    services.beamDisabled = false;
    // Two free frames but a single ResetIrradiated: the second frame sees no change and sends
    // nothing.
    Frames(0.2f);
    EXPECT_EQ(services.flashes, (std::vector<SystemFlash>{SystemFlash::Irradiated, SystemFlash::Irradiated,
                                                          SystemFlash::Irradiated, SystemFlash::ResetIrradiated}));
}

}  // namespace
