/*
 * Builds a wearer with gear, hangs a bubble on the shield component and drives both through
 * simulated seconds, checking health, colliders, colour and sounds. The fixture's helper wires the
 * bubble and runs one frame; hits then go straight to the shield's damage handler, with no damage
 * receiver in between. The expected numbers follow from the test gear: 100 health, a 2 s delay, a
 * recharge of half the health a second and a longer delay from zero.
 */
#include "game/crew/equipment/CharacterPersonalShield.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/crew/testing/PersonalGearTestWorld.h"
#include "game/frame/core/DamageInformation.h"
#include "game/interface/widgets/SetActiveWrapper.h"

namespace {

class ShieldTest : public crew_test::PersonalGearTest {
protected:
    // The references are assigned before the single frame at the end, because that frame lets the
    // component start with its bubble already wired. The wrapper, collider and renderer stay in
    // the fixture so that a test can look at the bubble from outside.
    CharacterPersonalShield* Shield(CharacterAvatar* wearer) {
        engine::GameObject* bubble = world.runtime.CreateGameObject("Bubble", world.scene);
        wrapper = bubble->AddComponent<SetActiveWrapper>();
        collider = bubble->AddComponent<engine::SphereCollider>();
        renderer = bubble->AddComponent<engine::Renderer>();
        renderer->SetSharedMaterial(&bubbleMaterial);
        auto* shield = wearer->GetGameObject().AddComponent<CharacterPersonalShield>();
        shield->m_avatar = wearer;
        shield->m_enableHierarchy = wrapper;
        shield->m_renderer = renderer;
        shield->m_colliders.emplace_back(collider);
        shield->m_hitAudioEvent = "SHIELD_HIT";
        Seconds(dt);
        return shield;
    }
    void Hit(CharacterPersonalShield* shield, float amount, bool direct = true) {
        shield->OnDamage(DamageInformation{}, amount, {}, {}, direct);
    }

    engine::AudioLayer audio;
    engine::Material bubbleMaterial;
    SetActiveWrapper* wrapper = nullptr;
    engine::SphereCollider* collider = nullptr;
    engine::Renderer* renderer = nullptr;
};

TEST_F(ShieldTest, AbsorbsDirectHitsAndRechargesAfterItsDelay) {
    CharacterPersonalShield* shield = Shield(Wearer("Shield"));
    ASSERT_TRUE(shield->HasShield());
    EXPECT_TRUE(wrapper->IsActive());
    EXPECT_NE(renderer->GetSharedMaterial(), &bubbleMaterial);  // coloured on its own copy

    // 40 of 100 health goes, leaving 0.6.
    Hit(shield, 40.0f);
    EXPECT_FLOAT_EQ(shield->GetNormalisedHealth(), 0.6f);
    Hit(shield, 40.0f, false);  // splash never touches it
    EXPECT_FLOAT_EQ(shield->GetNormalisedHealth(), 0.6f);
    // One event after two calls shows that the indirect hit made no sound either.
    EXPECT_EQ(audio.GetPostedEventNames(), std::vector<std::string>{"SHIELD_HIT"});

    Seconds(1.9f);
    EXPECT_FLOAT_EQ(shield->GetNormalisedHealth(), 0.6f);
    Seconds(0.5f);  // past the 2 s delay it regains half its health a second
    EXPECT_GT(shield->GetNormalisedHealth(), 0.6f);
    // By now 3.4 s have passed since the hit: about 1.4 s of recharge at half the health a second
    // could give 0.7, but only 0.4 was missing, so the result stops at exactly 1.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(shield->GetNormalisedHealth(), 1.0f);
}

TEST_F(ShieldTest, ABrokenShieldLetsHitsThroughUntilItRechargesFromZero) {
    CharacterPersonalShield* shield = Shield(Wearer("Shield"));
    // 150 is more than the full 100, so this also checks that health stops at 0 and does not go
    // negative.
    Hit(shield, 150.0f);
    EXPECT_FLOAT_EQ(shield->GetNormalisedHealth(), 0.0f);
    EXPECT_FALSE(collider->IsEnabled());
    EXPECT_EQ(audio.GetPostedEventNames().back(), "SHIELD_SMASH");
    // The colour is read a frame after the break. The fixture assigns no gradient, and at zero
    // health the bubble's own material is opaque black.
    Seconds(dt);
    EXPECT_EQ(renderer->GetSharedMaterial()->GetColor("_Color"), engine::Color(0, 0, 0, 1));

    Seconds(3.0f);  // the shorter delay does not apply at zero
    EXPECT_FLOAT_EQ(shield->GetNormalisedHealth(), 0.0f);
    EXPECT_FALSE(collider->IsEnabled());
    // About 4.2 s after the break the longer delay is over, and the collider comes back together
    // with the first health.
    Seconds(1.2f);
    EXPECT_GT(shield->GetNormalisedHealth(), 0.0f);
    EXPECT_TRUE(collider->IsEnabled());
}

TEST_F(ShieldTest, DamageThatPassedTheShieldStillRestartsTheDelay) {
    CharacterAvatar* wearer = Wearer("Shield");
    CharacterPersonalShield* shield = Shield(wearer);
    Hit(shield, 50.0f);
    for (int i = 0; i < 5; ++i) {
        Seconds(1.5f);
        // The wearer's health state is hit directly, so the bubble never sees this damage. Five
        // rounds of 1.5 s make 7.5 s, far beyond the 2 s delay, yet no single gap reaches it, so
        // health must stay at 0.5.
        wearer->GetHealthState()->OnDamage(DamageInformation{}, 1.0f, {}, {}, true);
        EXPECT_TRUE(wearer->GetHealthState()->WasDamagedThisFrame());
    }
    EXPECT_FLOAT_EQ(shield->GetNormalisedHealth(), 0.5f);
}

TEST_F(ShieldTest, AnotherHolsterItemHasNoShieldVisuals) {
    CharacterPersonalShield* shield = Shield(Wearer("Cloak"));
    EXPECT_FALSE(shield->HasShield());
    EXPECT_FALSE(wrapper->IsActive());
    EXPECT_EQ(shield->GetNormalisedHealth(), 0.0f);
    // Without shield details the hit and the second that follows must change nothing: the renderer
    // still has the shared material, not a copy.
    Hit(shield, 10.0f);
    Seconds(1.0f);
    EXPECT_EQ(renderer->GetSharedMaterial(), &bubbleMaterial);
}

}  // namespace
