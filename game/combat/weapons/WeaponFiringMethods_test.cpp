/*
 * Runs ship weapons frame by frame in a WeaponTestWorld and checks when shots fall, which barrel
 * they leave, when beams close and which events go out. In these tests world.Gun or world.Beam
 * makes a definition, world.Turret mounts it, and a subscriber to OnFireWeapon records shots while
 * world.Frames advances time. Subscribing comes before the first frame, because a ready weapon
 * fires in that very frame. The WeaponDefinition tests need no turret: they compare computed
 * values with worked ones and run the content check on a file in a temporary folder.
 */
#include "game/combat/weapons/WeaponFiringMethods.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "game/combat/weapons/testing/WeaponTestWorld.h"

namespace {

using weapon_test::WeaponTestWorld;

// From `at` seconds on, the trigger and the power are as given.
struct Change {
    double at;
    bool firing;
    bool powered;
};

struct FiringCase {
    const char* name;
    float fireDelay, burstDelay, minInitialDelay;
    int burstCount;
    std::vector<Change> changes;
    double until;
    std::vector<double> shots;
    friend void PrintTo(const FiringCase& c, std::ostream* os) { *os << c.name; }
};

class FiringOverTime : public ::testing::TestWithParam<FiringCase> {};

TEST_P(FiringOverTime, ShotsFallWhereTheCountdownSaysAndNowhereElse) {
    const FiringCase& c = GetParam();
    WeaponTestWorld world;
    WeaponDefinition& gun = world.Gun(c.fireDelay, c.burstCount, c.burstDelay);
    gun.m_minInitialDelay = c.minInitialDelay;
    ShipTurretWeapon* turret = world.Turret(&gun);
    std::vector<double> shots;
    double now = 0.0;
    turret->OnFireWeapon.Subscribe([&] { shots.push_back(now); });
    const int frames = static_cast<int>(std::lround(c.until / WeaponTestWorld::kFrame));
    for (int frame = 0; frame <= frames; ++frame) {
        now = frame * WeaponTestWorld::kFrame;
        // Every change already due is applied again each frame, in list order, so the list must
        // ascend in time and its last due entry stands when the frame runs. At 2.0 s in
        // UnpoweredCountdownStops all three apply, which leaves the weapon firing and powered.
        for (const Change& change : c.changes) {
            if (change.at > now) continue;
            turret->SetIsFiring(change.firing);
            world.power->m_powered = change.powered;
        }
        world.Frames(1);
    }
    // Compared exactly, so each expected time must fall on a whole frame and one extra shot fails
    // the case.
    EXPECT_EQ(shots, c.shots);
}

INSTANTIATE_TEST_SUITE_P(
    Weapon, FiringOverTime,
    ::testing::Values(
        // Bursts of three half a second apart, two seconds between bursts.
        FiringCase{"BurstsOfThree", 0.5f, 2.0f, 0.0f, 3, {{0.0, true, true}}, 4.2, {0.0, 0.5, 1.0, 3.0, 3.5, 4.0}},
        // Released after two shots for longer than the gap between bursts: a fresh burst of three
        // (without the reset the third shot of the old burst would be followed by a gap at 3.0).
        FiringCase{"LongReleaseStartsAFreshBurst",
                   0.5f,
                   2.0f,
                   0.0f,
                   3,
                   {{0.0, true, true}, {0.75, false, true}, {3.0, true, true}},
                   5.2,
                   {0.0, 0.5, 3.0, 3.5, 4.0}},
        // An idle weapon whose countdown has long run out still waits the least first-shot delay.
        FiringCase{
            "MinimumInitialDelay", 0.5f, 0.0f, 1.5f, 0, {{0.0, false, true}, {2.0, true, true}}, 4.2, {3.5, 4.0}},
        // Without power the countdown stops: a quarter second left at the cut, a quarter after.
        FiringCase{"UnpoweredCountdownStops",
                   0.5f,
                   0.0f,
                   0.0f,
                   0,
                   {{0.0, true, true}, {0.25, true, false}, {2.0, true, true}},
                   2.4,
                   {0.0, 2.25}},
        // Never powered: never a shot.
        FiringCase{"NeverPowered", 0.5f, 0.0f, 0.0f, 0, {{0.0, true, false}}, 2.0, {}}),
    [](const ::testing::TestParamInfo<FiringCase>& info) { return std::string(info.param.name); });

TEST(WeaponFiring, LosingPowerWhileFiringSpinsDownOnceAndAWeaponWithoutPowerNeedsNone) {
    engine::AnimationStateMachine machine;  // outlives the world's animators
    machine.GetParameters().push_back({"Firing", engine::AnimatorParameterType::Bool});
    WeaponTestWorld world;
    WeaponDefinition& gun = world.Gun(0.5f, 0, 0.0f);
    gun.m_useSpinUpDownEvents = true;
    gun.m_spinUpEvent = "SPIN_UP";
    gun.m_spinDownEvent = "SPIN_DOWN";
    ShipTurretWeapon* turret = world.Turret(&gun);
    auto* animator = turret->GetGameObject().AddComponent<engine::Animator>();
    animator->SetStateMachine(&machine);
    turret->SelectAnimators(animator);
    int shots = 0;
    turret->OnFireWeapon.Subscribe([&] { ++shots; });
    turret->SetIsFiring(true);
    world.Frames(2);
    EXPECT_EQ(world.CountEvent("SPIN_UP"), 1);
    EXPECT_TRUE(animator->GetBool("Firing"));
    world.power->m_powered = false;
    // Twenty frames outlast the fire delay, so a countdown that ran on without power would show as
    // a second shot, and a spin-down repeated each frame as a count above 1.
    world.Frames(20);
    EXPECT_EQ(world.CountEvent("SPIN_DOWN"), 1);
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(animator->GetBool("Firing")) << "unpowered, the turret shows it is not firing";

    // The same weapon not needing power fires on regardless of the provider.
    gun.m_requiresPower = false;
    // The trigger is still held and the provider still has no power, so a further shot can only
    // come from the cleared flag.
    world.Frames(20);
    EXPECT_GE(shots, 2);
}

TEST(WeaponFiring, BeamsHeldOpenForTheirTimeCloseOncePerSlotAndReopen) {
    WeaponTestWorld world;
    WeaponDefinition& beam = world.Beam(3.0f, 0.5f, 0, 0.0f);
    beam.m_numProjectilesToFire = 2;
    ShipTurretWeapon* turret = world.Turret(&beam, 2);
    int opened = 0;
    turret->OnFireWeapon.Subscribe([&] { ++opened; });
    turret->SetIsFiring(true);
    world.Frames(1);
    ASSERT_EQ(opened, 1);
    std::vector<ShipBeam*> beams;
    world.runtime.FindObjectsOfType(beams);
    EXPECT_EQ(beams.size(), 2u) << "one beam per slot";
    // With the frame already run this makes 48, which is 3 s at sixteen frames a second: the beam
    // time is not yet exceeded, so nothing may have closed.
    world.Frames(47);  // 3 s open
    EXPECT_EQ(world.CountEvent("BEAM_STOP"), 0);
    world.Frames(2);
    EXPECT_EQ(world.CountEvent("BEAM_STOP"), 2) << "once per slot";
    EXPECT_EQ(opened, 1);
    for (ShipBeam* b : beams) EXPECT_EQ(b->GetState(), ShipBeam::State::TurningOff);
    world.Frames(9);  // the fire delay passes while closed
    EXPECT_EQ(opened, 2);

    // Dropping the weapon while its beams are open: one beam-stop, and no beams left open.
    turret->SelectWeapon(nullptr);
    // One more than the 2 counted before: dropping the weapon sends a single beam-stop for all its
    // beams, while running out of beam time sends one per slot.
    EXPECT_EQ(world.CountEvent("BEAM_STOP"), 3);
    EXPECT_EQ(turret->GetCurrentWeaponDefinition(), nullptr);
    EXPECT_EQ(turret->m_weaponDefinition, &beam) << "the weapon stays for re-enabling";
}

TEST(WeaponFiring, BarrelsTakeTurnsUnlessTheWeaponAlternatesTransforms) {
    for (const bool alternate : {false, true}) {
        WeaponTestWorld world;
        WeaponDefinition& gun = world.Gun(0.25f, 0, 0.0f);
        gun.m_alternateTransforms = alternate;
        ShipTurretWeapon* turret = world.Turret(&gun, 2);
        std::vector<int> barrels;
        // Runs at each shot. A current time of 0 picks the projectile just fired out of those
        // still in flight, and its rounded x position gives the barrel number.
        turret->OnFireWeapon.Subscribe([&] {
            std::vector<ShipProjectile*> shots;
            world.runtime.FindObjectsOfType(shots);
            for (ShipProjectile* shot : shots)
                if (shot->GetCurrentTime() == 0.0f)
                    barrels.push_back(
                        static_cast<int>(std::lround(shot->GetGameObject().GetTransform().GetPosition().x)));
        });
        turret->SetIsFiring(true);
        // A delay of 0.25 s is four frames, so nine frames hold shots in frames 0, 4 and 8. With
        // the flag off they leave barrels 0, 1, 0; with it on, each leaves barrel 0.
        world.Frames(9);
        EXPECT_EQ(barrels, alternate ? (std::vector<int>{0, 0, 0}) : (std::vector<int>{0, 1, 0})) << alternate;
    }
}

TEST(WeaponFiring, BrokenContentCountsDownButFiresNothing) {
    WeaponTestWorld world;
    WeaponDefinition& noBarrels = world.Gun(0.5f, 0, 0.0f);
    WeaponDefinition& noSpeed = world.Gun(0.5f, 0, 0.0f, 0.0f);
    WeaponDefinition& noShot = world.Gun(0.5f, 0, 0.0f);
    noShot.m_projectilePrefab = PoolTemplate(world.runtime.CreateGameObject("PlainTemplate"));
    WeaponDefinition& noProjectiles = world.Gun(0.5f, 0, 0.0f);
    noProjectiles.m_numProjectilesToFire = 0;
    struct Broken {
        WeaponDefinition* wd;
        int barrels;
        const char* field;
    };
    for (const Broken& b :
         {Broken{&noBarrels, 0, ""}, Broken{&noSpeed, 1, "m_projectileMovementSpeed"},
          Broken{&noShot, 1, "m_projectilePrefab"}, Broken{&noProjectiles, 1, "m_numProjectilesToFire"}}) {
        ShipTurretWeapon* turret = world.Turret(b.wd, b.barrels);
        int shots = 0;
        turret->OnFireWeapon.Subscribe([&] { ++shots; });
        turret->SetIsFiring(true);
        // Ten frames outlast the 0.5 s fire delay, so a weapon that held back only its first shot
        // would be caught too.
        world.Frames(10);
        EXPECT_EQ(shots, 0) << b.field;
        // Searching backwards from position 0 can match only at the start, so the fault text has
        // to begin with the field's name.
        EXPECT_EQ(b.wd->FindContentFault().rfind(b.field, 0), 0u) << b.wd->FindContentFault();
        // The turrets share one world, so a finished one is switched off before the next runs its
        // frames.
        turret->GetGameObject().SetActive(false);
    }
    std::vector<ShipProjectile*> flying;
    world.runtime.FindObjectsOfType(flying);
    EXPECT_TRUE(flying.empty());
}

struct DpsCase {
    WeaponDefinition::WeaponFireMethod method;
    float damage, fireDelay, burstDelay, beamDuration;
    int projectiles, burstCount;
    bool singleHit;
    float adjust;
    float expected;
};

// Expected values are the damage of one cycle over its length. Projectiles: 10 x 2 per shot x 3
// shots is 60, over 3 x 0.2 + 1 = 1.6 s, gives 37.5, and the display factor 0.5 halves it. Beam:
// 10 a second for 3 s is 30, over 3 + 2 = 5 s, gives 6; as a single hit, 10 / 5 = 2. The last two
// rows have a cycle of 0 s and must give 0, where dividing 0 by 0 would give NaN.
TEST(WeaponDefinition, DamagePerSecondOfProjectilesAndBeamsAndNoneForNothingToDivideBy) {
    using M = WeaponDefinition::WeaponFireMethod;
    for (const DpsCase& c :
         {DpsCase{M::Projectile, 10, 0.2f, 1, 0, 2, 3, false, 1, 37.5f},
          DpsCase{M::Projectile, 10, 0.2f, 1, 0, 2, 3, false, 0.5f, 18.75f},
          DpsCase{M::Beam, 10, 0, 2, 3, 1, 1, false, 1, 6.0f}, DpsCase{M::Beam, 10, 0, 2, 3, 1, 1, true, 1, 2.0f},
          DpsCase{M::Projectile, 10, 0.5f, 0, 0, 1, 0, false, 1, 0.0f},
          DpsCase{M::Beam, 10, 0, 0, 0, 1, 0, false, 1, 0.0f}}) {
        WeaponDefinition wd;
        wd.m_weaponFireMethod = c.method;
        wd.m_damage = c.damage;
        wd.m_fireDelay = c.fireDelay;
        wd.m_burstDelay = c.burstDelay;
        wd.m_maxBeamDuration = c.beamDuration;
        wd.m_numProjectilesToFire = c.projectiles;
        wd.m_burstCount = c.burstCount;
        wd.m_doesSingleHitDamage = c.singleHit;
        wd.m_dpsDisplayAdjust = c.adjust;
        const float dps = wd.GetDPS(c.adjust != 1.0f);
        EXPECT_FALSE(std::isnan(dps));
        EXPECT_FLOAT_EQ(dps, c.expected);
    }
}

// The content check names the broken weapon's file and its faulty field.
TEST(WeaponDefinition, ABrokenDefinitionIsAContentProblemNamingItsFileAndField) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("veltranix-broken-weapon-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "weapons");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the library reads it.
    std::ofstream(root / "weapons" / "StalledGun.json")
        << R"({"type": "WeaponDefinition", "name": "StalledGun", "fields": {"m_weaponFireMethod": "Projectile",
              "m_projectileMovementSpeed": 0.0, "m_numProjectilesToFire": 1, "m_damage": 5.0}})";
    engine::ContentLibrary content(root.string());
    // File and field must stand in the same problem; problems about anything else are ignored.
    bool named = false;
    for (const std::string& problem : content.CheckAll())
        named = named || (problem.find("weapons/StalledGun.json") != std::string::npos &&
                          problem.find("m_projectileMovementSpeed") != std::string::npos);
    EXPECT_TRUE(named);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

TEST(WeaponDefinition, ABeamMovesNothingWhateverSpeedItIsGiven) {
    WeaponDefinition wd;
    wd.m_projectileMovementSpeed = 300.0f;
    EXPECT_EQ(wd.GetMovementSpeed(), 300.0f);
    wd.m_weaponFireMethod = WeaponDefinition::WeaponFireMethod::Beam;
    EXPECT_EQ(wd.GetMovementSpeed(), 0.0f);
}

}  // namespace
