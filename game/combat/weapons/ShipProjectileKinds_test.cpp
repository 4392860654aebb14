/*
 * Fires pooled explode-after-distance, homing, instant, curved and railgun shots into a small test
 * world and checks where they fly, what they damage and when they go inactive. A test builds a
 * switched-off template, FireKind draws a shot from the pool and sets it up, and world.Frames then
 * steps it. The expected numbers rest on a step of 1/16 s, so a speed of 160 means 10 units a
 * step, and on a base damage of 10. Settings go on the template before firing, while later changes
 * and checks go to the fired shot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "game/combat/finders/TargetFinderTurret.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/ShipProjectileCurved.h"
#include "game/combat/weapons/ShipProjectileExplodeAfterDistance.h"
#include "game/combat/weapons/ShipProjectileHoming.h"
#include "game/combat/weapons/ShipProjectileInstant.h"
#include "game/combat/weapons/ShipProjectileRailgunScale.h"
#include "game/combat/weapons/testing/WeaponTestWorld.h"
#include "game/frame/SimpleBeamDisplay.h"

namespace {

using weapon_test::WeaponTestWorld;

// A finder that hands out a fixed record and counts how often it is asked.
class FixedFinder : public TargetFinderTurret {
public:
    // Counts the call before answering, so a test can tell how many times the projectile looked
    // for a target, even when the answer is null.
    TargetIdentifier* GetBestTarget() const override {
        ++asked;
        return fixed;
    }
    // Left empty so that no search runs here; what the finder reports is whatever the test last
    // put in `fixed`.
    void DoTargetUpdate() override {}
    TargetIdentifier* fixed = nullptr;
    // Mutable because GetBestTarget is const and still has to count.
    mutable int asked = 0;
};
VX_REGISTER_COMPONENT_NAMED(FixedFinder, "KindsTestFixedFinder");

// Sums splash (pass-through) damage, which the world's targets do not count.
struct SplashCounter {
    explicit SplashCounter(weapon_test::Target& t) {
        // The handler holds `this`, so the counter must stay at one address and outlive the last
        // damage event its target can raise.
        t.receiver->DoDamage.Subscribe(
            [this](const DamageInformation&, float amount, engine::Vector3, engine::Vector3, bool direct) {
                // Direct hits are left out, as the target's own `taken` and `hits` cover those.
                if (!direct) taken += amount;
            });
    }
    float taken = 0.0f;
};

// Sends a shot through the same two steps for any kind: out of the pool, then SetUp. The damage
// multiplier is 1.5 so that the two sorts of damage read differently: a direct hit of 10 arrives
// as 15, while a burst that leaves the multiplier out arrives as 10. There is no firing character
// and no target handed over, so a homing shot has to get its target from its finder.
template <class Kind>
Kind* FireKind(WeaponTestWorld& world, engine::GameObject* prefab, float speed, engine::Vector3 from,
               engine::Vector3 dir, engine::Vector3 inherited = {}, float targetDistance = 0.0f) {
    WeaponDefinition& wd = world.Gun(0.5f, 0, 0.0f, speed);
    wd.m_projectilePrefab = PoolTemplate(prefab);
    engine::GameObject* o = world.pools->GetFromPoolNoReparent(wd.GetProjectile(), wd.GetProjectileObjectId());
    // Kind has to sit on the template's root object, since the pointer is used straight away.
    Kind* shot = o->GetComponent<Kind>();
    shot->SetUp(wd, from, dir, inherited, 1.5f, DamageTeam::PlayerSource, nullptr, 1.0f, nullptr, targetDistance);
    return shot;
}

// The object is switched off before the caller adds components, so that the template itself does
// not take part as a projectile.
engine::GameObject* Template(WeaponTestWorld& world, const char* name) {
    engine::GameObject* o = world.runtime.CreateGameObject(name);
    o->SetActive(false);
    return o;
}

// Asks for the state in the hierarchy, so a shot also counts as gone when a parent of it is
// switched off.
bool Active(const engine::Component* c) { return c->GetGameObject().IsActiveInHierarchy(); }

TEST(ShipProjectileExplodeAfterDistance, BurstsNearTheTargetsDistanceOrOnContactAndHarmsOnlyByItsBurst) {
    WeaponTestWorld world;
    engine::GameObject* prefab = Template(world, "FlakTemplate");
    prefab->AddComponent<ShipProjectileExplodeAfterDistance>();
    // A long box beside the flight line: never in the ray, within the burst's 5 units wherever it bursts.
    weapon_test::Target& beside = world.MakeTarget({6.0f, 0.0f, 500.0f}, {4.0f, 4.0f, 80.0f});
    // Several shots are fired because the burst distance may fall anywhere from 480 to 520 for a
    // target distance of 500; one shot would sample a single value.
    for (int shot = 0; shot < 6; ++shot) {
        // 2 units a step, so the burst distance is read to within a step.
        auto* flak = FireKind<ShipProjectileExplodeAfterDistance>(world, prefab, 32.0f, {0.0f, 0.0f, 0.0f},
                                                                  {0.0f, 0.0f, 1.0f}, {}, 500.0f);
        const float aimedAt = flak->GetTargetDistance();
        EXPECT_GE(aimedAt, 480.0f);
        EXPECT_LE(aimedAt, 520.0f);
        int frames = 0;
        // At 2 units a step even 520 units take about 260 steps, so the limit of 400 is reached
        // only if the shot fails to burst.
        while (Active(flak) && frames < 400) {
            world.Frames(1);
            ++frames;
        }
        EXPECT_FALSE(Active(flak));
        // The burst comes on the first step that passes the chosen distance, so the distance flown
        // is greater than it by at most one step of 2 units; 1e-3 allows for rounding.
        EXPECT_GT(flak->GetDistanceSoFar(), aimedAt);
        EXPECT_LE(flak->GetDistanceSoFar(), aimedAt + 2.0f + 1e-3f);
    }
    EXPECT_FLOAT_EQ(beside.taken, 6 * 10.0f) << "each burst does D, the multiplier of 1.5 left out";

    // A box in the way: the contact bursts it at once; the contact's own damage is zero.
    weapon_test::Target& inTheWay = world.MakeTarget({0.0f, 50.0f, 100.0f});
    auto* flak = FireKind<ShipProjectileExplodeAfterDistance>(world, prefab, 32.0f, {0.0f, 50.0f, 0.0f},
                                                              {0.0f, 0.0f, 1.0f}, {}, 500.0f);
    // 60 steps cover up to 120 units: enough to meet the box, whose near face is at z = 98, and
    // far too few for the burst by distance.
    world.Frames(60);
    EXPECT_FALSE(Active(flak));
    EXPECT_LE(flak->GetDistanceSoFar(), 100.0f) << "well short of its 480 or more";
    EXPECT_FLOAT_EQ(inTheWay.taken, 10.0f) << "the burst only";
}

TEST(ShipProjectileExplodeAfterDistance, WithoutItsEffectItBurstsHarmlessly) {
    WeaponTestWorld world;
    engine::GameObject* prefab = Template(world, "FlakTemplate");
    prefab->AddComponent<ShipProjectileExplodeAfterDistance>()->m_doHitEffect = false;
    weapon_test::Target& beside = world.MakeTarget({6.0f, 0.0f, 100.0f}, {4.0f, 4.0f, 80.0f});
    auto* flak = FireKind<ShipProjectileExplodeAfterDistance>(world, prefab, 32.0f, {}, {0.0f, 0.0f, 1.0f}, {}, 100.0f);
    // 80 steps cover 160 units, past the target distance of 100. The box spans z = 60 to 140
    // beside the line, so a burst that did harm would show in its count.
    world.Frames(80);
    EXPECT_FALSE(Active(flak));
    EXPECT_EQ(beside.taken, 0.0f);
}

TEST(ShipProjectileHoming, TurnsTowardsATargetAheadAtItsRateAndFliesStraightPastOneBehind) {
    WeaponTestWorld world;
    engine::GameObject* prefab = Template(world, "MissileTemplate");
    auto* homing = prefab->AddComponent<ShipProjectileHoming>();
    auto* finder = prefab->AddComponent<FixedFinder>();
    homing->m_targetFinder = finder;
    homing->m_maxRotateSpeed = 32.0f;  // 2 degrees a step
    engine::GameObject* targetObject = world.runtime.CreateGameObject("Quarry");
    TargetIdentifier* quarry = targetObject->AddComponent<TargetIdentifier>();

    targetObject->GetTransform().SetPosition({0.0f, 0.0f, -100.0f});  // behind the missile
    auto* missile = FireKind<ShipProjectileHoming>(world, prefab, 160.0f, {}, {0.0f, 0.0f, 1.0f});
    // The finder to feed is the one on the fired missile; setting `fixed` on the template's finder
    // would not reach it.
    FixedFinder* its = missile->GetGameObject().GetComponent<FixedFinder>();
    its->fixed = quarry;
    // 160 units/s is 10 units a step, so three steps of straight flight end at z = 30 with x still
    // zero.
    world.Frames(3);
    EXPECT_EQ(its->asked, 3) << "it looks again every step";
    EXPECT_EQ(missile->GetTarget(), nullptr) << "a target behind is dropped for the step";
    engine::Vector3 at = missile->GetGameObject().GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.z, 30.0f);

    // Now well ahead and to the side: it turns by at most 2 degrees a step.
    targetObject->GetTransform().SetPosition({300.0f, 0.0f, 330.0f});
    // Seen from (0, 0, 30) the target is 300 ahead and 300 to the side, 45 degrees off. Five steps
    // of 2 degrees make 10, so the turn is still held by its rate and not yet finished.
    world.Frames(5);
    EXPECT_EQ(missile->GetTarget(), quarry);
    const engine::Vector3 forward = missile->GetGameObject().GetTransform().GetForward();
    // The clamp matters because rounding can leave forward.z slightly above 1, where acos returns
    // NaN.
    const float turned = std::acos(std::clamp(forward.z, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
    EXPECT_NEAR(turned, 10.0f, 0.05f);
    EXPECT_GT(forward.x, 0.0f);
    // The ray keeps the firing direction; only its start and length follow the step.
    EXPECT_FLOAT_EQ(missile->m_rayInformation.m_direction.z, 1.0f);
}

TEST(ShipProjectileInstant, DrawsItsLineOnceThenDriftsWithTheDecayingFirersVelocityForHalfASecond) {
    WeaponTestWorld world;
    engine::GameObject* prefab = Template(world, "InstantTemplate");
    auto* instant = prefab->AddComponent<ShipProjectileInstant>();
    // The line is a child of the template so that it comes along with the shot, whose own display
    // is then looked up among its children.
    engine::GameObject* line = world.runtime.CreateGameObject("Line", nullptr, prefab);
    instant->m_beamDisplay = line->AddComponent<SimpleBeamDisplay>();
    weapon_test::Target& target = world.MakeTarget({0.0f, 0.0f, 300.0f});

    // The shot's own speed is zero; the sideways 16 units/s of the firer is the sole source of
    // movement, 1 unit in the first drifting step.
    auto* shot = FireKind<ShipProjectileInstant>(world, prefab, 0.0f, {}, {0.0f, 0.0f, 1.0f}, {16.0f, 0.0f, 0.0f});
    SimpleBeamDisplay* display = shot->GetGameObject().GetComponentInChildren<SimpleBeamDisplay>();
    world.Frames(1);
    EXPECT_FLOAT_EQ(target.taken, 15.0f) << "m x D at once, 300 units away";
    EXPECT_TRUE(shot->HasDoneInitial());
    EXPECT_TRUE(display->IsShown());
    EXPECT_FLOAT_EQ(shot->GetGameObject().GetTransform().GetPosition().x, 0.0f) << "the first step does not move";

    world.Frames(2);
    // 16 x 1/16, then 15 x 1/16: the velocity loses dt of itself a step.
    EXPECT_FLOAT_EQ(shot->GetGameObject().GetTransform().GetPosition().x, 1.0f + 15.0f / 16.0f);
    EXPECT_EQ(target.hits, 1) << "later steps cast nothing";
    // Nine steps have now run. The first draws the line and the other eight take the 0.5 s timer
    // to exactly zero, as 1/16 has an exact binary form; the timer must fall below zero before the
    // shot goes.
    world.Frames(6);
    EXPECT_TRUE(Active(shot)) << "0.5 s less 8 steps is not yet below zero";
    world.Frames(1);
    EXPECT_FALSE(Active(shot));

    // With nothing in the way the line reaches 1000 units and nothing is hit.
    auto* miss = FireKind<ShipProjectileInstant>(world, prefab, 0.0f, {0.0f, 100.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    // This shot flies 100 units above the target, so the count of hits must stay at the 1 left by
    // the first shot.
    world.Frames(1);
    EXPECT_TRUE(miss->HasDoneInitial());
    EXPECT_EQ(target.hits, 1);
}

TEST(ShipProjectileCurved, HittingNothingBurstsAfter250OverVAtItsVisualNotItsFlightAxis) {
    WeaponTestWorld world;
    engine::GameObject* prefab = Template(world, "ShellTemplate");
    auto* curved = prefab->AddComponent<ShipProjectileCurved>();
    // Two nested transforms carry the visual: the outer one gives the direction in which it leaves
    // the axis, the inner one its distance from it.
    engine::GameObject* spin = world.runtime.CreateGameObject("Spin", nullptr, prefab);
    engine::GameObject* offset = world.runtime.CreateGameObject("Offset", nullptr, spin);
    curved->m_rotateTransform = &spin->GetTransform();
    curved->m_offsetTransform = &offset->GetTransform();
    // Without spin the visual stays on one side of the axis, so its place at the burst can be
    // worked out.
    curved->m_rotateSpeed = 0.0f;
    curved->m_upSpeed = 40.0f;  // 2.5 a step up to 40 off the axis
    curved->m_maxUpMovement = 40.0f;

    // 10 units a step; 250 / 160 s is 25 steps, so it bursts on the 26th at z = 260.
    auto* shell = FireKind<ShipProjectileCurved>(world, prefab, 160.0f, {}, {0.0f, 0.0f, 1.0f});
    shell->m_rotateTransform.Get()->SetLocalRotation(engine::Quaternion::Identity);  // its visual rises along +y
    // At 2.5 a step the visual reaches its cap of 40 after 16 steps, so at the burst it is at (0,
    // 40, 260). This target's centre is 4 units from there, inside the splash size of 15.
    weapon_test::Target& nearVisual = world.MakeTarget({0.0f, 44.0f, 260.0f});
    // Placed to catch a burst at the wrong spot: 12 units from the flight axis, so a burst there
    // would reach it, but more than 50 from the visual.
    weapon_test::Target& nearAxis = world.MakeTarget({0.0f, -12.0f, 260.0f});
    SplashCounter visualSplash(nearVisual), axisSplash(nearAxis);
    // 25 steps add up to exactly 1.5625 s, which equals 250 / 160; the shell has to pass that
    // time, not just reach it, so it is still flying.
    world.Frames(25);
    EXPECT_TRUE(Active(shell));
    EXPECT_EQ(visualSplash.taken, 0.0f);
    world.Frames(1);
    EXPECT_FALSE(Active(shell));
    EXPECT_GT(visualSplash.taken, 0.0f);
    EXPECT_LE(visualSplash.taken, 15.0f) << "at most m x D";
    EXPECT_EQ(axisSplash.taken, 0.0f) << "the flight axis is 12 units off, the visual 56";
    EXPECT_FLOAT_EQ(shell->GetDamageInformation().m_splashSize, 15.0f);
    EXPECT_EQ(shell->GetDamageInformation().m_minDamage, 0.0f);
}

TEST(ShipProjectileCurved, AContactBurstsItThere) {
    WeaponTestWorld world;
    engine::GameObject* prefab = Template(world, "ShellTemplate");
    prefab->AddComponent<ShipProjectileCurved>();
    weapon_test::Target& inTheWay = world.MakeTarget({0.0f, 0.0f, 60.0f});
    auto* shell = FireKind<ShipProjectileCurved>(world, prefab, 160.0f, {}, {0.0f, 0.0f, 1.0f});
    // The box's near face is at z = 58, met on the sixth step. Eight steps stay well short of the
    // 26 that a burst by time would take, so the contact must be the cause.
    world.Frames(8);
    EXPECT_FALSE(Active(shell));
    EXPECT_EQ(inTheWay.hits, 1);
    EXPECT_GT(inTheWay.taken, 0.0f);
}

// The streak is a child of the slug, so a fired shot scales its own streak; the tests read it
// through the shot's handle, not the template's.
engine::GameObject* RailgunTemplate(WeaponTestWorld& world) {
    engine::GameObject* prefab = Template(world, "SlugTemplate");
    auto* slug = prefab->AddComponent<ShipProjectileRailgunScale>();
    slug->m_beamScalePosition = &world.runtime.CreateGameObject("Streak", nullptr, prefab)->GetTransform();
    return prefab;
}

TEST(ShipProjectileRailgunScale, AHitOnItsFirstStepShowsHalfTheDistanceCoveredThenShrinksOverThreeQuartersOfASecond) {
    WeaponTestWorld world;
    engine::GameObject* prefab = RailgunTemplate(world);
    weapon_test::Target& close = world.MakeTarget({0.0f, 0.0f, 8.0f});  // its face at z = 6
    // 10 units a step: the first step casts from the muzzle over 10 and moves to z = 10.
    auto* slug = FireKind<ShipProjectileRailgunScale>(world, prefab, 160.0f, {}, {0.0f, 0.0f, 1.0f});
    engine::Transform* streak = slug->m_beamScalePosition.Get();
    // The hit is at z = 6 and the slug moves on to z = 10, which gives the 4 units that are halved
    // below.
    world.Frames(1);
    EXPECT_TRUE(slug->HasHit());
    EXPECT_FLOAT_EQ(close.taken, 15.0f);
    EXPECT_NEAR(slug->GetCurrentLength(), 2.0f, 1e-4f) << "half of the 4 between hit and slug";
    EXPECT_NEAR(slug->GetGameObject().GetTransform().GetPosition().z, 6.0f, 1e-4f) << "placed at the hit";
    // The scale is a tenth of the length, 0.1 x 2, and the streak sits half that scale behind the
    // slug.
    EXPECT_NEAR(streak->GetLocalScale().z, 0.2f, 1e-5f);
    EXPECT_NEAR(streak->GetLocalPosition().z, -0.1f, 1e-5f);
    world.Frames(1);
    EXPECT_NEAR(slug->GetCurrentLength(), 2.0f * 0.375f, 1e-4f) << "loses 10 dt of itself a step";
    EXPECT_EQ(close.hits, 1);
    // Thirteen steps have now run: the one that hit and twelve that bring 0.75 s down to exactly
    // zero, which is not yet below it.
    world.Frames(11);  // 0.75 s is 12 steps of counting down
    EXPECT_TRUE(Active(slug));
    world.Frames(1);
    EXPECT_FALSE(Active(slug));
}

TEST(ShipProjectileRailgunScale, InFlightTheStreakIsTheDistanceCoveredCappedAtItsMaximum) {
    WeaponTestWorld world;
    engine::GameObject* prefab = RailgunTemplate(world);
    // Fired from a ship moving sideways: its own drift does not lengthen the streak.
    auto* slug =
        FireKind<ShipProjectileRailgunScale>(world, prefab, 160.0f, {}, {0.0f, 0.0f, 1.0f}, {16.0f, 0.0f, 0.0f});
    world.Frames(3);
    EXPECT_FALSE(slug->HasHit());
    // A step moves the slug 10 forward and 1 sideways, about 10.05 in all. The firer's share of 1
    // is taken off as a plain length, so three steps give about 27.15, not 30.
    const float step = std::sqrt(10.0f * 10.0f + 1.0f);
    EXPECT_NEAR(slug->GetCurrentLength(), 3.0f * (step - 1.0f), 1e-3f);
    // Sixty more steps bring the distance covered to about 570, well above the cap of 300.
    world.Frames(60);
    EXPECT_NEAR(slug->m_beamScalePosition.Get()->GetLocalScale().z, 30.0f, 1e-3f) << "0.1 x the cap of 300";
}

}  // namespace
