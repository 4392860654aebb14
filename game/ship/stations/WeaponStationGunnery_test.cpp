/*
 * Exercises the gunnery on its own, with fakes for the turret, effects and power in place of a
 * whole station. The fixture wires the fakes in and pins the random source, then Step advances one
 * fixed step with a seated gunner of aim 1, and the tests read what reached the fakes. Skills are
 * switched by setting flags in m_skills directly, so no skill timer runs here. The static rules
 * for aim skill and pod switching are tested without the fixture.
 */
#include "game/ship/stations/WeaponStationGunnery.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/ship/stations/IShipTurretWeapon.h"

namespace {

using engine::Vector3;

constexpr float kDt = 1.0f / 50.0f;

// Zero velocity, no lead and an aim multiplier of 1 keep the aim point equal to the target's
// position plus the fixed step along its forward.
class FakeTurret : public IShipTurretWeapon {
public:
    bool CurrentWeaponRequiresPower() const override { return m_energy; }
    bool GetAimAheadFrame() const override { return false; }
    float GetWeaponAimMultiplier() const override { return 1.0f; }
    float GetWeaponVelocity() const override { return 0.0f; }
    void SetIsFiring(bool firing, InteractiveItemUser*) override { m_firingSet = firing; }
    bool m_energy = false;
    bool m_firingSet = false;
};

// Records what the gunnery asks for. The ray check is const in the base class, so the fields it
// writes are mutable.
class FakeEffects : public WeaponStationEffects {
public:
    void SpawnFire(const Vector3& position, int level) override { m_fires.push_back(position); }
    void SetRadiationDamageEnabled(bool enabled) override { m_radiation = enabled; }
    void PlaySpark(int count) override { m_sparks.push_back(count); }
    bool IsFriendlyFireBlocked(const Vector3& origin, const Vector3& direction, float distance,
                               int layerMask) const override {
        m_rayOrigin = origin;
        m_rayDistance = distance;
        return m_block;
    }
    std::vector<Vector3> m_fires;
    std::vector<int> m_sparks;
    bool m_radiation = false;
    bool m_block = false;
    mutable Vector3 m_rayOrigin;
    mutable float m_rayDistance = 0.0f;
};

class GunneryTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_gunnery.m_shipTurret = &m_turret;
        m_gunnery.m_effects = &m_effects;
        // A fixed draw makes the overdrive timings exact: the first fire comes 0.1 + 1.4 * 0.5 =
        // 0.8 run times after the start.
        m_gunnery.m_random = [] { return 0.5f; };
    }
    // Target at the distance, turned off the straight-ahead line by the yaw.
    static GunneryTarget At(float distance, float yawDegrees = 0.0f) {
        const float r = yawDegrees * 0.017453292f;
        // FixedStep aims 0.75 ahead of the target along its forward, here +z. Taking that off
        // first puts the aim point at exactly the given distance, which the 999 and 1000 cases
        // depend on.
        return GunneryTarget{Vector3(std::sin(r), 0.0f, std::cos(r)) * distance - Vector3(0.0f, 0.0f, 0.75f),
                             Vector3(0.0f, 0.0f, 1.0f),
                             {}};
    }
    // At aim 1 the bad-aim share is about 0.03, and the wobble first drops that low after some 14
    // seconds. Tests that run for less than that see a steady aim.
    bool Step(const GunneryTarget* target, bool stealth = false) {
        m_gunnery.FixedStep(kDt, true, 1.0f, target, stealth, m_skills);
        return m_gunnery.IsFiring();
    }
    FakeTurret m_turret;
    FakeEffects m_effects;
    WeaponStationGunnery m_gunnery;
    WeaponStationGunnery::SkillsState m_skills;
};

struct RangeCase {
    float distance;
    float yaw;  // off-axis angle the fixed turret cannot follow
    bool fires;
};

// Pairs the shared fixture with one distance, angle and expected outcome per case.
class GunneryRange : public GunneryTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(GunneryRange, FiresOnlyInsideTheConeForItsDistance) {
    const RangeCase c = GetParam();
    // A turret locked straight ahead, so the muzzle stays on the z axis whatever the target.
    m_gunnery.m_aim.m_minRotationX = m_gunnery.m_aim.m_maxRotationX = 0.0f;
    const GunneryTarget target = At(c.distance, c.yaw);
    bool fired = false;
    // Keeps the result of the last step alone, so the verdict is on a settled turret.
    for (int i = 0; i < 20; ++i) fired = Step(&target);
    EXPECT_EQ(fired, c.fires) << "distance " << m_turret.m_targetDistance;
    EXPECT_EQ(m_turret.m_firingSet, c.fires);
}

// cos 23 = 0.9205 (inside 0.9 only), cos 17 = 0.9563 (inside 0.95).
INSTANTIATE_TEST_SUITE_P(Cases, GunneryRange,
                         ::testing::Values(RangeCase{250, 0, true}, RangeCase{500, 0, true}, RangeCase{999, 0, true},
                                           RangeCase{1000, 0, false}, RangeCase{1500, 0, false},
                                           RangeCase{250, 23, true}, RangeCase{500, 23, false},
                                           RangeCase{500, 17, true}, RangeCase{1000, 17, false}));

TEST(WeaponStationAimSkill, CappedAtNineTenthsWithoutFocusAndOneWithIt) {
    // The exact comparison holds because 1.1f / 1.1f is exactly 1 and the slope is tuned so that
    // the sum rounds to 0.9f.
    EXPECT_EQ(WeaponStationGunnery::GetAimSkill(1.1f, false), 0.9f);
    EXPECT_EQ(WeaponStationGunnery::GetAimSkill(5.0f, false), 0.9f);
    EXPECT_EQ(WeaponStationGunnery::GetAimSkill(-0.5f, false), 0.3f);
    EXPECT_EQ(WeaponStationGunnery::GetAimSkill(0.0f, false), 0.3f);
    // Half of 1.1 lands midway between 0.3 and 0.9.
    EXPECT_NEAR(WeaponStationGunnery::GetAimSkill(0.55f, false), 0.6f, 1e-6f);
    EXPECT_EQ(WeaponStationGunnery::GetAimSkill(-3.0f, true), 1.0f);
    EXPECT_EQ(WeaponStationGunnery::GetAimSkill(0.2f, true), 1.0f);
}

TEST_F(GunneryTest, DamageMultiplierFollowsAimBoostOverdriveAndFocus) {
    const GunneryTarget target = At(250);
    Step(&target);
    // 1 plus a combined aim skill of 1, with no skill running.
    EXPECT_FLOAT_EQ(m_turret.m_damageMultiplier, 2.0f);
    m_skills.m_focusRunning = true;
    Step(&target);
    EXPECT_FLOAT_EQ(m_turret.m_damageMultiplier, 2.2f);
    m_skills = {};
    // Differs from the first level's 0.25, so the sum shows which level was used: 1 + 1 + 0.5 +
    // 0.25 = 2.75.
    m_gunnery.m_boostBoostTwo = 0.5f;
    m_skills.m_boostRunning = true;
    m_skills.m_boostLevelTwo = true;
    m_skills.m_overdriveRunning = true;
    Step(&target);
    EXPECT_FLOAT_EQ(m_turret.m_damageMultiplier, 2.75f);
    // The hidden boost lasts one step only.
    m_skills = {};
    m_gunnery.m_aim.m_hiddenAccuracyBoost = 0.5f;
    // The base aim of 0.25 and the hidden 0.5 add up to 0.75 on top of 1.
    m_gunnery.FixedStep(kDt, true, 0.25f, &target, false, m_skills);
    EXPECT_FLOAT_EQ(m_turret.m_damageMultiplier, 1.75f);
    EXPECT_EQ(m_gunnery.m_aim.m_hiddenAccuracyBoost, 0.0f);
}

class FakePower : public IShipTurretPowerProvider {
public:
    bool IsPowered() const override { return m_powered; }
    float GetSpeedMultiplier() const override { return 1.5f; }
    bool m_powered = true;
};

TEST_F(GunneryTest, EffectivenessShowsTheFirstBoostLevelAndFollowsAnEnergyWeaponsPower) {
    m_gunnery.m_boostBoostTwo = 0.6f;
    m_skills.m_boostRunning = true;
    m_skills.m_boostLevelTwo = true;
    // The first level's 0.25 counts although level two is running at 0.6.
    EXPECT_FLOAT_EQ(m_gunnery.GetEffectivenessMultiplier(m_skills), 1.25f);
    const GunneryTarget target = At(250);
    Step(&target);
    EXPECT_FLOAT_EQ(m_turret.m_powerScale, 0.25f / 0.8f);
    EXPECT_FLOAT_EQ(m_turret.m_damageMultiplier, 2.6f);  // the damage takes the second level

    m_turret.m_energy = true;
    FakePower power;
    m_gunnery.m_powerProvider = &power;
    // The power provider's speed multiplier scales the whole sum: 1.25 * 1.5 = 1.875. As a power
    // scale that is 0.875 / 0.8, which clamps to 1.
    EXPECT_FLOAT_EQ(m_gunnery.GetEffectivenessMultiplier(m_skills), 1.875f);
    Step(&target);
    EXPECT_FLOAT_EQ(m_turret.m_powerScale, 1.0f);
    power.m_powered = false;
    EXPECT_EQ(m_gunnery.GetEffectivenessMultiplier(m_skills), 0.0f);
    Step(&target);
    // Unpowered effectiveness is 0, so the scale would be -1.25 without the clamp.
    EXPECT_EQ(m_turret.m_powerScale, 0.0f);
    m_gunnery.SetBackupPower(true);
    EXPECT_TRUE(power.m_hasBackupPower);
    m_gunnery.SetBackupPower(false);
    EXPECT_FALSE(power.m_hasBackupPower);
}

TEST_F(GunneryTest, StealthAndTheFriendlyFireRayHoldFire) {
    const GunneryTarget target = At(250);
    EXPECT_TRUE(Step(&target));
    // The station and muzzle sit at the origin facing +z, so the ray starts at the default 5 units
    // out.
    EXPECT_FLOAT_EQ(m_effects.m_rayOrigin.z, 5.0f);
    EXPECT_FLOAT_EQ(m_effects.m_rayDistance, 60.0f);
    EXPECT_FALSE(Step(&target, true));
    EXPECT_FALSE(m_turret.m_firingSet);
    m_effects.m_block = true;
    EXPECT_FALSE(Step(&target));
    m_effects.m_block = false;
    // The block leaves nothing behind: the decision is made afresh in each step.
    EXPECT_TRUE(Step(&target));
}

TEST_F(GunneryTest, APoorGunnerNeedsTimeToBringTheGunOn) {
    // 60 degrees off: the first step cannot be on target; a seated gunner gets there in time.
    const GunneryTarget target = At(250, 60.0f);
    m_gunnery.FixedStep(kDt, true, 0.0f, &target, false, m_skills);
    EXPECT_FALSE(m_gunnery.IsFiring());
    // Counts the step taken above. The bound of 1000 steps, or 20 seconds, ends the loop if the
    // gun never comes on.
    int steps = 1;
    while (!m_gunnery.IsFiring() && steps < 1000) {
        m_gunnery.FixedStep(kDt, true, 0.0f, &target, false, m_skills);
        ++steps;
    }
    EXPECT_TRUE(m_gunnery.IsFiring());
    EXPECT_GT(steps, 5);
}

TEST_F(GunneryTest, EmptyStationReturnsToRestAndDoesNotFire) {
    const GunneryTarget target = At(250, 40.0f);
    for (int i = 0; i < 100; ++i) Step(&target);
    // Without a turret well off centre first, the return to rest would prove nothing.
    ASSERT_GT(m_gunnery.m_aim.m_angleX, 30.0f);
    // The target and a full aim are still passed in, to show that an empty seat ignores both. This
    // runs for 40 seconds.
    for (int i = 0; i < 2000; ++i) m_gunnery.FixedStep(kDt, false, 1.0f, &target, false, m_skills);
    EXPECT_NEAR(m_gunnery.m_aim.m_angleX, 0.0f, 1e-3f);
    EXPECT_FALSE(m_gunnery.IsFiring());
    EXPECT_FALSE(m_turret.m_firingSet);
}

TEST_F(GunneryTest, OverdriveOnAKineticGunStartsFiresAndSparks) {
    m_skills.m_overdriveRunning = true;
    m_skills.m_overdriveRunTime = 1.0f;
    m_gunnery.m_fireSpawnPosition = Vector3(1.0f, 2.0f, 3.0f);
    m_gunnery.OnOverdriveStart(1.0f);  // first fire 0.8 s in with the fixed random
    const GunneryTarget target = At(250);
    // 39 steps of 0.02 s make 0.78 s, just short of the fire at 0.8 s. Three more pass it, and the
    // next fire is a full second later, so exactly one is expected.
    for (int i = 0; i < 39; ++i) Step(&target);
    EXPECT_TRUE(m_effects.m_fires.empty());
    for (int i = 0; i < 3; ++i) Step(&target);
    ASSERT_EQ(m_effects.m_fires.size(), 1u);
    EXPECT_FLOAT_EQ(m_effects.m_fires[0].y, 2.0f);
    ASSERT_FALSE(m_effects.m_sparks.empty());
    // The first spark comes before the fire, because the spark counter starts at 0 and runs out on
    // the first step.
    EXPECT_GE(m_effects.m_sparks[0], 8);
    EXPECT_LE(m_effects.m_sparks[0], 11);
    EXPECT_FALSE(m_effects.m_radiation);
}

TEST_F(GunneryTest, OverdriveOnAnEnergyGunIrradiatesInstead) {
    m_turret.m_energy = true;
    m_skills.m_overdriveRunning = true;
    // With this short run time a kinetic gun would have its first fire after 0.08 s, so the two
    // seconds below would show one.
    m_gunnery.OnOverdriveStart(0.1f);
    const GunneryTarget target = At(250);
    for (int i = 0; i < 100; ++i) Step(&target);
    EXPECT_TRUE(m_effects.m_radiation);
    EXPECT_TRUE(m_effects.m_fires.empty());
    EXPECT_TRUE(m_effects.m_sparks.empty());
    m_skills.m_overdriveRunning = false;
    Step(&target);
    EXPECT_FALSE(m_effects.m_radiation);
}

TEST(WeaponStationPodSwitch, SwitchesForPowerRangeAndTheBetterWeapon) {
    // The laser beats the cannon against a shield and loses to it once the shield is down. Neither
    // has a range limit; the short cannon stops at 150.
    PodWeaponStats laser{true, 0.0f, 2.0f, 1.0f, 1.0f};
    PodWeaponStats cannon{false, 0.0f, 0.5f, 1.5f, 1.0f};
    PodWeaponStats shortCannon{false, 150.0f, 0.5f, 1.5f, 1.0f};
    // An unpowered energy weapon gives way to one needing no power.
    EXPECT_TRUE(WeaponStationGunnery::ShouldAutoSwitch(laser, cannon, false, 100.0f, 50.0f, 1.0f));
    EXPECT_FALSE(WeaponStationGunnery::ShouldAutoSwitch(laser, cannon, true, 100.0f, 50.0f, 1.0f));
    // Beyond the current weapon's range.
    EXPECT_TRUE(WeaponStationGunnery::ShouldAutoSwitch(shortCannon, laser, true, 160.0f, 50.0f, 1.0f));
    // Far off or moving with the ship: the better weapon against a shield, or against the hull.
    EXPECT_TRUE(WeaponStationGunnery::ShouldAutoSwitch(cannon, laser, true, 250.0f, 50.0f, 0.5f));
    EXPECT_FALSE(WeaponStationGunnery::ShouldAutoSwitch(laser, cannon, true, 250.0f, 50.0f, 0.5f));
    EXPECT_TRUE(WeaponStationGunnery::ShouldAutoSwitch(laser, cannon, true, 100.0f, 5.0f, -1.0f));
    // A shield of exactly 0 is treated like no shield.
    EXPECT_TRUE(WeaponStationGunnery::ShouldAutoSwitch(laser, cannon, true, 100.0f, 5.0f, 0.0f));
    // Close and crossing fast: keep the weapon; out of the other's range: keep it too.
    EXPECT_FALSE(WeaponStationGunnery::ShouldAutoSwitch(laser, cannon, true, 100.0f, 50.0f, -1.0f));
    EXPECT_FALSE(WeaponStationGunnery::ShouldAutoSwitch(laser, shortCannon, true, 250.0f, 50.0f, -1.0f));
}

TEST_F(GunneryTest, AFocusedGunnerPointsTheMuzzleAtTargetsAboveBelowAndAside) {
    m_skills.m_focusRunning = true;
    const Vector3 points[] = {{0.0f, 60.0f, 200.0f}, {0.0f, -60.0f, 200.0f}, {-120.0f, 40.0f, 180.0f}};
    for (const Vector3& p : points) {
        // A zero forward cancels the step ahead of the target, so the aim point is p itself.
        const GunneryTarget target{p, Vector3(0.0f, 0.0f, 0.0f), {}};
        EXPECT_TRUE(Step(&target)) << p.x << "," << p.y;
        // A dot of 1 between unit vectors means they are parallel. One step is enough under focus.
        EXPECT_NEAR(Vector3::Dot(m_gunnery.GetMuzzleForward(), p.Normalized()), 1.0f, 1e-5f);
    }
    // Up is a negative pitch.
    const GunneryTarget above{Vector3(0.0f, 60.0f, 200.0f), Vector3(0.0f, 0.0f, 0.0f), {}};
    Step(&above);
    EXPECT_LT(m_gunnery.m_aim.m_angleY, 0.0f);
}

TEST_F(GunneryTest, TheGunnerGetsUpOnlyOnceTheTurretIsBackNearTheCentre) {
    m_gunnery.m_aim.m_angleX = 30.0f;
    EXPECT_FALSE(m_gunnery.IsStationReadyForExit());
    // A negative angle shows that the limit of 5 degrees applies to either side.
    m_gunnery.m_aim.m_angleX = -4.9f;
    EXPECT_TRUE(m_gunnery.IsStationReadyForExit());
}

}  // namespace
