/*
 * Drives a real mount and gun through simulated frames, 16 to the second, and checks when the
 * mount turns, waits and fires. Each test builds a StandaloneTurretWorld, hands its finder a
 * target and then alternates between running frames and reading the turret's state. Firing that
 * must not happen is mostly sampled frame by frame, because a look at the end would miss a short
 * burst.
 */
#include "game/combat/weapons/ShipStandaloneTurret.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "game/combat/finders/TargetFinderBase.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/testing/WeaponTestWorld.h"

namespace {

// A finder that offers whichever record the test hands it.
class HandedTargetFinder : public TargetFinderBase {
public:
    bool DoVisibilityCheck(const TargetIdentifier&, const engine::Vector3&) const override { return true; }
    // Left empty so that no search replaces the target a test has handed over.
    void DoTargetUpdate() override {}
    void Tick() override {}
    // Null stands for a finder that has found nothing.
    void Hand(TargetIdentifier* target) { m_bestTarget = target; }
};

// A mount at the origin facing +z: a yaw node, a pitch node under it and a muzzle under that
// carrying one gun, yaw free within +-90 degrees and pitch within +-30.
class StandaloneTurretWorld : public weapon_test::WeaponTestWorld {
public:
    StandaloneTurretWorld() {
        runtime.BeginCreationBatch();
        engine::GameObject* mount = runtime.CreateGameObject("Mount");
        engine::GameObject* yaw = runtime.CreateGameObject("Yaw", nullptr, mount);
        engine::GameObject* pitch = runtime.CreateGameObject("Pitch", nullptr, yaw);
        engine::GameObject* muzzle = runtime.CreateGameObject("Muzzle", nullptr, pitch);
        // The muzzle sits 2 units ahead of the mount, so a turret aimed at a target measures 2
        // less than the target's distance from the origin.
        muzzle->GetTransform().SetLocalPosition({0.0f, 0.0f, 2.0f});
        power = muzzle->AddComponent<weapon_test::SwitchedPower>();
        gun = muzzle->AddComponent<ShipTurretWeapon>();
        // The gun has its own power switch, apart from the mount's provider, so a test can cut the
        // mount's power while the gun still has its own.
        gun->m_powerProvider = power;
        gun->m_audioVoice = muzzle;
        gun->m_weaponDefinition = &Gun(0.25f, 1, 0.0f, 400.0f);
        gun->m_firingTransforms.emplace_back(&muzzle->GetTransform());
        finder = mount->AddComponent<HandedTargetFinder>();
        turret = mount->AddComponent<ShipStandaloneTurret>();
        turret->m_shipTurrets.emplace_back(gun);
        turret->m_targetFinder = finder;
        turret->m_rotationNodeY = &yaw->GetTransform();
        turret->m_rotationNodeX = &pitch->GetTransform();
        turret->m_currentAimingDirectionNode = &muzzle->GetTransform();
        // The X limits bound the yaw and the Y limits the pitch, although the yaw node is
        // m_rotationNodeY.
        turret->m_minRotationX = -90.0f;
        turret->m_maxRotationX = 90.0f;
        turret->m_minRotationY = -30.0f;
        turret->m_maxRotationY = 30.0f;
        runtime.EndCreationBatch();
    }

    // A shootable box registered as a target, its aim volume `egg` around its centre.
    TargetIdentifier* Aimable(const engine::Vector3& at, const engine::Vector3& egg = {1.0f, 1.0f, 1.0f}) {
        weapon_test::Target& box = MakeTarget(at, {8.0f, 8.0f, 8.0f});
        auto* record = box.object->AddComponent<TargetIdentifier>();
        record->m_eggScale = egg;
        return record;
    }

    ShipTurretWeapon* gun = nullptr;
    HandedTargetFinder* finder = nullptr;
    ShipStandaloneTurret* turret = nullptr;
};

struct RangeCase {
    engine::Vector3 at;
    bool fires;
};

// The four targets lie 500, 500, 1100 and 1500 away, on both sides of the default range of 1000.
// Each case gets a new world, so no angle or velocity carries over.
TEST(ShipStandaloneTurret, SettlesOnATargetAndFiresOnlyWithinRangeOnceAligned) {
    // Off to the side, so the mount starts out of alignment and must turn first.
    for (const RangeCase& c : {RangeCase{{300.0f, 0.0f, 400.0f}, true}, RangeCase{{0.0f, 0.0f, 500.0f}, true},
                               RangeCase{{660.0f, 0.0f, 880.0f}, false}, RangeCase{{0.0f, 0.0f, 1500.0f}, false}}) {
        StandaloneTurretWorld world;
        world.finder->Hand(world.Aimable(c.at));
        // For the target at 300, 400 this is about 36.9 degrees, outside the firing cone of a
        // mount at rest.
        const float expectedYaw = std::atan2(c.at.x, c.at.z) * 180.0f / 3.14159265f;
        bool firedBeforeAligned = false;
        bool everFired = false;
        for (int f = 0; f < 48; ++f) {
            world.Frames(1);
            // Yaw alone is enough here, since the targets are level with the mount.
            const bool aligned = std::abs(world.turret->GetYaw() - expectedYaw) < 25.8f;  // cos > 0.9
            firedBeforeAligned |= world.turret->IsFiring() && !aligned;
            everFired |= world.turret->IsFiring();
        }
        // Checked for the far targets too: being out of range stops the fire, not the tracking.
        EXPECT_NEAR(world.turret->GetYaw(), expectedYaw, 1.0f) << c.at.x << "," << c.at.z;
        EXPECT_FALSE(firedBeforeAligned) << c.at.x << "," << c.at.z;
        EXPECT_EQ(everFired, c.fires) << c.at.x << "," << c.at.z;
        EXPECT_EQ(world.gun->IsFiring(), c.fires) << c.at.x << "," << c.at.z;
        // Three more seconds give the shots time to reach the box.
        world.Frames(48);
        EXPECT_EQ(world.targets.front()->hits > 0, c.fires) << c.at.x << "," << c.at.z;
        if (c.fires) {
            // The muzzle's 2 units come off, so 498 is expected for a target at 500; the tolerance
            // leaves room for the random aim offset.
            EXPECT_NEAR(world.gun->m_targetDistance, c.at.Magnitude() - 2.0f, 3.0f);
        }
    }
}

TEST(ShipStandaloneTurret, AnAnimatedAttackSwitchIdlesAtRestBeforeEngaging) {
    engine::AnimationStateMachine machine;  // outlives the world's animator
    machine.GetParameters().push_back({"IsAttacking", engine::AnimatorParameterType::Bool, 1.0f});
    StandaloneTurretWorld world;
    auto* animator = world.turret->GetGameObject().AddComponent<engine::Animator>();
    animator->SetStateMachine(&machine);
    world.turret->m_animator = animator;
    world.turret->m_doEnableAnimation = true;
    world.turret->m_waitForAnimationLength = 1.0f;
    world.finder->Hand(world.Aimable({0.0f, 0.0f, 400.0f}));
    world.Frames(16);
    ASSERT_TRUE(world.turret->IsFiring());

    // Off: back to rest, nothing fired, the animator told.
    world.turret->SetAttackEnabled(false);
    EXPECT_FALSE(animator->GetBool("IsAttacking"));
    // The mount stays switched off for two and a half seconds, so it is at rest when the attack
    // comes back on.
    world.Frames(40);
    EXPECT_FALSE(world.turret->IsFiring());
    EXPECT_FALSE(world.gun->IsFiring());

    // On again: it idles for the animation's second, then engages.
    world.turret->SetAttackEnabled(true);
    EXPECT_TRUE(animator->GetBool("IsAttacking"));
    // The countdown of 1 loses 0.0625 per frame, so 0.0625 is left after these 15. The sixteenth
    // frame uses that up and still idles; the mount can engage from the seventeenth, within the 8
    // frames that follow.
    for (int f = 0; f < 15; ++f) {
        world.Frames(1);
        EXPECT_FALSE(world.turret->IsFiring()) << f;
        EXPECT_NEAR(world.turret->GetYaw(), 0.0f, 1e-3f);
    }
    world.Frames(8);
    EXPECT_TRUE(world.turret->IsFiring());
    // Switching to the state it has changes nothing.
    world.turret->SetAttackEnabled(true);
    // A restarted countdown would read 1 here.
    EXPECT_LE(world.turret->GetAnimationCountdown(), 0.0f);
}

TEST(ShipStandaloneTurret, ANewTargetRenewsTheAimOffsetAtOnceAndTheSameOneKeepsItTenSeconds) {
    StandaloneTurretWorld world;
    // The large aim volume gives offsets that are easily told apart, and both targets are within
    // range and nearly straight ahead.
    TargetIdentifier* first = world.Aimable({-50.0f, 0.0f, 600.0f}, {30.0f, 30.0f, 30.0f});
    TargetIdentifier* second = world.Aimable({50.0f, 0.0f, 600.0f}, {30.0f, 30.0f, 30.0f});
    world.finder->Hand(first);
    world.Frames(1);
    const engine::Vector3 offset = world.turret->GetRandomOffset();
    EXPECT_GT(offset.Magnitude(), 0.0f);
    // The offset was drawn in the first frame with 10 seconds to live, so 150 frames, or 9.375
    // seconds, must leave it alone.
    world.Frames(150);  // 9.4 s more
    EXPECT_EQ(world.turret->GetRandomOffset(), offset);
    // That makes 162 frames since the draw, or 10.125 seconds. The timer has to fall below zero,
    // which happens at frame 161.
    world.Frames(12);  // past 10 s
    const engine::Vector3 renewed = world.turret->GetRandomOffset();
    EXPECT_NE(renewed, offset);

    // The renewed offset still has more than 9 seconds left, so a change in the next frame can
    // only come from the new target.
    world.Frames(3);
    world.finder->Hand(second);
    world.Frames(1);
    const engine::Vector3 secondOffset = world.turret->GetRandomOffset();
    EXPECT_NE(secondOffset, renewed);
    world.Frames(150);
    EXPECT_EQ(world.turret->GetRandomOffset(), secondOffset);
}

TEST(ShipStandaloneTurret, ATargetBeyondTheYawRangeLeavesTheMountAtItsLimitNeverFiring) {
    StandaloneTurretWorld world;
    world.turret->m_minRotationX = -45.0f;
    world.turret->m_maxRotationX = 45.0f;
    // Behind and to the right: 120 degrees of yaw.
    world.finder->Hand(world.Aimable({433.0f, 0.0f, -250.0f}));
    bool fired = false;
    for (int f = 0; f < 96; ++f) {
        world.Frames(1);
        fired |= world.turret->IsFiring();
    }
    // Exact equality holds because the clamp returns the limit itself. At 45 degrees the muzzle is
    // still 75 degrees off the target, far outside the firing cone.
    EXPECT_FLOAT_EQ(world.turret->GetYaw(), 45.0f);
    EXPECT_FALSE(fired);
    EXPECT_EQ(world.targets.front()->hits, 0);
}

TEST(ShipStandaloneTurret, AnUnpoweredMountOrOneWithoutATargetHoldsFire) {
    StandaloneTurretWorld world;
    auto* mountPower = world.turret->GetGameObject().AddComponent<weapon_test::SwitchedPower>();
    world.turret->m_usePowerProvider = true;
    world.turret->m_powerProvider = mountPower;
    mountPower->m_powered = false;
    world.finder->Hand(world.Aimable({0.0f, 0.0f, 300.0f}));
    world.Frames(32);
    EXPECT_FALSE(world.turret->IsFiring());
    mountPower->m_powered = true;
    // Half a second is enough, as the target is straight ahead of the resting mount.
    world.Frames(8);
    EXPECT_TRUE(world.turret->IsFiring());
    world.finder->Hand(nullptr);
    // A single frame must do: the tick that finds no target also tells the gun to stop.
    world.Frames(1);
    EXPECT_FALSE(world.turret->IsFiring());
    EXPECT_FALSE(world.gun->IsFiring());
}

}  // namespace
