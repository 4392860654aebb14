/*
 * Runs a complete WeaponStation inside a test world, with fakes standing in for the turret, target
 * finder, power provider, weapon pod and radiation source. The fixture links them up; a test then
 * seats a gunner, places a target, advances fixed steps and reads the fakes or the world's crew
 * and flight state. Skills are real and start through the Start helper, so their run and recharge
 * times pass with the steps. Angles, timers and the hidden state of the station carry over from
 * one call of Steps to the next, so the order of actions within a test matters.
 */
#include "game/ship/stations/WeaponStation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/ship/rooms/IShipRadiationSource.h"
#include "game/ship/stations/IShipTurretWeapon.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/testing/StationTestWorld.h"

namespace {

using engine::Vector3;
using State = SystemTimedSkill::SkillState;
// Thirty steps make one second, which is how the step counts below are to be read.
constexpr float kDt = 1.0f / 30.0f;

// Also an engine component, so that the world can create it on an object and a test can destroy it
// like a real part.
class FakeTurret : public engine::Component, public IShipTurretWeapon {
public:
    bool CurrentWeaponRequiresPower() const override { return m_energy; }
    bool GetAimAheadFrame() const override { return false; }
    float GetWeaponAimMultiplier() const override { return 1.0f; }
    float GetWeaponVelocity() const override { return 0.0f; }
    void SetIsFiring(bool firing, InteractiveItemUser* gunner) override {
        m_firing = firing;
        m_gunner = gunner;
    }
    InteractiveItemUser* m_gunner = nullptr;
    bool m_energy = false;
    bool m_firing = false;
};

// Hands out whatever target the test has set and counts the calls, so that a test can see when the
// station drops its target.
class FakeFinder : public engine::Component, public IShipTurretTargetFinder {
public:
    void Setup(float, float, float, float, bool, float, float, float, float) override { ++m_setups; }
    void Clear() override { ++m_clears; }
    void DoTargetUpdate() override { ++m_updates; }
    bool GetBestTarget(TurretTarget& out) const override {
        // The caller's target is left untouched when there is none to give.
        if (!m_has) return false;
        out = m_target;
        return true;
    }
    bool m_has = false;
    TurretTarget m_target;
    int m_setups = 0, m_clears = 0, m_updates = 0;
};

class FakePower : public engine::Component, public IShipTurretPowerProvider {
public:
    bool IsPowered() const override { return m_powered; }
    float GetSpeedMultiplier() const override { return 1.0f; }
    bool m_powered = true;
};

// A two-slot pod that may switch at any time, so whether it does rests on the station's own
// decision.
class FakePod : public engine::Component, public IWeaponPodSelection {
public:
    int GetCurrentWeaponPod() const override { return m_current; }
    void SetPowerState(bool powered) override { m_powered = powered; }
    bool IsComboWeapon() const override { return true; }
    bool CanSwitchWeapon() const override { return true; }
    bool GetWeaponStats(int slot, PodWeaponStats& out) const override {
        // Slots other than 0 and 1 have no stats, and the caller is told so.
        if (slot < 0 || slot > 1) return false;
        out = m_stats[slot];
        return true;
    }
    void SwitchWeapon() override {
        // Flips between 0 and 1.
        m_current = 1 - m_current;
        ++m_switches;
    }
    PodWeaponStats m_stats[2];
    int m_current = 0;
    int m_switches = 0;
    bool m_powered = false;
};

class FakeRadiation : public engine::Component, public IShipRadiationSource {
public:
    void SetDamageEnabled(bool enabled) override { m_enabled = enabled; }
    void SetStrength(float) override {}
    void SetRadius(float) override {}
    bool m_enabled = false;
};

class WeaponStationTest : public ::testing::Test {
protected:
    void SetUp() override {
        station = world.Make<WeaponStation>("WeaponFront");
        turret = world.Make<FakeTurret>("Turret");
        finder = world.Make<FakeFinder>("Finder");
        power = world.Make<FakePower>("Power");
        radiation = world.Make<FakeRadiation>("Radiation");
        station->m_shipTurret = turret;
        station->m_targetFinder = finder;
        station->m_powerProvider = power;
        station->m_radiationSource = radiation;
        station->m_shipMotionControl = world.flight;
        station->m_aimingSkill = &aiming;
        // Random picks take the first entry and draws give 0.5, so results repeat from run to run.
        station->m_randomIndex = [](int) { return 0; };
        station->GetGunnery().m_random = [] { return 0.5f; };
        station->GetGunnery().m_badAimTimeMaxSkill = 0.0f;
        fireNode = world.runtime.CreateGameObject("FireNode", world.scene);
        // The position at which the overdrive test expects its fire.
        fireNode->GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
        station->m_fireSpawnNode = &fireNode->GetTransform();
    }
    // Puts a target on a ray from the origin, turned by the yaw. The aim point lies 0.75 further
    // out on the same ray, so a distance of 999 is aimed at 999.75 and still falls under the limit
    // of 1000.
    void Target(float distance, float yawDegrees = 0.0f) {
        const float a = yawDegrees * 0.017453292f;
        finder->m_has = true;
        // Facing along the line of sight, so the point ahead of it aimed at stays on that line.
        finder->m_target.m_forward = Vector3(std::sin(a), 0.0f, std::cos(a));
        finder->m_target.m_position = finder->m_target.m_forward * distance;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) station->DoFixedStep(kDt);
    }
    // Starts a skill if it is ready and allowed to start, and reports whether it did. Tests assert
    // the result, so a refused start fails there and not in some later check. The ability, when
    // given, is what decides the skill's level.
    static bool Start(SystemTimedSkill& skill, float run, float recharge, const CrewSkillAbilityBool* from = nullptr) {
        if (skill.GetCurrentState() != State::Ready || !skill.CanStart()) return false;
        skill.StartSkill(run, recharge, from);
        return true;
    }

    // Members are built in this order and destroyed in reverse, so the audio layer outlives the
    // world that plays through it.
    engine::AudioLayer audio;
    station_test::World world;
    ShipInteriorTestServices services;
    ComparableAsset aiming;
    WeaponStation* station = nullptr;
    FakeTurret* turret = nullptr;
    FakeFinder* finder = nullptr;
    FakePower* power = nullptr;
    FakeRadiation* radiation = nullptr;
    engine::GameObject* fireNode = nullptr;
};

struct ConeCase {
    float distance;
    float offsetDegrees;  // how far off the muzzle the target lies (the turret cannot turn)
    bool fires;
};

class WeaponStationCone : public WeaponStationTest, public ::testing::WithParamInterface<ConeCase> {};

TEST_P(WeaponStationCone, FiresOnlyCloseAndRoughlyOnOrFurtherAndTightlyOn) {
    const ConeCase c = GetParam();
    // Pinning both yaw limits to 0 leaves the muzzle on the z axis, so the target's offset stays
    // the angle that is judged.
    station->GetGunnery().m_aim.m_minRotationX = 0.0f;
    station->GetGunnery().m_aim.m_maxRotationX = 0.0f;
    world.Seat(station);
    Target(c.distance, c.offsetDegrees);
    Steps(30);
    EXPECT_EQ(turret->m_firing, c.fires);
}

// The cosine of 20 degrees is about 0.94, good enough below 300 but not beyond; that of 30 degrees
// is about 0.87 and fails at any distance.
INSTANTIATE_TEST_SUITE_P(StraightAheadAndOff, WeaponStationCone,
                         ::testing::Values(ConeCase{250.0f, 0.0f, true}, ConeCase{500.0f, 0.0f, true},
                                           ConeCase{999.0f, 0.0f, true}, ConeCase{1000.0f, 0.0f, false},
                                           ConeCase{1500.0f, 0.0f, false}, ConeCase{250.0f, 20.0f, true},
                                           ConeCase{500.0f, 20.0f, false}, ConeCase{250.0f, 30.0f, false}));

TEST_F(WeaponStationTest, AimsButNeverFiresInStealthOrThroughSomethingFriendly) {
    world.Seat(station);
    Target(250.0f);
    world.flight->m_state = CurrentShipState::Stealth;
    Steps(10);
    EXPECT_FALSE(turret->m_firing);
    world.flight->m_state = CurrentShipState::NormalFlight;
    // One step is enough because the turret kept aiming during stealth and was already on target.
    Steps(1);
    EXPECT_TRUE(turret->m_firing);
    EXPECT_EQ(turret->m_gunner, station->GetOccupiedBy());

    // Something on the friendly-fire layer 20 m ahead blocks; behind the ray's start it does not.
    engine::GameObject* block = world.runtime.CreateGameObject("Friendly", world.scene);
    block->SetLayer(9);
    // The ray runs from 5 to 65 units ahead of the muzzle, so a box at 20 lies across it.
    block->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    block->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 4.0f, 1.0f});
    // Physics has to take over the moved transforms before the next step casts its ray, or the ray
    // would meet the old positions.
    engine::Physics::SyncTransforms();
    station->GetGunnery().m_friendlyFireLayer = engine::LayerMask::FromLayer(9);
    Steps(1);
    EXPECT_FALSE(turret->m_firing);
    // The box is 1 deep and now spans 2.5 to 3.5, short of the ray's start at 5.
    block->GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    engine::Physics::SyncTransforms();
    Steps(1);
    EXPECT_TRUE(turret->m_firing);
}

TEST_F(WeaponStationTest, AimIsCappedWithoutFocusAndFocusAddsATenthToTheDamage) {
    // Far above and below the range, the aim skill stays at its unfocused ends.
    EXPECT_EQ(station->GetAimSkill(5.0f), 0.9f);
    EXPECT_FLOAT_EQ(station->GetAimSkill(-1.0f), 0.3f);
    world.Seat(station);
    Target(250.0f, 10.0f);
    Steps(1);
    // 1 plus a full aim skill of 1. Focus then multiplies this by 1.1.
    EXPECT_FLOAT_EQ(turret->m_damageMultiplier, 2.0f);
    ASSERT_TRUE(Start(station->GetFocusSkillRecharge(), 10.0f, 30.0f));
    // Under focus the base no longer counts, so even 0 gives 1.
    EXPECT_EQ(station->GetAimSkill(0.0f), 1.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(turret->m_damageMultiplier, 2.2f);
    // Under focus the turret points exactly at the target angles.
    EXPECT_NEAR(station->GetGunnery().m_aim.m_angleX, 10.0f, 1e-3f);
}

TEST_F(WeaponStationTest, TheSecondLevelBoostRaisesDamageButTheDisplayShowsTheFirst) {
    ComparableAsset boostTwo;
    // Levels are counted from 0, so index 1 is the second level. It must be set before the skill
    // starts from this ability.
    world.crew->m_levelIndex[station_test::AbilityKey(boostTwo)] = 1;
    station->GetGunnery().m_boostBoostTwo = 0.5f;
    world.Seat(station);
    ASSERT_TRUE(Start(station->GetBoostSkillRecharge(), 10.0f, 30.0f, station_test::AbilityKey(boostTwo)));
    Steps(1);
    // 1 + 1 for the aim + 0.5 for the second level, while the display adds the first level's 0.25
    // to 1.
    EXPECT_FLOAT_EQ(turret->m_damageMultiplier, 2.5f);
    EXPECT_FLOAT_EQ(station->GetEffectivenessMultiplier(), 1.25f);
}

TEST_F(WeaponStationTest, OverdriveSetsFiresOnAKineticGunAndRadiationOnAnEnergyGun) {
    world.Seat(station);
    ASSERT_TRUE(Start(station->GetOverdriveSkillRecharge(), 10.0f, 30.0f));
    // The first fire comes 0.8 run times after the start (the draw of 0.5 over 0.1..1.5).
    Steps(static_cast<int>(8.0f / kDt) + 2);
    // One fire only, since the next is due a full run time of 10 seconds after the first.
    ASSERT_EQ(world.crew->m_fires.size(), 1u);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(world.crew->m_fires[0], {1.0f, 0.0f, 2.0f}, 1e-4f));
    const auto events = audio.GetPostedEventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "ELECTRICAL_SPARK"), events.end());
    EXPECT_FALSE(radiation->m_enabled);

    // Cancelling sends the skill into its recharge, and Start accepts only a ready skill, so the
    // recharge is skipped as well.
    station->GetOverdriveSkillRecharge().CancelSkill();
    station->GetOverdriveSkillRecharge().SkipRecharge();
    turret->m_energy = true;
    ASSERT_TRUE(Start(station->GetOverdriveSkillRecharge(), 10.0f, 30.0f));
    Steps(1);
    EXPECT_TRUE(radiation->m_enabled);
    // Outlasts the 10 second run, so that the end of overdrive is what switches the radiation off.
    // The fire count staying at 1 shows the energy gun set none.
    Steps(static_cast<int>(10.0f / kDt) + 2);
    EXPECT_EQ(world.crew->m_fires.size(), 1u);
    EXPECT_FALSE(radiation->m_enabled);
}

TEST_F(WeaponStationTest, AnEmptyTurretReturnsToRestCancellingItsSkillsAndTheGunnerLeavesNearTheCentre) {
    ship_test::TestUser* gunner = world.Seat(station);
    Target(250.0f, 40.0f);
    // Two seconds bring the turret most of the way to 40 degrees, well past the 5 degrees at which
    // the gunner may get up.
    Steps(60);
    EXPECT_GT(station->GetGunnery().m_aim.m_angleX, 30.0f);
    EXPECT_FALSE(station->IsStationReadyForExit());
    ASSERT_TRUE(Start(station->GetBackupPowerSkillRecharge(), 10.0f, 30.0f));
    // Backup power is lent as soon as the skill starts, before any step runs.
    EXPECT_TRUE(power->m_hasBackupPower);

    station->StartLeavingStation(gunner);
    Steps(1);
    // A cancelled skill goes to recharging, and the backup power it lent is taken back with it.
    EXPECT_EQ(station->GetBackupPowerSkillRecharge().GetCurrentState(), State::Recharging);
    EXPECT_FALSE(power->m_hasBackupPower);
    EXPECT_FALSE(turret->m_firing);
    // A full minute, ample for an unhurried return to rest.
    Steps(30 * 60);
    EXPECT_TRUE(station->IsStationReadyForExit());
    EXPECT_NEAR(station->GetGunnery().m_aim.m_angleX, 0.0f, 1e-3f);
    EXPECT_NEAR(station->GetGunnery().m_aim.m_angleY, 0.0f, 1e-3f);
}

// The turret's nodes hold the aim's rotations even when something else turned them while the aim
// stood still, and the station follows its links when they are pointed at other parts.
TEST_F(WeaponStationTest, TheTurretNodesAndLinksFollowTheAimAndTheCurrentParts) {
    engine::GameObject* yaw = world.runtime.CreateGameObject("Yaw", world.scene);
    // The pitch node hangs under the yaw node, so it turns along with it and needs only its own
    // rotation.
    engine::GameObject* pitch = world.runtime.CreateGameObject("Pitch", world.scene, yaw);
    station->m_rotationNodeY = &yaw->GetTransform();
    station->m_rotationNodeX = &pitch->GetTransform();
    // The aim's X angle is the yaw and turns about the vertical axis, while its Y angle is the
    // pitch and turns about the sideways axis. Equality is exact because the nodes should hold the
    // very same rotation.
    const auto expectHeld = [&](const char* when) {
        const TurretAim& aim = station->GetGunnery().m_aim;
        EXPECT_EQ(yaw->GetTransform().GetLocalRotation(), engine::Quaternion::Euler(0.0f, aim.m_angleX, 0.0f)) << when;
        EXPECT_EQ(pitch->GetTransform().GetLocalRotation(), engine::Quaternion::Euler(aim.m_angleY, 0.0f, 0.0f))
            << when;
    };
    Steps(1);
    expectHeld("at rest");
    // Disturbs both nodes while the angles in the aim stay put; a station that wrote the nodes
    // only on a change of angle would leave them like this.
    yaw->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
    pitch->GetTransform().SetLocalRotation(engine::Quaternion::Euler(30.0f, 0.0f, 0.0f));
    Steps(1);
    expectHeld("turned by something else while the aim stood still");

    world.Seat(station);
    Target(250.0f, 20.0f);
    Steps(30);
    EXPECT_GT(station->GetGunnery().m_aim.m_angleX, 5.0f);
    expectHeld("aiming");
    EXPECT_TRUE(turret->m_firing);

    FakeTurret* spare = world.Make<FakeTurret>("SpareTurret");
    // Swapped in the middle of firing, with the aim already on target, so a single step shows
    // which turret gets the order.
    station->m_shipTurret = spare;
    Steps(1);
    EXPECT_TRUE(spare->m_firing) << "the new turret is the one fired";
    FakeFinder* blind = world.Make<FakeFinder>("BlindFinder");
    station->m_targetFinder = blind;
    Steps(1);
    EXPECT_FALSE(spare->m_firing) << "the new finder sees nothing";
    // Brings the target back, so the destroyed turret is the one thing that has changed in the
    // next step.
    station->m_targetFinder = finder;
    world.runtime.DestroyImmediate(&spare->GetGameObject());
    Steps(1);
    EXPECT_TRUE(station->GetGunnery().m_shipTurret == nullptr) << "a destroyed turret is gone";
}

// The muzzle's station-local offset is kept between steps: after every kind of move that can change
// it, it must read exactly as a fresh conversion would.
TEST_F(WeaponStationTest, TheMuzzleOffsetFollowsEveryMoveOfTheMuzzleTheStationAndItsParents) {
    engine::GameObject* hull = world.runtime.CreateGameObject("Hull", world.scene);
    engine::GameObject* deck = world.runtime.CreateGameObject("Deck", world.scene, hull);
    engine::GameObject* muzzle = world.runtime.CreateGameObject("Muzzle", world.scene);
    engine::Transform& stationTransform = station->GetTransform();
    station->m_currentAimingDirectionNode = &muzzle->GetTransform();
    muzzle->GetTransform().SetPosition({0.5f, 1.0f, 3.0f});
    // Away from the origin, so that station-local and world positions differ from the start.
    stationTransform.SetLocalPosition({2.0f, 0.0f, 0.0f});

    struct Move {
        const char* what;
        std::function<void()> apply;
    };
    // Applied in this order, each on top of the ones before. The later moves rely on the station
    // having been put on the deck and taken off again.
    const std::vector<Move> moves = {
        {"nothing moved", [] {}},
        {"the muzzle moved",
         [&] {
             muzzle->GetTransform().SetPosition({0.5f, 2.0f, 3.0f});
         }},
        {"a root station moved",
         [&] {
             stationTransform.SetLocalPosition({3.0f, 0.0f, 1.0f});
         }},
        {"a root station turned",
         [&] { stationTransform.SetLocalRotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f)); }},
        {"a root station scaled",
         [&] {
             stationTransform.SetLocalScale({2.0f, 2.0f, 2.0f});
         }},
        {"the station put on the deck", [&] { stationTransform.SetParent(&deck->GetTransform(), false); }},
        {"the station moved on the deck",
         [&] {
             stationTransform.SetLocalPosition({1.0f, 0.0f, 1.0f});
         }},
        {"the deck moved",
         [&] {
             // Changes a parent alone: the station's own local position stays the same while its
             // place in the world moves.
             deck->GetTransform().SetLocalPosition({0.0f, 4.0f, 0.0f});
         }},
        {"the hull turned",
         [&] { hull->GetTransform().SetLocalRotation(engine::Quaternion::Euler(10.0f, 50.0f, 0.0f)); }},
        {"the hull scaled",
         [&] {
             hull->GetTransform().SetLocalScale({1.0f, 3.0f, 1.0f});
         }},
        {"the deck moved and the muzzle with it",
         [&] {
             deck->GetTransform().SetLocalPosition({0.0f, 5.0f, 0.0f});
             // Moves the muzzle and a parent of the station between the same two steps.
             muzzle->GetTransform().SetPosition({0.5f, 3.0f, 3.0f});
         }},
        {"the station taken off the deck", [&] { stationTransform.SetParent(nullptr, false); }},
        {"the deck moved after the station left",
         [&] {
             // The station no longer hangs under the deck, so this must leave the offset as it
             // was.
             deck->GetTransform().SetLocalPosition({9.0f, 0.0f, 0.0f});
         }},
    };
    for (const Move& move : moves) {
        move.apply();
        Steps(1);
        // The fresh conversion is taken after the step, from the same transforms the step has just
        // used.
        const engine::Vector3 expected = stationTransform.InverseTransformPoint(muzzle->GetTransform().GetPosition());
        const engine::Vector3& kept = station->GetGunnery().m_muzzleOffset;
        // Compared exactly and not within a tolerance, so even a small drift in the kept value
        // fails.
        EXPECT_EQ(kept.x, expected.x) << move.what;
        EXPECT_EQ(kept.y, expected.y) << move.what;
        EXPECT_EQ(kept.z, expected.z) << move.what;
    }
}

TEST_F(WeaponStationTest, AHackSilencesTheGunAndCancelsItsSkillsWhileTheGunnerStays) {
    // The station has to be marked as open to hacks for this test.
    station->m_canBeDisabledByHack = true;
    world.Seat(station);
    Target(250.0f, 30.0f);
    Steps(60);
    // The gun must be firing beforehand, or its silence afterwards would prove nothing.
    ASSERT_TRUE(turret->m_firing);
    ASSERT_TRUE(Start(station->GetFocusSkillRecharge(), 10.0f, 30.0f));
    station->SetDisabledByHack();
    Steps(1);
    EXPECT_FALSE(turret->m_firing);
    // Long before its 10 second run is over, the skill is already recharging, so the hack has cut
    // it short.
    EXPECT_EQ(station->GetFocusSkillRecharge().GetCurrentState(), State::Recharging);
    // The turret goes back to rest.
    Steps(30 * 5);
    EXPECT_LT(std::fabs(station->GetGunnery().m_aim.m_angleX), 5.0f);
}

TEST_F(WeaponStationTest, AnUnreachableAimMakesTheFinderReconsiderAfterASecond) {
    world.Seat(station);
    Target(250.0f, 150.0f);  // beyond the yaw limits
    // Thirty steps add up to about one second, at which the finder must still be left alone. Two
    // more pass the mark, and the target is cleared and searched for once.
    Steps(30);
    EXPECT_EQ(finder->m_clears, 0);
    Steps(2);
    EXPECT_EQ(finder->m_clears, 1);
    EXPECT_EQ(finder->m_updates, 1);
}

TEST_F(WeaponStationTest, TheGunnerComplainsOfNoPowerAtMostEveryTwentySecondsAndOnlyForEnergyWeapons) {
    auto* reactor = world.Make<ShipReactor>("Reactor");
    for (int i = 0; i < 3; ++i) {
        auto* system = world.Make<ReactorDrivenSystem>("System");
        // The middle system can take no power at all; the other two take 2 units each, which
        // together match the 4 units set up below.
        system->m_maxPowerUnits = i == 1 ? 0 : 2;
        reactor->m_allSystems.emplace_back(system);
    }
    reactor->SetUpPowerUnits(4);
    station->m_reactor = reactor;
    world.Seat(station);
    // Longer than the 20 second gap between complaints, so the wait is already over when the gun
    // changes to an energy weapon.
    Steps(static_cast<int>(25.0f / kDt));
    EXPECT_EQ(world.crew->Count(StationSpeechLine::WeaponsNoPower), 0) << "a kinetic gun needs no power";
    // The gunner has been seated over 20 s: the first complaint comes at once, the next 20 s on.
    turret->m_energy = true;
    Steps(1);
    EXPECT_EQ(world.crew->Count(StationSpeechLine::WeaponsNoPower), 1);
    // 19.5 seconds after the first complaint is still too soon. The further second brings it to
    // 20.5 and allows the next one.
    Steps(static_cast<int>(19.5f / kDt));
    EXPECT_EQ(world.crew->Count(StationSpeechLine::WeaponsNoPower), 1);
    Steps(static_cast<int>(1.0f / kDt));
    EXPECT_EQ(world.crew->Count(StationSpeechLine::WeaponsNoPower), 2);
}

TEST_F(WeaponStationTest, APodSwitchesOffAnUnpoweredEnergyWeaponOnlyForAGunnerWithTheAbility) {
    ComparableAsset autoSwitch;
    station->m_autoSwitchSkill = &autoSwitch;
    auto* pod = world.Make<FakePod>("Pod");
    // The pod starts on slot 0, which needs power, and the power is off, so a switch is called for
    // from the first step on.
    pod->m_stats[0].m_requiresPower = true;
    station->m_weaponPod = pod;
    power->m_powered = false;
    Target(250.0f);

    ship_test::TestUser* without = world.MakeCharacter("Without");
    InteractiveItem::InteractionContract ic;
    ic.m_forCharacter = without;
    ic.m_forItem = station;
    // Seats a chosen character by hand, in the order of contract first and then fully in the
    // station, since the test needs two gunners who differ in one ability.
    station->FinishContract(ic, nullptr);
    station->SetFullyInStation(without);
    Steps(5);
    EXPECT_EQ(pod->m_switches, 0);
    EXPECT_FALSE(station->GetAutoSwitchEnabled());
    // The first gunner has to be out before the second one can take the seat.
    station->FinishLeavingStation(without);

    ship_test::TestUser* with = world.MakeCharacter("With");
    world.crew->Give(with, autoSwitch);
    ic.m_forCharacter = with;
    station->FinishContract(ic, nullptr);
    station->SetFullyInStation(with);
    Steps(1);
    EXPECT_EQ(pod->m_switches, 1);
    EXPECT_EQ(pod->m_current, 1);
    EXPECT_FALSE(station->IsEnergyWeapon());
    // The player's wish turns it off for any gunner.
    station->SetAutoSwitchEnabled(false);
    // Back on the unpowered weapon, so a switch would be due again; the count staying at 1 shows
    // that the setting holds it back.
    pod->m_current = 0;
    Steps(1);
    EXPECT_EQ(pod->m_switches, 1);
}

TEST_F(WeaponStationTest, RechargeSkillFinishesOneRechargingSkillAndTheGunnerSaysItIsReady) {
    ComparableAsset focus;
    ship_test::TestUser* gunner = world.Seat(station);
    world.crew->Give(gunner, focus);
    ASSERT_TRUE(Start(station->GetFocusSkillRecharge(), 0.1f, 30.0f, station_test::AbilityKey(focus)));
    // Five steps are about 0.17 seconds, past the 0.1 second run but far short of the 30 second
    // recharge.
    Steps(5);
    ASSERT_TRUE(station->CanRechargeSkill());
    station->RechargeSkill();
    EXPECT_EQ(station->GetFocusSkillRecharge().GetCurrentState(), State::Ready);
    EXPECT_EQ(world.crew->Count(StationSpeechLine::SkillReady), 1);
    // Nothing is recharging any more, so there is nothing left to finish.
    EXPECT_FALSE(station->CanRechargeSkill());
}

}  // namespace
