/*
 * Fires damage records and a real projectile at standard receivers and checks what reaches the
 * health behind them. The first fixture places characters and ship systems in a physics scene,
 * where hits arrive directly, through a separate collider or as splash from a neighbour. The
 * second wires a personal shield to a receiver on its own bubble object and steps time to watch it
 * recharge. Both depend on the event: health and shield are listeners on DoDamage, so the tests
 * also subscribe to it or count its subscribers.
 */
#include "game/combat/damage/DamageableStandard.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "game/combat/damage/DamageableCollider.h"
#include "game/crew/equipment/CharacterPersonalShield.h"
#include "game/crew/testing/PersonalGearTestWorld.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/crew/combat/OnBoardProjectile.h"
#include "game/crew/combat/OnBoardProjectileType.h"
#include "game/ship/systems/ShipSystemHealth.h"

using onboard_test::Fighter;
using onboard_test::OnBoardCombatTestWorld;
using Team = OnBoardTarget::TargetTeam;

namespace {

// Minimum and maximum are equal, so the expected loss does not depend on the distance from the
// hit.
DamageInformation Hit(float amount, DamageType type = DamageType::DirectOnly, float splash = 0.0f) {
    DamageInformation info;
    info.m_damageType = type;
    info.m_damageSource = DamageSource::ShipWeaponStandard;
    info.m_maxDamage = amount;
    info.m_minDamage = amount;
    info.m_splashSize = splash;
    return info;
}

class DamageableStandardTest : public ::testing::Test {
protected:
    // Builds a unit cube with 100 health. The health is added before the receiver because the
    // receiver's Awake looks for one on its own object. The final sync lets physics queries see
    // the collider at its new place.
    ShipSystemHealth* System(const std::string& name, engine::Vector3 at) {
        engine::GameObject* o = w.runtime.CreateGameObject(name, w.scene);
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
        auto* health = o->AddComponent<ShipSystemHealth>();
        health->m_currentHealth = 100.0f;
        o->AddComponent<DamageableStandard>();
        engine::Physics::SyncTransforms();
        return health;
    }
    OnBoardCombatTestWorld w;
};

TEST_F(DamageableStandardTest, AnOnBoardShotHurtsTheCharacterItHits) {
    Fighter& boarder = w.Make("Boarder", {0, 0, 3}, Team::EnemyTeam);
    boarder.object->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
    boarder.object->AddComponent<DamageableStandard>();
    engine::Physics::SyncTransforms();
    const float before = boarder.health->GetCurrentHealthTotal();

    OnBoardProjectileType type;
    type.m_damage = 7;
    type.m_speed = 10.0f;
    auto* shot = w.runtime.CreateGameObject("Shot", w.scene)->AddComponent<OnBoardProjectile>();
    shot->SetUp(Team::PlayerTeam, &type, {0, 0, 1}, nullptr, 1.0f);
    // Sixty steps of 1/30 s give the shot two seconds, up to 20 units at speed 10, far more than
    // the boarder at z = 3 needs. Step returning true ends the flight.
    for (int i = 0; i < 60; ++i)
        if (shot->Step(1.0f / 30.0f)) break;

    EXPECT_FLOAT_EQ(boarder.health->GetCurrentHealthTotal(), before - 7.0f);
    EXPECT_EQ(boarder.health->GetMostRecentDamageInfo().m_damageSource, DamageSource::InternalWeapon);
}

// One record goes to two characters of the same team. The shooter loses nothing because the record
// names its avatar; the other loses 10, which shows that the check is by shooter and not by team.
TEST_F(DamageableStandardTest, ACharacterIsNeverHitByItsOwnShot) {
    Fighter& shooter = w.Make("Shooter", {0, 0, 0}, Team::EnemyTeam);
    Fighter& other = w.Make("Other", {0, 0, 2}, Team::EnemyTeam);
    auto* own = shooter.object->AddComponent<DamageableStandard>();
    DamageInformation shot = Hit(10.0f);
    shot.m_damageSource = DamageSource::InternalWeapon;
    shot.m_fromCharacter = shooter.avatar;
    const float before = shooter.health->GetCurrentHealthTotal();
    own->DoDirectDamage(DamageHitInfo{}, shot);
    EXPECT_FLOAT_EQ(shooter.health->GetCurrentHealthTotal(), before);
    other.object->AddComponent<DamageableStandard>()->DoDirectDamage(DamageHitInfo{}, shot);
    EXPECT_FLOAT_EQ(other.health->GetCurrentHealthTotal(), before - 10.0f);
}

// The collider sits on another object and only points at the receiver, so both kinds of damage
// must be handed on by DamageableCollider. The direct 30 leaves 70 health.
TEST_F(DamageableStandardTest, ASystemTakesTheHitThroughItsOwnColliderAndRaisesTheEvent) {
    ShipSystemHealth* health = System("Oxygen", {0, 0, 0});
    auto* standard = health->GetGameObject().GetComponent<DamageableStandard>();
    engine::GameObject* panel = w.runtime.CreateGameObject("Panel", w.scene);
    auto* collider = panel->AddComponent<DamageableCollider>();
    collider->m_damageable = standard;
    float raised = 0.0f;
    bool wasDirect = false;
    standard->DoDamage.Subscribe(
        [&](const DamageInformation&, float amount, engine::Vector3, engine::Vector3, bool isDirect) {
            raised += amount;
            wasDirect = isDirect;
        });

    collider->DoDirectDamage(DamageHitInfo{}, Hit(30.0f));
    EXPECT_FLOAT_EQ(health->m_currentHealth, 70.0f);
    EXPECT_FLOAT_EQ(raised, 30.0f);
    EXPECT_TRUE(wasDirect);

    // The record says 0 and the argument says 80: pass-through damage must use the argument. It
    // exceeds the 70 left, so the system is destroyed, and the listener now sees isDirect as
    // false.
    collider->DoPassThroughDamage(Hit(0.0f), 80.0f);
    EXPECT_TRUE(health->IsDestroyed());
    EXPECT_FALSE(wasDirect);
}

TEST_F(DamageableStandardTest, ASplashHitPassesTheShareItDoesNotAbsorbToItsNeighbours) {
    ShipSystemHealth* struck = System("Struck", {0, 0, 0});
    // The search shrinks with the share passed on: 3 x 0.25 reaches this one's near face.
    ShipSystemHealth* neighbour = System("Neighbour", {1.2f, 0, 0});
    auto* standard = struck->GetGameObject().GetComponent<DamageableStandard>();
    standard->m_damageAbsorbFactor = 0.75f;
    DamageHitInfo at;
    at.m_sourcePosition = {0, 0, 0};

    // The struck system takes the full 40, since absorbance lowers only what is passed on and not
    // its own loss. The neighbour gets 40 x 0.25 = 10 and drops to 90.
    standard->DoDirectDamage(at, Hit(40.0f, DamageType::InitialDoSplash, 3.0f));
    EXPECT_FLOAT_EQ(struck->m_currentHealth, 60.0f);  // the direct share only, never its own splash
    EXPECT_FLOAT_EQ(neighbour->m_currentHealth, 90.0f);

    // The same splash size with a DirectOnly record must spread nothing, because the damage type
    // decides and not the size.
    standard->DoDirectDamage(at, Hit(40.0f, DamageType::DirectOnly, 3.0f));
    EXPECT_FLOAT_EQ(neighbour->m_currentHealth, 90.0f);
}

TEST_F(DamageableStandardTest, AReceiverThatRefusesDamageLeavesItsHealthAlone) {
    ShipSystemHealth* health = System("Shielded", {0, 0, 0});
    health->GetGameObject().GetComponent<DamageableStandard>()->m_acceptsDamage = false;
    health->GetGameObject().GetComponent<DamageableStandard>()->DoDirectDamage(DamageHitInfo{}, Hit(30.0f));
    EXPECT_FLOAT_EQ(health->m_currentHealth, 100.0f);
}

}  // namespace

namespace {

// A personal shield's bubble takes its hits through a standard receiver of its own.
class ShieldReceiverTest : public crew_test::PersonalGearTest {
protected:
    // The bubble carries no health component, so its receiver's own forwarding finds nothing to
    // hurt and only the shield reacts. The avatar and receiver are assigned before the first time
    // step, which gives the shield its chance to start up with both in place.
    ShieldReceiverTest() {
        wearer = Wearer("Shield");
        bubble = world.runtime.CreateGameObject("Bubble", world.scene);
        bubble->AddComponent<engine::SphereCollider>();
        receiver = bubble->AddComponent<DamageableStandard>();
        shield = wearer->GetGameObject().AddComponent<CharacterPersonalShield>();
        shield->m_avatar = wearer;
        shield->m_damageable = receiver;
        Seconds(dt);
    }
    CharacterAvatar* wearer = nullptr;
    engine::GameObject* bubble = nullptr;
    DamageableStandard* receiver = nullptr;
    CharacterPersonalShield* shield = nullptr;
};

TEST_F(ShieldReceiverTest, AHitOnTheBubbleLowersTheShieldWhichRechargesAfterItsDelay) {
    ASSERT_TRUE(shield->HasShield());
    const float wearerHealth = wearer->GetHealthState()->GetCurrentHealthTotal();
    receiver->DoDirectDamage(DamageHitInfo{}, Hit(40.0f));
    // Losing 40 leaves 0.6, so this shield holds 100 points.
    EXPECT_FLOAT_EQ(shield->GetNormalisedHealth(), 0.6f);
    receiver->DoPassThroughDamage(Hit(40.0f), 40.0f);  // splash never touches it
    EXPECT_FLOAT_EQ(shield->GetNormalisedHealth(), 0.6f);
    EXPECT_FLOAT_EQ(wearer->GetHealthState()->GetCurrentHealthTotal(), wearerHealth);  // the bubble took it

    // The shield is still at 0.6 after 1.9 s, is climbing by 2.4 s and is full by 3.4 s. The
    // checks bracket the recharge delay instead of pinning it to an exact frame.
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(shield->GetNormalisedHealth(), 0.6f);
    Seconds(0.5f);
    EXPECT_GT(shield->GetNormalisedHealth(), 0.6f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(shield->GetNormalisedHealth(), 1.0f);
}

// Destroying the shield must remove its subscription, or the last hit would call into a dead
// component. That hit has no expectation after it: the test passes by getting through the call.
TEST_F(ShieldReceiverTest, AReceiverThatOutlivesItsShieldHitsNothing) {
    EXPECT_EQ(receiver->DoDamage.Count(), 2u);  // its own health forwarding and the shield
    world.runtime.Destroy(shield);
    Seconds(dt);
    EXPECT_EQ(receiver->DoDamage.Count(), 1u);
    receiver->DoDirectDamage(DamageHitInfo{}, Hit(40.0f));
}

}  // namespace
