/*
 * Checks the turret's weapon handling, its sticky trigger and its power factors, along with the
 * reactor provider and the station gunnery that drive it. The plain tests use bare objects and
 * call them directly; those about timing run in a WeaponTestWorld, which steps sixteen frames to
 * the second. Shot counts and burst positions therefore follow from delays counted in frames, and
 * changing a delay or the frame rate shifts them.
 */
#include "game/combat/weapons/ShipTurretWeapon.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/combat/weapons/ShipTurretPowerProviderReactor.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/combat/weapons/testing/WeaponTestWorld.h"
#include "game/ship/stations/WeaponStationGunnery.h"

namespace {

// A turret with no weapon must still answer the station with neutral values. No Awake has run
// here, so SelectWeapon has to build the weapon info itself.
TEST(ShipTurretWeapon, AnswersFromItsWeaponAndQuietlyWithoutOne) {
    ShipTurretWeapon turret;
    EXPECT_FALSE(turret.CurrentWeaponRequiresPower());
    EXPECT_EQ(turret.GetWeaponAimMultiplier(), 1.0f);
    EXPECT_EQ(turret.GetWeaponVelocity(), 0.0f);
    WeaponDefinition laser;
    laser.m_requiresPower = true;
    laser.m_aimSkillMultiplier = 0.5f;
    laser.m_projectileMovementSpeed = 400.0f;
    turret.SelectWeapon(&laser);
    EXPECT_TRUE(turret.CurrentWeaponRequiresPower());
    EXPECT_EQ(turret.GetWeaponAimMultiplier(), 0.5f);
    EXPECT_EQ(turret.GetWeaponVelocity(), 400.0f);
}

TEST(ShipTurretWeapon, AStationGunnerFiresItAtATargetAheadAndLeadsAMovingOne) {
    ShipTurretWeapon turret;
    WeaponDefinition gun;
    gun.m_requiresPower = false;
    gun.m_projectileMovementSpeed = 200.0f;
    turret.SelectWeapon(&gun);
    WeaponStationGunnery gunnery;
    gunnery.m_shipTurret = &turret;
    WeaponStationGunnery::SkillsState skills;
    skills.m_focusRunning = true;
    // Crossing at 20 units a second, 200 ahead: the lead turns the turret towards where it will be.
    GunneryTarget target{engine::Vector3(0.0f, 0.0f, 200.0f), engine::Vector3(0.0f, 0.0f, 0.0f),
                         engine::Vector3(20.0f, 0.0f, 0.0f)};
    gunnery.FixedStep(0.02f, true, 1.0f, &target, false, skills);
    EXPECT_TRUE(turret.IsFiring());
    // At speed 200 the shot needs about one second to cover 200 units, in which the target moves
    // 20 sideways. The lead is about atan(20 / 200), or 5.7 degrees, inside the 4 to 7 allowed.
    EXPECT_GT(gunnery.m_aim.m_angleX, 4.0f);
    EXPECT_LT(gunnery.m_aim.m_angleX, 7.0f);
    EXPECT_FLOAT_EQ(turret.m_damageMultiplier, 2.2f);
    // The same step with the trigger argument false must release the turret, even though the
    // target is still there.
    gunnery.FixedStep(0.02f, false, 1.0f, &target, false, skills);
    EXPECT_FALSE(turret.IsFiring());
}

struct ReactorCase {
    int units;
    bool backup;
    bool powered;
    float speed;
    float damage;
};

TEST(ShipTurretPowerProviderReactor, EveryBarBeyondTheFirstSpeedsUpAndBackupLendsOneMore) {
    for (const ReactorCase& c : {ReactorCase{3, false, true, 1.5f, 1.15f}, ReactorCase{1, false, true, 1.0f, 1.0f},
                                 ReactorCase{3, true, true, 1.5f, 1.225f}, ReactorCase{0, true, true, 1.0f, 1.0f},
                                 ReactorCase{2, true, true, 1.5f, 1.15f}}) {
        ShipTurretPowerProviderReactor reactor;
        reactor.SetBackupPowerEnabled(c.backup);
        reactor.Recompute(c.units, 3);
        EXPECT_EQ(reactor.IsPowered(), c.powered) << c.units << c.backup;
        EXPECT_FLOAT_EQ(reactor.GetSpeedMultiplier(), c.speed) << c.units << c.backup;
        EXPECT_FLOAT_EQ(reactor.GetDamageMulitplier(), c.damage) << c.units << c.backup;
    }
    // Losing every unit: unpowered, plain damage, the speed it had.
    ShipTurretPowerProviderReactor reactor;
    // Starting from full power makes the kept speed visible: 1.5 differs from both the initial 0
    // and the plain 1.
    reactor.Recompute(3, 3);
    reactor.Recompute(0, 3);
    EXPECT_FALSE(reactor.IsPowered());
    EXPECT_FLOAT_EQ(reactor.GetDamageMulitplier(), 1.0f);
    EXPECT_FLOAT_EQ(reactor.GetSpeedMultiplier(), 1.5f);
}

TEST(ShipTurretWeapon, AOneFrameStickyPressFiresOneShotWhenTheCountdownEnds) {
    weapon_test::WeaponTestWorld world;
    // The 0.5 second delay is eight frames, so after the shot on frame 1 the next is due around
    // frame 9. The press falls on frame 4, frame 7 is still too early, and by frame 10 the shot
    // must be out.
    WeaponDefinition& gun = world.Gun(0.5f, 0, 0.0f);
    ShipTurretWeapon* turret = world.Turret(&gun);
    turret->m_stickyFireButton = true;
    int shots = 0;
    turret->OnFireWeapon.Subscribe([&] { ++shots; });
    turret->SetIsFiring(true);
    world.Frames(1);
    turret->SetIsFiring(false);
    ASSERT_EQ(shots, 1);
    world.Frames(2);
    turret->SetIsFiring(true);  // pressed for one frame while counting down
    world.Frames(1);
    turret->SetIsFiring(false);
    world.Frames(3);
    EXPECT_EQ(shots, 1) << "still counting down";
    world.Frames(3);
    EXPECT_EQ(shots, 2) << "the press fired when the countdown ended";
    // Thirty frames are several delays long, so a latch that failed to clear would show up as
    // further shots.
    world.Frames(30);
    EXPECT_EQ(shots, 2) << "and the turret stopped";
}

TEST(ShipTurretWeapon, ReEnablingMidBurstStartsFreshAndSelectingKeepsOrRestartsAsAsked) {
    weapon_test::WeaponTestWorld world;
    WeaponDefinition& gun = world.Gun(0.5f, 3, 2.0f);
    WeaponDefinition& other = world.Gun(0.25f, 0, 0.0f);
    ShipTurretWeapon* turret = world.Turret(&gun);
    turret->SetIsFiring(true);
    // The shots fall on frames 1 and 9, eight frames apart, which leaves the burst of three one
    // shot short.
    world.Frames(9);  // two shots of the burst
    ASSERT_EQ(turret->GetWeaponState()->m_burstIndex, 2);

    // Selecting the current weapon again keeps its state.
    turret->SelectWeapon(&gun);
    EXPECT_EQ(turret->GetWeaponState()->m_burstIndex, 2);

    // Deactivating closes the weapon and drops its state; activating opens it again from
    // m_weaponDefinition. No frame runs in between, so the held trigger cannot advance the new
    // burst.
    turret->GetGameObject().SetActive(false);
    EXPECT_EQ(turret->GetWeaponState(), nullptr);
    turret->GetGameObject().SetActive(true);
    ASSERT_NE(turret->GetWeaponState(), nullptr);
    EXPECT_EQ(turret->GetWeaponState()->m_burstIndex, 0);
    EXPECT_EQ(turret->GetWeaponState()->m_currentTimer, 0.0f);
    EXPECT_EQ(turret->GetCurrentWeaponDefinition(), &gun);

    turret->SelectWeapon(&other);
    EXPECT_EQ(turret->m_weaponDefinition, &other);
    turret->SelectWeapon(nullptr);
    EXPECT_EQ(turret->GetCurrentWeaponDefinition(), nullptr);
    EXPECT_EQ(turret->m_weaponDefinition, &other) << "an empty selection keeps the weapon";
}

TEST(ShipTurretWeapon, AWeaponWithoutPowerNeedsFiresAtTheFocusRateWhenTheReactorGivesNothing) {
    weapon_test::WeaponTestWorld world;
    WeaponDefinition& gun = world.Gun(0.5f, 0, 0.0f);
    gun.m_requiresPower = false;
    ShipTurretWeapon* turret = world.Turret(&gun);
    // Each value would show if it leaked through: no power or speed 0 would stop the gun, and
    // damage 3 would triple the 10 expected below.
    world.power->m_powered = false;
    world.power->m_speed = 0.0f;
    world.power->m_damage = 3.0f;
    turret->SetFocusSpeedMultiplier(2.0f);
    int shots = 0;
    turret->OnFireWeapon.Subscribe([&] { ++shots; });
    turret->SetIsFiring(true);
    // Focus 2 halves the 0.5 second delay to four frames, so the shots come on frames 1, 5, 9 and
    // 13.
    world.Frames(16);  // one second at twice the rate
    EXPECT_EQ(shots, 4);
    std::vector<ShipProjectile*> flying;
    world.runtime.FindObjectsOfType(flying);
    ASSERT_FALSE(flying.empty());
    EXPECT_FLOAT_EQ(flying.front()->GetDamageInformation().m_maxDamage, 10.0f) << "damage factor 1";
}

}  // namespace
