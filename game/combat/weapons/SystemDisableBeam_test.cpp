/*
 * Runs a SystemDisableBeam frame by frame against a ship whose systems the tests place by hand.
 * The fixture puts the enemy at z = -50 with its finder fixed on the ship, so target search plays
 * no part, and a test adds its systems before it runs frames. Setting the aim speed to 0 and
 * posing the yaw node decides whether the beam is aligned. Results are read back from the beam,
 * from the fake system's own counters and from the audio events the world has counted.
 */
#include "game/combat/weapons/SystemDisableBeam.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/combat/damage/BeamDisableableSystem.h"
#include "game/combat/finders/TargetFinderBase.h"
#include "game/combat/weapons/testing/WeaponTestWorld.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

using weapon_test::WeaponTestWorld;

// A ship system held for `timeToDestroy` seconds is finished off.
class FakeSystem : public engine::Component, public IBeamDisableableSystem {
public:
    DisableType GetDisableType() const override { return type; }
    engine::Vector3 GetBeamPosition() const override { return GetGameObject().GetTransform().GetPosition(); }
    // Counts starts against stops instead of keeping a flag, so a second start without a stop
    // shows as 2 and a stray stop as -1; the tests expect exactly 1 while held and 0 after
    // release.
    void SetDisableBeamActive(bool active) override { beams += active ? 1 : -1; }
    float GetCurrentT() const override { return std::min(1.0f, held / timeToDestroy); }
    bool CanDisable() const override { return !destroyed; }
    // Strictly greater: at held = 1.0 with timeToDestroy = 1.0, GetCurrentT already answers 1 but
    // the system cannot be finished off yet.
    bool CanFinaliseDestroy() const override { return CanDisable() && held > timeToDestroy; }
    void FinaliseDestroy() override { destroyed = true; }
    // Letting go drops the held time back to 0, so an interrupted hold has to start over.
    void Update() override { held = beams > 0 ? held + static_cast<float>(engine::Time::DeltaTime()) : 0.0f; }

    DisableType type = Systems;
    int beams = 0;
    float held = 0.0f;
    float timeToDestroy = 1.0f;
    bool destroyed = false;
};

// Sees everything and updates nothing, so the target handed to Set stays the best target for the
// whole test.
class FixedFinder : public TargetFinderBase {
public:
    bool DoVisibilityCheck(const TargetIdentifier&, const engine::Vector3&) const override { return true; }
    void DoTargetUpdate() override {}
    void Tick() override {}
    void Set(TargetIdentifier* t) { m_bestTarget = t; }
};

class FleeRecorder : public engine::Component, public IShipFleeOrder {
public:
    void Flee() override { ++orders; }
    int orders = 0;
};

class SystemDisableBeamTest : public ::testing::Test {
protected:
    SystemDisableBeamTest() {
        ship = world.runtime.CreateGameObject("PlayerShip")->AddComponent<ShipSystems>();
        TargetIdentifier* shipTarget = ship->GetGameObject().AddComponent<TargetIdentifier>();
        engine::GameObject* enemy = world.runtime.CreateGameObject("Enemy");
        enemy->GetTransform().SetPosition({0.0f, 0.0f, -50.0f});
        auto* finder = enemy->AddComponent<FixedFinder>();
        finder->Set(shipTarget);
        yaw = world.runtime.CreateGameObject("Yaw", nullptr, enemy);
        flee = enemy->AddComponent<FleeRecorder>();
        beam = enemy->AddComponent<SystemDisableBeam>();
        beam->SetShip(ship);
        beam->m_maxRange = 500.0f;
        beam->m_targetFinder = finder;
        beam->m_aimRotation = &yaw->GetTransform();
        beam->m_startEvent = "DISABLE_START";
        beam->m_endEvent = "DISABLE_END";
        beam->m_toFlee = flee;
        // m_maxUses keeps its default of 1, so the first system finished off is enough to bring
        // the flee order.
        beam->m_doFleeAfterUses = true;
        beam->SetEnabled(true);
    }
    FakeSystem* System(const engine::Vector3& at) {
        engine::GameObject* o = world.runtime.CreateGameObject("System", nullptr, &ship->GetGameObject());
        o->GetTransform().SetPosition(at);
        FakeSystem* system = o->AddComponent<FakeSystem>();
        ship->m_allBeamDisableSystems.emplace_back(system);
        return system;
    }
    // Turns the yaw node so that it faces `degrees` off the system's direction.
    void FaceOff(float degrees) {
        yaw->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.0f, degrees, 0.0f));
    }

    WeaponTestWorld world;
    ShipSystems* ship = nullptr;
    engine::GameObject* yaw = nullptr;
    FleeRecorder* flee = nullptr;
    SystemDisableBeam* beam = nullptr;
};

TEST_F(SystemDisableBeamTest, SeizesOnlyAboveNinetyFiveHundredthsAlignedAndFinishesTheSystemOff) {
    FakeSystem* system = System({0.0f, 0.0f, 0.0f});  // straight ahead of the enemy
    beam->m_aimRotateSpeed = 0.0f;                    // the aim stays where the test puts it
    // The angle whose cosine is 0.94 is about 19.95 degrees, just outside the 18.2 degrees that
    // belong to 0.95.
    FaceOff(std::acos(0.94f) * 180.0f / 3.14159265f);
    world.Frames(5);
    EXPECT_EQ(beam->GetCurrentlyDisabledSystem(), nullptr) << "94 % aligned is not enough";
    FaceOff(0.0f);
    world.Frames(1);
    EXPECT_EQ(beam->GetCurrentlyDisabledSystem(), system);
    EXPECT_EQ(system->beams, 1);
    EXPECT_EQ(world.CountEvent("DISABLE_START"), 1);
    world.Frames(18);  // a little over the system's second
    EXPECT_TRUE(system->destroyed);
    EXPECT_EQ(beam->GetCurrentUses(), 1);
    EXPECT_EQ(flee->orders, 1);
    // One more frame, so that the release is seen even if the system was finished off in the last
    // of the 18.
    world.Frames(1);
    EXPECT_EQ(beam->GetCurrentlyDisabledSystem(), nullptr) << "a finished system is let go";
    EXPECT_EQ(system->beams, 0);
    EXPECT_GT(beam->GetRecharge(), 7.0f) << "and the beam pauses";
}

TEST_F(SystemDisableBeamTest, LosingTheAimReleasesWithoutThePauseAndTheBeamTurnsBack) {
    FakeSystem* system = System({0.0f, 0.0f, 0.0f});
    world.Frames(1);
    ASSERT_EQ(beam->GetCurrentlyDisabledSystem(), system);
    beam->m_aimRotateSpeed = 0.0f;
    // The cosine of 40 degrees is about 0.77, well below 0.95, and with the aim speed at 0 the
    // beam cannot turn back.
    FaceOff(40.0f);
    world.Frames(1);
    EXPECT_EQ(beam->GetCurrentlyDisabledSystem(), nullptr);
    EXPECT_EQ(system->beams, 0);
    EXPECT_EQ(world.CountEvent("DISABLE_END"), 1);
    EXPECT_LT(beam->GetRecharge(), 0.0f) << "no recharge pause";
    // Turning at 180 degrees a second it is back on the system within a quarter second.
    beam->m_aimRotateSpeed = 180.0f;
    // From 40 degrees off, the aim has to turn about 21.8 degrees to get within 0.95, which takes
    // about 0.12 seconds at 180 degrees a second.
    world.Frames(4);
    EXPECT_EQ(beam->GetCurrentlyDisabledSystem(), system);
}

TEST_F(SystemDisableBeamTest, PicksTheNearestAllowedSystemAndOnlyStationsWhenAllowed) {
    // From the enemy at z = -50 the distances are 200 for far, 40 for station and 50 for near. The
    // station is the closest, so picking near shows that the type filter works and not just the
    // distance.
    FakeSystem* far = System({0.0f, 0.0f, 150.0f});
    FakeSystem* station = System({0.0f, 0.0f, -10.0f});
    station->type = IBeamDisableableSystem::Stations;
    FakeSystem* near = System({0.0f, 0.0f, 0.0f});
    // No frame has run, so nothing is held yet and the call has to choose afresh; a held system
    // would be answered first.
    EXPECT_EQ(beam->GetBestSystemToDisable(), near);
    EXPECT_EQ(beam->m_disableTypesAllowed, IBeamDisableableSystem::Systems) << "0 reads as systems";
    beam->m_disableTypesAllowed = IBeamDisableableSystem::Stations;
    EXPECT_EQ(beam->GetBestSystemToDisable(), station);
    near->destroyed = true;
    beam->m_disableTypesAllowed = IBeamDisableableSystem::Systems;
    EXPECT_EQ(beam->GetBestSystemToDisable(), far);
    // Out of range, nothing is seized.
    beam->m_maxRange = 10.0f;
    world.Frames(3);
    EXPECT_EQ(beam->GetCurrentlyDisabledSystem(), nullptr);
}

// The ship's own beam-disableable part (not a stand-in): a system under the beam for its full time
// is destroyed, and a destroyed one is never seized again.
TEST_F(SystemDisableBeamTest, TheShipsOwnSystemIsHeldUntilItIsDestroyed) {
    engine::GameObject* o = world.runtime.CreateGameObject("ShieldGenerator", nullptr, &ship->GetGameObject());
    auto* health = o->AddComponent<ShipSystemHealth>();
    health->m_currentHealth = 100.0f;
    auto* part = o->AddComponent<BeamDisableableSystem>();
    part->m_health = health;
    part->m_timeToFullDestroy = 1.0f;
    ship->m_allBeamDisableSystems.emplace_back(part);
    ASSERT_EQ(part->GetDisableType(), IBeamDisableableSystem::Systems);

    world.Frames(1);
    ASSERT_EQ(beam->GetCurrentlyDisabledSystem(), part);
    EXPECT_TRUE(part->GetIsDisabledByBeam());
    world.Frames(20);
    EXPECT_TRUE(health->IsDestroyed());
    EXPECT_FALSE(part->GetIsDisabledByBeam()) << "let go once finished";
    // The part is still in the ship's list, so the null answer comes from its being destroyed, not
    // from its absence.
    EXPECT_EQ(beam->GetBestSystemToDisable(), nullptr);
}

}  // namespace
