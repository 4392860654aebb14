// The shipped sector's asteroid belt in the drift, on the seeded first mission whose route passes
// it: arriving, the ship flies among thousands of asteroids drawn by instancing, the squares around
// it carry pooled physics asteroids, and an antagonistic asteroid flown at it does impact damage
// and explodes.
#include <gtest/gtest.h>

#include <memory>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/InstancedDraws.h"
#include "game/combat/asteroids/AntagonisticAsteroid.h"
#include "game/combat/asteroids/AsteroidBeltGrid.h"
#include "game/combat/asteroids/AsteroidBeltTypeData.h"
#include "game/combat/damage/DamageableShipHullSection.h"
#include "game/flight/PlayerShipMotionControl.h"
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

}  // namespace
