// The shipped sector's asteroid belt in the drift, on the seeded first mission whose route passes
// it: arriving, the ship flies among thousands of asteroids drawn by instancing, the squares around
// it carry pooled physics asteroids, and an antagonistic asteroid flown at it does impact damage,
// kicks the ship, shakes crew off the hull and explodes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/InstancedDraws.h"
#include "game/combat/asteroids/AntagonisticAsteroid.h"
#include "game/combat/asteroids/AsteroidDamageCollider.h"
#include "game/combat/asteroids/AsteroidBeltGrid.h"
#include "game/combat/asteroids/AsteroidBeltTypeData.h"
#include "game/combat/damage/DamageableShipHullSection.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionFinishHyperSpace.h"
#include "game/frame/pools/PoolManager.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/ship/hull/ShipShieldDamageable.h"

namespace {

class MissionAsteroidBelt : public HeadlessMissionFixture {
protected:
    MissionAsteroidBelt() : HeadlessMissionFixture("veltranix-mission-asteroids") {}

    void ArriveInTheDrift() {
        ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        AreaManager* areas = AreaManager::Instance();
        AreaData* drift = content.Load<AreaData>("sector/areas/KesslerDrift.json");
        ASSERT_NE(drift, nullptr);
        AreaInformation* info = areas->GetAreaInformation(drift);
        ASSERT_NE(info, nullptr) << "the seeded route passes the drift";
        ASSERT_TRUE(info->HasAsteroids());
        belt = info->m_asteroidGrid->GetComponent<AsteroidBeltGrid>();
        ASSERT_NE(belt, nullptr);
        flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
        flight->AddInstruction(std::make_shared<PlayerShipMotionInstructionFinishHyperSpace>(ship, drift), true);
        for (int frame = 0; frame < 30 * 10 && areas->GetCurrentArea() != drift; ++frame) runtime.Step(kFrame);
        ASSERT_EQ(areas->GetCurrentArea(), drift);
        Seconds(6.0f);  // out of the jump's exit run
    }
    float ShipHealth() const {
        float total = 0.0f;
        for (const auto& shield : ship->GetShields())
            if (shield) total += shield->GetHealth();
        for (const auto& part : ship->GetAllHullSections())
            if (const auto* hull = dynamic_cast<const DamageableShipHullSection*>(part.Get()))
                total += hull->GetCurrentHealth();
        return total;
    }

    // An antagonistic asteroid launched 60 ahead straight at the ship, stepped until its first
    // damaging impact (or 8 s). `atImpact` runs inside the impact, after the asteroid has done its
    // work; returns whether there was one.
    bool StrikeTheShip(const std::function<void(const engine::Collision&)>& atImpact = {}) {
        const AsteroidBeltTypeData* type = belt->GetTypeData();
        if (!type || !type->GetAntagonisticAsteroidPrefab().IsSet()) return false;
        const PoolTemplate& prefab = type->GetAntagonisticAsteroidPrefab();
        engine::GameObject* object = PoolManager::Instance()->GetFromPool(prefab, prefab.GetInstanceID());
        if (!object) return false;
        auto* asteroid = object->GetComponent<AntagonisticAsteroid>();
        auto* collider = object->GetComponent<AsteroidDamageCollider>();
        if (!asteroid || !collider) return false;
        bool struck = false;
        collider->OnDamageCollision.Subscribe([&](const engine::Collision& collision, DamageReceiver*) {
            if (struck) return;
            struck = true;
            if (atImpact) atImpact(collision);
        });
        const engine::Handle<engine::GameObject> held(object);
        const engine::Vector3 at = ship->GetTransform().GetPosition();
        object->GetTransform().SetPosition(at + ship->GetTransform().GetForward() * 60.0f);
        asteroid->SetUp(false, true, at, flight->GetVelocity());
        for (int frame = 0; frame < 30 * 8 && held && !struck; ++frame) runtime.Step(kFrame);
        return struck;
    }

    AsteroidBeltGrid* belt = nullptr;
    PlayerShipMotionControl* flight = nullptr;
};

TEST_F(MissionAsteroidBelt, TheShipFliesAmongStreamedAsteroidsDrawnByInstancing) {
    ASSERT_NO_FATAL_FAILURE(ArriveInTheDrift());
    ASSERT_TRUE(belt->IsSetUp());
    EXPECT_GT(belt->GetAsteroids().size(), 2000u) << "thousands of asteroids";
    const AsteroidBeltTypeData* type = belt->GetTypeData();
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->FindContentFault(), "");

    // Into the ring: the squares about the ship get physics asteroids, the rest stay records.
    flight->WarpToPosition({900.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    Seconds(0.5f);
    EXPECT_GT(belt->GetCurrentDensityCount(), 0);
    EXPECT_GT(belt->GetPhysicsAsteroidCount(), 0);
    EXPECT_LT(static_cast<size_t>(belt->GetPhysicsAsteroidCount()), belt->GetAsteroids().size());

    // This frame's draws: one or more batches per mesh, never over a thousand, most of the belt shown.
    const engine::InstancedDraws& draws = engine::InstancedDraws::Of(runtime);
    EXPECT_GE(draws.GetCallCount(), type->GetMeshCount());
    for (const auto& call : draws.GetCalls()) EXPECT_LE(call.matrices.size(), engine::InstancedDraws::c_maxInstances);
    EXPECT_GT(draws.GetInstanceCount(), 500u);
    EXPECT_EQ(belt->GetDroppedInstances(), 0);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionAsteroidBelt, AnAntagonisticAsteroidStrikesTheShipAndExplodes) {
    ASSERT_NO_FATAL_FAILURE(ArriveInTheDrift());
    const AsteroidBeltTypeData* type = belt->GetTypeData();
    ASSERT_NE(type, nullptr);
    const PoolTemplate& prefab = type->GetAntagonisticAsteroidPrefab();
    ASSERT_TRUE(prefab.IsSet());
    engine::GameObject* object = PoolManager::Instance()->GetFromPool(prefab, prefab.GetInstanceID());
    ASSERT_NE(object, nullptr);
    auto* asteroid = object->GetComponent<AntagonisticAsteroid>();
    ASSERT_NE(asteroid, nullptr);
    const engine::Handle<engine::GameObject> held(object);

    const float before = ShipHealth();
    const engine::Vector3 at = ship->GetTransform().GetPosition();
    object->GetTransform().SetPosition(at + ship->GetTransform().GetForward() * 60.0f);
    asteroid->SetUp(false, true, at, flight->GetVelocity());
    for (int frame = 0; frame < 30 * 8 && held; ++frame) runtime.Step(kFrame);
    EXPECT_FALSE(held) << "the asteroid explodes on impact";
    EXPECT_LT(ShipHealth(), before) << "the impact damages the shields or the hull";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionAsteroidBelt, AnImpactKicksTheShip) {
    ASSERT_NO_FATAL_FAILURE(ArriveInTheDrift());
    auto* model = ship->GetGameObject().GetComponentInChildren<GenericShipMotionController>();
    ASSERT_NE(model, nullptr);
    // Coasting, so that a frame of the ship's own flight changes next to nothing.
    flight->WarpToPosition({0.0f, 0.0f, -100.0f}, {0.0f, 0.0f, -1.0f});
    Seconds(1.0f);
    engine::Vector3 velocityBefore;
    engine::Quaternion spinBefore;
    engine::Vector3 push;
    float velocityChange = 0.0f;
    float spinChange = 0.0f;
    // The state the frame of the impact started from, against the state right after the impact.
    const auto remember = [&] {
        velocityBefore = model->GetShipInfo().m_currentVelocity;
        spinBefore = model->GetShipInfo().m_currentAngularVelocity;
    };
    remember();
    const engine::SubscriptionId frames = runtime.OnBeforeUpdate.Subscribe([&] { remember(); });
    float impactSpeed = 0.0f;
    const bool struck = StrikeTheShip([&](const engine::Collision& collision) {
        impactSpeed = collision.relativeVelocity.Magnitude();
        velocityChange = (model->GetShipInfo().m_currentVelocity - velocityBefore).Magnitude();
        spinChange = engine::Quaternion::Angle(model->GetShipInfo().m_currentAngularVelocity, spinBefore);
    });
    runtime.OnBeforeUpdate.Unsubscribe(frames);
    ASSERT_TRUE(struck) << "the asteroid reaches the ship";
    // A slow hit mostly pushes, a fast one only turns: either is far beyond a frame of flight.
    ASSERT_GT(impactSpeed, 1.0f);
    EXPECT_TRUE(velocityChange > 2.0f || spinChange > 5.0f)
        << "the hit at " << impactSpeed << " pushes or turns the ship (velocity change " << velocityChange
        << ", spin change " << spinChange << " degrees)";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionAsteroidBelt, AnImpactShakesCrewWithoutMagneticBootsOffTheHull) {
    ASSERT_NO_FATAL_FAILURE(ArriveInTheDrift());
    const auto& crew = ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew();
    ASSERT_GE(crew.size(), 3u);
    // Two on the hull, the second held by magnetic boots; the third stays aboard.
    CharacterMovementController* loose = crew[0]->GetMovementController();
    CharacterMovementController* booted = crew[1]->GetMovementController();
    CharacterMovementController* aboard = crew[2]->GetMovementController();
    ASSERT_TRUE(loose && booted && aboard);
    using Mode = CharacterMovementController::MovementMode;
    const Mode aboardMode = aboard->GetCurrentMovementMode();
    loose->SetExternalLaddering();
    booted->SetExternalLaddering();
    booted->SetSpeedMultipliers(1.0f, 1.0f, true);
    Mode looseAtImpact = Mode::ExternalLaddering, bootedAtImpact = Mode::ExternalLaddering;
    Mode aboardAtImpact = aboardMode;
    ASSERT_TRUE(StrikeTheShip([&](const engine::Collision&) {
        looseAtImpact = loose->GetCurrentMovementMode();
        bootedAtImpact = booted->GetCurrentMovementMode();
        aboardAtImpact = aboard->GetCurrentMovementMode();
    })) << "the asteroid reaches the ship";
    EXPECT_EQ(looseAtImpact, Mode::ExternalLoose) << "shaken off the hull";
    EXPECT_EQ(bootedAtImpact, Mode::ExternalLaddering) << "magnetic boots hold on";
    EXPECT_EQ(aboardAtImpact, aboardMode) << "crew inside are not thrown out";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
