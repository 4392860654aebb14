/*
 * Runs the failed name lookup in a small weapon world: nothing spawns, the turret's weapon stays,
 * and one error names both the item and the field.
 */
#include "game/combat/weapons/NonPlayerShipWeaponPod.h"

#include <gtest/gtest.h>

#include "game/combat/weapons/testing/WeaponTestWorld.h"

namespace {

TEST(NonPlayerShipWeaponPod, AnUnknownItemIsReportedByNameAndTheTurretKeepsItsOwnWeapon) {
    weapon_test::WeaponTestWorld world;
    const WeaponDefinition& own = world.Gun(0.5f, 0, 0.0f);
    ShipTurretWeapon* turret = world.Turret(&own);
    world.Frames(1);
    auto* pod = turret->GetGameObject().AddComponent<NonPlayerShipWeaponPod>();
    pod->m_weaponToUseName = "ShipUpgrade_NoSuchGun";
    pod->m_weapon = turret;
    world.Frames(2);
    EXPECT_FALSE(pod->HasSpawned());
    EXPECT_EQ(turret->GetCurrentWeaponDefinition(), &own);
    const std::vector<std::string> errors = world.Errors();
    // Stops the test here unless there is exactly one error, since the lines below read errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ShipUpgrade_NoSuchGun"), std::string::npos);
    EXPECT_NE(errors[0].find("m_weaponToUseName"), std::string::npos);
}

}  // namespace
