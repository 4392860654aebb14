/*
 * Checks the turret alone, with and without a weapon definition, and then driven by a real
 * WeaponStationGunnery, which reads the weapon's speed and writes the firing state and damage
 * multiplier back.
 */
#include "game/combat/ShipTurretWeapon.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/ship/stations/WeaponStationGunnery.h"

namespace {

TEST(ShipTurretWeapon, AnswersFromItsWeaponAndQuietlyWithoutOne) {
    ShipTurretWeapon turret;
    EXPECT_FALSE(turret.CurrentWeaponRequiresPower());
    EXPECT_EQ(turret.GetWeaponAimMultiplier(), 1.0f);
    EXPECT_EQ(turret.GetWeaponVelocity(), 0.0f);
    auto laser = std::make_shared<WeaponDefinition>();
    laser->m_requiresPower = true;
    laser->m_aimSkillMultiplier = 0.5f;
    laser->m_projectileSpeed = 400.0f;
    turret.m_currentWeaponDefinition = laser;
    EXPECT_TRUE(turret.CurrentWeaponRequiresPower());
    EXPECT_EQ(turret.GetWeaponAimMultiplier(), 0.5f);
    EXPECT_EQ(turret.GetWeaponVelocity(), 400.0f);
}

TEST(ShipTurretWeapon, AStationGunnerFiresItAtATargetAheadAndLeadsAMovingOne) {
    ShipTurretWeapon turret;
    auto gun = std::make_shared<WeaponDefinition>();
    gun->m_projectileSpeed = 200.0f;
    turret.m_currentWeaponDefinition = gun;
    WeaponStationGunnery gunnery;
    gunnery.m_shipTurret = &turret;
    WeaponStationGunnery::SkillsState skills;
    skills.m_focusRunning = true;
    // Crossing at 20 units a second, 200 ahead: the lead turns the turret towards where it will be.
    GunneryTarget target{engine::Vector3(0.0f, 0.0f, 200.0f), engine::Vector3(0.0f, 0.0f, 0.0f),
                         engine::Vector3(20.0f, 0.0f, 0.0f)};
    gunnery.FixedStep(0.02f, true, 1.0f, &target, false, skills);
    EXPECT_TRUE(turret.IsFiring());
    // A shot at speed 200 needs about one second to cover 200 units, in which the target crosses
    // 20. The lead is then about atan(20 / 200) = 5.7 degrees, inside the 4 to 7 allowed.
    EXPECT_GT(gunnery.m_aim.m_angleX, 4.0f);
    EXPECT_LT(gunnery.m_aim.m_angleX, 7.0f);
    // The test never sets this field on the turret, so the value must come from the gunnery step.
    EXPECT_FLOAT_EQ(turret.m_damageMultiplier, 2.2f);
    // The same target with the second argument false must stop the firing.
    gunnery.FixedStep(0.02f, false, 1.0f, &target, false, skills);
    EXPECT_FALSE(turret.IsFiring());
}

}  // namespace
