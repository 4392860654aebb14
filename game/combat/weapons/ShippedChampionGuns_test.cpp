// The champions' mounted guns as shipped: each definition fires the projectile kind its template
// names, and the shots reach a hull ahead of the gun.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/ShipProjectileHoming.h"
#include "game/combat/weapons/ShipProjectileInstant.h"
#include "game/combat/weapons/ShipProjectileRailgunScale.h"
#include "game/combat/weapons/testing/WeaponTestWorld.h"

namespace {

// Counts only objects active in the hierarchy, each adding 1, so projectiles that exist but are
// switched off do not pass for shots in flight.
template <typename Kind>
size_t ActiveOf(engine::Runtime& runtime) {
    std::vector<Kind*> found;
    runtime.FindObjectsOfType(found);
    size_t active = 0;
    for (Kind* k : found) active += k->GetGameObject().IsActiveInHierarchy();
    return active;
}

// Pairs a definition with the counter for the projectile kind it should fire, so one loop can test
// guns of different types.
struct ShippedGun {
    const char* file;
    std::function<size_t(engine::Runtime&)> activeOfKind;
};

TEST(ShippedChampionGuns, EachFiresItsOwnProjectileKindAndHitsAHullAhead) {
    const std::vector<ShippedGun> guns = {
        {"weapons/ChampionRailgun.json", ActiveOf<ShipProjectileRailgunScale>},
        {"weapons/ChampionMissileLauncher.json", ActiveOf<ShipProjectileHoming>},
        {"weapons/ChampionPulseLance.json", ActiveOf<ShipProjectileInstant>},
    };
    for (const ShippedGun& g : guns) {
        // A new world for each gun keeps one gun's projectiles, hits and errors out of the next
        // one's checks.
        weapon_test::WeaponTestWorld world;
        const auto* wd = world.content.Load<WeaponDefinition>(g.file);
        ASSERT_NE(wd, nullptr) << g.file;
        ASSERT_TRUE(wd->CanFire()) << g.file << ": " << wd->FindContentFault();
        ShipTurretWeapon* turret = world.Turret(wd);
        weapon_test::Target& hull = world.MakeTarget({0.0f, 0.0f, 300.0f}, {12.0f, 12.0f, 12.0f});
        turret->SetTargetDistance(300.0f);
        turret->SetIsFiring(true);
        // The peak is kept because shots may be gone again by the last frame, when a single count
        // could read zero.
        size_t mostInFlight = 0;
        // Six seconds at sixteen frames each, to leave time for charging and for the flight over
        // 300 units.
        for (int f = 0; f < 16 * 6; ++f) {
            world.Frames(1);
            mostInFlight = std::max(mostInFlight, g.activeOfKind(world.runtime));
        }
        EXPECT_GT(mostInFlight, 0u) << g.file;
        EXPECT_GT(hull.hits, 0) << g.file;
        EXPECT_TRUE(world.Errors().empty()) << g.file << ": " << world.Errors().front();
    }
}

}  // namespace
