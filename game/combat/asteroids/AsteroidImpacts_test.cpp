/*
 * Checks what an asteroid's touch does to a small ship with a shield and a hull section, and how
 * the explode, fire and burst reactions answer it. The fixture builds the ship anew for each test,
 * Asteroid() makes an asteroid with the chosen reactions, and Hit() calls its trigger handler
 * directly instead of waiting for physics. Results are read from the shield's health, the hull's
 * recorded damage, the recorded fires and the spawned shots.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/asteroids/AntagonisticAsteroidExplode.h"
#include "game/combat/asteroids/AntagonisticAsteroidExplodeSpawnProjectiles.h"
#include "game/combat/asteroids/AntagonisticAsteroidStartFire.h"
#include "game/combat/asteroids/AsteroidDamageCollider.h"
#include "game/combat/damage/testing/DamagePhysicsScene.h"
#include "game/combat/weapons/ShipProjectile.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/frame/pools/PoolManager.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"
#include "game/ship/stations/StationCrewServices.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/testing/ShipInteriorTestServices.h"

namespace {

// Takes the place of the crew service: it notes which ship each fire was asked for and drops the
// position, so tests can count fires and check the ship.
class FireRecorder : public engine::Component, public StationCrewServices {
public:
    void SpawnFire(const ShipSystems* ship, const engine::Vector3&) override { fires.push_back(ship); }
    std::vector<const ShipSystems*> fires;
};

class AsteroidImpacts : public ::testing::Test {
protected:
    AsteroidImpacts() {
        runtime.SetContent(&content);
        runtime.CreateScene("InGameMission");
        runtime.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        crew = runtime.CreateGameObject("Crew")->AddComponent<FireRecorder>();
        engine::GameObject* shipObject = runtime.CreateGameObject("Ship");
        ship = shipObject->AddComponent<ShipSystems>();
        // Shield and hull hang under the ship object, so a search up the parents from either
        // collider reaches ShipSystems.
        engine::GameObject* shieldObject = runtime.CreateGameObject("Shield0", nullptr, shipObject);
        shieldCollider = shieldObject->AddComponent<engine::BoxCollider>();
        auto* policy = shieldObject->AddComponent<ShipShieldRechargeManualSet>();
        shield = shieldObject->AddComponent<ShipShieldDamageable>();
        shield->m_rechargeInfo = policy;
        shield->m_useDifficultyScaling = false;
        engine::GameObject* hullObject = runtime.CreateGameObject("Hull", nullptr, shipObject);
        hullCollider = hullObject->AddComponent<engine::BoxCollider>();
        hull = hullObject->AddComponent<RecordingDamageReceiver>();
        runtime.Step(0.1);  // the shield starts at full health
    }

    // An asteroid carrying the given reactions, listening once it wakes.
    engine::GameObject* Asteroid(bool explode, bool fire, const WeaponDefinition* burst = nullptr) {
        engine::GameObject* o = runtime.CreateGameObject("Asteroid");
        // Kept inactive while it is put together, so the reactions have their m_damageCollider
        // before they wake.
        o->SetActive(false);
        o->GetTransform().SetPosition({0, 0, 30});
        o->AddComponent<engine::RigidBody>();
        auto* collider = o->AddComponent<AsteroidDamageCollider>();
        if (explode) o->AddComponent<AntagonisticAsteroidExplode>()->m_damageCollider = collider;
        if (fire) o->AddComponent<AntagonisticAsteroidStartFire>()->m_damageCollider = collider;
        if (burst) {
            auto* spawn = o->AddComponent<AntagonisticAsteroidExplodeSpawnProjectiles>();
            spawn->m_damageCollider = collider;
            spawn->m_weaponProjectile = burst;
        }
        o->SetActive(true);
        return o;
    }
    static void Hit(engine::GameObject* asteroid, engine::Collider& other) {
        // OnTriggerEnter works out the point, normal and speed itself, so no real overlap of the
        // two objects is needed.
        asteroid->GetComponent<AsteroidDamageCollider>()->OnTriggerEnter(other);
    }

    // Declared before the runtime, which is given its address: members are destroyed in reverse
    // order, so the content outlives the runtime.
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    ShipInteriorTestServices services;
    FireRecorder* crew = nullptr;
    ShipSystems* ship = nullptr;
    engine::BoxCollider* shieldCollider = nullptr;
    ShipShieldDamageable* shield = nullptr;
    engine::BoxCollider* hullCollider = nullptr;
    RecordingDamageReceiver* hull = nullptr;
};

TEST_F(AsteroidImpacts, AFireStarterOnTheShieldsOnlyDamagesThemAndStillExplodes) {
    const float before = shield->GetHealth();
    engine::GameObject* asteroid = Asteroid(true, true);
    // The object is expected to be gone after the step below, when the plain pointer could no
    // longer be used to ask.
    const engine::Handle<engine::GameObject> held(asteroid);
    Hit(asteroid, *shieldCollider);
    EXPECT_LT(shield->GetHealth(), before);
    // The fire starter is on this asteroid and the impact did damage, but a shield hit must not
    // start a fire aboard.
    EXPECT_TRUE(crew->fires.empty());
    EXPECT_TRUE(asteroid->GetComponent<AntagonisticAsteroidExplode>()->HasExploded());
    runtime.Step(0.1);
    EXPECT_FALSE(held);
}

TEST_F(AsteroidImpacts, OnTheHullAnImpactDamagesAndStartsAFireAboard) {
    // No explode reaction, so this asteroid is still there for the second touch further down.
    engine::GameObject* asteroid = Asteroid(false, true);
    Hit(asteroid, *hullCollider);
    ASSERT_EQ(hull->taken.size(), 1u);
    EXPECT_TRUE(hull->taken[0].direct);
    // The amount arrives without the hull multiplier of 10, which travels separately in the damage
    // information.
    EXPECT_FLOAT_EQ(hull->taken[0].amount, 1000.0f);  // the impact's maximum damage
    ASSERT_EQ(crew->fires.size(), 1u);
    EXPECT_EQ(crew->fires[0], ship);
    // Something that takes no damage gets no reactions.
    engine::GameObject* rock = runtime.CreateGameObject("Rock");
    // The rock has no damage receiver, so OnDamageCollision is not raised and the count of fires
    // stays at 1.
    Hit(asteroid, *rock->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(crew->fires.size(), 1u);
}

TEST_F(AsteroidImpacts, ASecondImpactNeitherExplodesNorBurstsAgain) {
    auto* weapon = content.Load<WeaponDefinition>("weapons/AsteroidShardBurst.json");
    ASSERT_NE(weapon, nullptr);
    engine::GameObject* asteroid = Asteroid(true, false, weapon);
    Hit(asteroid, *hullCollider);
    Hit(asteroid, *hullCollider);  // before the asteroid is gone at the frame's end
    EXPECT_EQ(hull->taken.size(), 2u) << "each touch still does impact damage";
    std::vector<ShipProjectile*> shots;
    runtime.FindObjectsOfType(shots);
    EXPECT_EQ(shots.size(), 2u) << "one burst of the default two shots";
}

}  // namespace
