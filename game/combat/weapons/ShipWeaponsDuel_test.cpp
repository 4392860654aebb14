// Two non-player ships, each with a turret carrying the shipped fighter gun, shoot it out headless:
// shots fly through the projectile batch, hit the other ship's hull and take its health until one
// of them breaks apart.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/ShipTurretPowerProviderBase.h"
#include "game/combat/weapons/testing/WeaponTestWorld.h"
#include "game/frame/core/DamageReceiver.h"

namespace {

using weapon_test::WeaponTestWorld;

// The ship's hull for this duel: health taken by direct hits; at none left the ship goes.
class DuelHull : public DamageReceiver {
public:
    void DoDirectDamage(const DamageHitInfo&, const DamageInformation& info) override {
        if (health <= 0.0f) return;
        health -= info.m_maxDamage * info.m_hullMultiplier;
        ++hits;
        if (health <= 0.0f) GetGameObject().SetActive(false);
    }
    void DoPassThroughDamage(const DamageInformation&, float) override {}
    float health = 60.0f;
    int hits = 0;
};

struct DuelShip {
    engine::GameObject* root = nullptr;
    DuelHull* hull = nullptr;
    ShipTurretWeapon* turret = nullptr;
    int shots = 0;
};

DuelShip MakeShip(WeaponTestWorld& world, const std::string& name, float z, float yaw, int layer, DamageTeam team,
                  const WeaponDefinition* gun) {
    DuelShip ship;
    engine::Runtime& runtime = world.runtime;
    runtime.BeginCreationBatch();
    ship.root = runtime.CreateGameObject(name);
    ship.root->SetLayer(layer);
    ship.root->GetTransform().SetPosition({0.0f, 0.0f, z});
    ship.root->GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    ship.root->AddComponent<engine::BoxCollider>()->SetSize({6.0f, 3.0f, 6.0f});
    ship.hull = ship.root->AddComponent<DuelHull>();
    TargetIdentifier* target = ship.root->AddComponent<TargetIdentifier>();
    engine::GameObject* gunObject = runtime.CreateGameObject("Gun", nullptr, ship.root);
    gunObject->GetTransform().SetLocalPosition({0.0f, 0.0f, 4.0f});
    auto* power = gunObject->AddComponent<ShipTurretPowerProviderAlwaysPowered>();
    power->m_selfTarget = target;
    ship.turret = gunObject->AddComponent<ShipTurretWeapon>();
    ship.turret->m_weaponDefinition = gun;
    ship.turret->m_damageTeam = team;
    ship.turret->m_fromTarget = target;
    ship.turret->m_powerProvider = power;
    ship.turret->m_audioVoice = gunObject;
    ship.turret->m_firingTransforms.emplace_back(&gunObject->GetTransform());
    runtime.EndCreationBatch();
    return ship;
}

TEST(ShipWeaponsDuel, TwoArmedShipsShootEachOtherApart) {
    WeaponTestWorld world;
    const auto* gun = world.content.Load<WeaponDefinition>("weapons/EnemyFighterGun.json");
    ASSERT_NE(gun, nullptr);
    ASSERT_TRUE(gun->CanFire()) << gun->FindContentFault();
    // Each side's shots reach only the other side's layer, so a ray starting behind its own muzzle
    // never strikes its own hull.
    DamageLayers& layers = DamageLayers::Get();
    layers.m_damageLayersPlayerSource = 1 << 9;
    layers.m_damageLayersEnemySource = 1 << 8;

    DuelShip red = MakeShip(world, "Red", 0.0f, 0.0f, 8, DamageTeam::PlayerSource, gun);
    DuelShip blue = MakeShip(world, "Blue", 150.0f, 180.0f, 9, DamageTeam::EnemySource, gun);
    engine::Physics::SyncTransforms();
    red.turret->OnFireWeapon.Subscribe([&] { ++red.shots; });
    blue.turret->OnFireWeapon.Subscribe([&] { ++blue.shots; });
    red.turret->SetIsFiring(true);
    blue.turret->SetIsFiring(true);

    for (int frame = 0; frame < 16 * 60 && red.root->IsActiveInHierarchy() && blue.root->IsActiveInHierarchy(); ++frame)
        world.Frames(1);
    EXPECT_FALSE(red.root->IsActiveInHierarchy() && blue.root->IsActiveInHierarchy()) << "a minute of fire";
    // Both took fire; every hit is one of the other's shots.
    EXPECT_GT(red.hull->hits, 0);
    EXPECT_GT(blue.hull->hits, 0);
    EXPECT_LE(red.hull->hits, blue.shots);
    EXPECT_LE(blue.hull->hits, red.shots);
    const DuelShip& loser = red.root->IsActiveInHierarchy() ? blue : red;
    EXPECT_LE(loser.hull->health, 0.0f);
    EXPECT_TRUE(world.Errors().empty());
}

}  // namespace
