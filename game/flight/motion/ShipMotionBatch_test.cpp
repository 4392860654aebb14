/*
 * Checks the batch in two ways: its bookkeeping, through the array counters, and its results,
 * against ShipMotionSerialLoop stepping a twin fleet that receives the same commands. Equality is
 * to the bit, so both fleets must be built and commanded identically and the twin must be taken
 * out of the batch. One fleet spans many hierarchy roots and goes through the parallel job; a
 * docked pair shares a root and takes the in-place path. The last test runs whole engine steps to
 * check the order of steering and motion.
 */
#include "game/flight/motion/ShipMotionBatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/jobs/JobSystem.h"
#include "game/flight/motion/testing/ShipMotionSerialLoop.h"
#include "game/frame/core/UpdateList.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using Ship = GenericShipMotionController;

constexpr float kDt = 1.0f / 30.0f;

class ShipMotionBatchTest : public ::testing::Test {
protected:
    // ShipMotionBatch::Tick reads deltaTime, so calling it by hand steps the ships by kDt.
    ShipMotionBatchTest() {
        runtime.GetTime().fixedDeltaTime = kDt;
        runtime.GetTime().deltaTime = kDt;
    }

    ShipMotionBatch& MakeBatch() {
        return *runtime.CreateGameObject("ShipMotionBatch")->AddComponent<ShipMotionBatch>();
    }

    // Ships join the batch by themselves when enabled, provided it already exists, so tests call
    // MakeBatch first and never RegisterShip.
    Ship& MakeShip(const Vector3& position = {}, engine::GameObject* parent = nullptr) {
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject("Ship", nullptr, parent);
        o->GetTransform().SetPosition(position);
        Ship* ship = o->AddComponent<Ship>();
        ship->m_maxSpeed = 200.0f;
        ship->m_acceleration = 90.0f;
        ship->m_rotateAcceleration = 120.0f;
        ship->m_angRotMaxNorm = 15.0f;
        ship->m_maxRotateVel = 90.0f;
        ship->m_slowdown = 0.4f;
        ship->m_rotateSlowdown = 2.0f;
        ship->m_returnToUpSpeed = 20.0f;
        ship->m_rcsMovementMaxSpeed = 12.0f;
        ship->m_rcsMovementAcceleration = 20.0f;
        runtime.EndCreationBatch();
        return *ship;
    }

    engine::Runtime runtime;
};

TEST_F(ShipMotionBatchTest, WithNoShipsATickBuildsNothing) {
    ShipMotionBatch& batch = MakeBatch();
    batch.Tick();
    // Tick returns on an empty fleet before it compares sizes, so the initial -1 survives.
    EXPECT_EQ(batch.GetCurrentArraySize(), -1);
    EXPECT_EQ(batch.GetArrayBuildCount(), 0);
}

TEST_F(ShipMotionBatchTest, ArraysAreRebuiltOnlyWhenTheShipCountChanges) {
    ShipMotionBatch& batch = MakeBatch();
    Ship* ships[4];
    for (int i = 0; i < 3; ++i) ships[i] = &MakeShip({i * 10.0f, 0, 0});
    ASSERT_EQ(batch.GetShips().size(), 3u);
    batch.Tick();
    batch.Tick();
    // The first step builds because 3 differs from -1; the second finds the same count and reuses
    // the storage.
    EXPECT_EQ(batch.GetArrayBuildCount(), 1);

    ships[3] = &MakeShip({30, 0, 0});
    batch.Tick();
    batch.Tick();
    EXPECT_EQ(batch.GetCurrentArraySize(), 4);
    EXPECT_EQ(batch.GetArrayBuildCount(), 2);

    // One of four replaced by another: same count, same arrays, and the newcomer moves.
    ships[1]->SetEnabled(false);
    // Removal shifts the later ships down and the newcomer goes to the end, so slots 1 to 3 now
    // hold other ships. Tick must refresh those transforms one by one, since an unchanged count
    // triggers no rebuild.
    Ship& newcomer = MakeShip({0, 50, 0});
    newcomer.GetShipInfo().m_currentVelocity = {0, 0, 30};
    batch.Tick();
    EXPECT_EQ(batch.GetArrayBuildCount(), 2);
    EXPECT_EQ(batch.GetShips().size(), 4u);
    // Stays at zero if the last slot still points at the transform of the ship that was there
    // before.
    EXPECT_GT(newcomer.GetTransform().GetPosition().z, 0.0f);
}

// Two identical fleets, one stepped by the batch on 8 workers and one by the plain loop, given the
// same requests each step. Some ships are docked to others, one rides a moving rig, one slides in.
class Fleet {
public:
    using Maker = std::function<Ship&(const Vector3&, engine::GameObject*)>;
    Fleet(const Maker& make, engine::Runtime& runtime, float x) {
        rig = runtime.CreateGameObject("Rig");
        rig->GetTransform().SetPosition({x, 0, 0});
        for (int i = 0; i < 24; ++i) {
            const float f = static_cast<float>(i);
            engine::GameObject* parent = nullptr;
            // Ships 5, 11, 17 and 23 are created as children. The parent has the lower index and
            // is already in the vector, and ships under one root step in index order, so a carrier
            // moves before the ship docked to it.
            if (i % 6 == 5) parent = &ships[i - 1]->GetGameObject();  // docked to the ship before it
            Ship& ship = make({x + f * 40.0f, std::sin(f) * 30.0f, f * -12.0f}, parent);
            ship.GetTransform().SetRotation(Quaternion::Euler(f * 7.0f, f * 23.0f, f * 3.0f));
            ship.GetShipInfo().m_currentVelocity = {std::cos(f) * 20.0f, 0, 40.0f + f};
            ships.push_back(&ship);
        }
        // Ship 5 eases onto its offset, ship 11 leaves ship 10 for the rig, and 17 and 23 stay
        // children without entering parented mode.
        ships[5]->EnterParentedMode(&ships[4]->GetTransform(), {0, 4, -8});
        ships[11]->EnterParentedMode(&rig->GetTransform(), {2, 0, 0});
        ships[7]->DoIntroMovement(600.0f);
    }

    // Everything here follows from the ship index and the step alone, so two fleets given the same
    // step get the same requests. The remainders overlap on purpose-built cases such as ship 17:
    // docked, it strafes, makes an RCS move and blends in every step, and is kicked at steps 1,
    // 10, 19 and so on.
    void Command(int step) {
        // The rig moves 3 units a step, 90 u/s at this step time, so ship 11 eases toward an
        // offset on a moving parent.
        rig->GetTransform().SetPosition(rig->GetTransform().GetPosition() + Vector3{0, 0, 3});
        for (size_t i = 0; i < ships.size(); ++i) {
            Ship& ship = *ships[i];
            const float f = static_cast<float>(i + step);
            ship.Accelerate(i % 3 == 0 ? -1.0f : 30.0f);
            ship.RotateTowards(Quaternion::Euler(std::sin(f) * 40.0f, f * 11.0f, 0), 1.0f + (i % 2));
            if (i % 4 == 1) ship.SetStrafeSpeedForFrame(0.3f);
            if (i % 5 == 2) ship.SetRCSMove(Vector3{1, 0, 1}.Normalized());
            if (i % 7 == 3)
                ship.SetBlendStateForFrame(*ships[0], 0.6f, 0.5f, {0, 0, 30}, Quaternion::Euler(0, 40, 0), 2.0f);
            if ((i + step) % 9 == 0) ship.Kick({3, 1, -2}, ship.GetTransform().GetPosition() + Vector3{0, 0, 6});
            if (i % 8 == 6) ship.IgnoreRealign();
        }
    }

    engine::GameObject* rig;
    std::vector<Ship*> ships;
};

TEST_F(ShipMotionBatchTest, BatchedStepsEqualThePlainLoopBitForBitWithDockedShips) {
    // The records are compared with memcmp below, which is meaningful only for a type that can be
    // copied as plain bytes.
    static_assert(std::is_trivially_copyable_v<Ship::ShipInfo>);
    ShipMotionBatch& batch = MakeBatch();
    engine::JobSystem::Of(runtime).SetWorkerCount(8);
    const Fleet::Maker make = [this](const Vector3& at, engine::GameObject* parent) -> Ship& {
        return MakeShip(at, parent);
    };
    // Both fleets start at x = 0: a sideways offset would round differently in floating point and
    // spoil an exact comparison.
    Fleet batched(make, runtime, 0.0f);
    // The plain loop's fleet is left out of the batch.
    Fleet serial(make, runtime, 0.0f);
    // The twins enrolled themselves when they were made; left in, they would be stepped twice,
    // once by the batch and once by the loop.
    for (Ship* ship : serial.ships) batch.RemoveShip(ship);
    ASSERT_EQ(batch.GetShips().size(), batched.ships.size());

    ShipMotionSerialLoop loop;
    for (int step = 0; step < 90; ++step) {
        batched.Command(step);
        serial.Command(step);
        batch.Tick();
        loop.Step(serial.ships, kDt);
        for (size_t i = 0; i < batched.ships.size(); ++i) {
            const Ship& a = *batched.ships[i];
            const Ship& b = *serial.ships[i];
            // Stricter than comparing values: memcmp tells 0 from -0 and still accepts identical
            // NaN patterns. The assertion stops at the first ship and step that differ, before the
            // error spreads.
            ASSERT_EQ(std::memcmp(&a.GetShipInfo(), &b.GetShipInfo(), sizeof(Ship::ShipInfo)), 0)
                << "ship " << i << " step " << step;
            ASSERT_EQ(a.GetTransform().GetLocalPosition(), b.GetTransform().GetLocalPosition()) << i;
            ASSERT_EQ(a.GetTransform().GetLocalRotation(), b.GetTransform().GetLocalRotation()) << i;
        }
    }
    // The docked ship eased onto its offset on a ship that kept moving.
    EXPECT_LT(batched.ships[5]->GetParentedModeDelta(), 1e-2f);
    // The intro slide of ship 7 has run out by now, so the 90 steps cover both the slide and the
    // flight after it.
    EXPECT_EQ(batched.ships[7]->GetShipInfo().m_introMovementLength, 0.0f);
}

// A ship and one docked to it share a root, so the batch steps them in place, in order: that must
// match the plain loop to the bit.
TEST_F(ShipMotionBatchTest, ShipsUnderOneRootStepInPlaceAsThePlainLoopDoes) {
    ShipMotionBatch& batch = MakeBatch();
    // The worker count has no bearing on this pair: ShareOneRoot holds, so Tick returns before it
    // schedules a job.
    engine::JobSystem::Of(runtime).SetWorkerCount(8);
    auto makePair = [this] {
        Ship& carrier = MakeShip({0, 0, 0});
        Ship& docked = MakeShip({0, 5, 20}, &carrier.GetGameObject());
        return std::vector<Ship*>{&carrier, &docked};
    };
    const std::vector<Ship*> batched = makePair();
    const std::vector<Ship*> serial = makePair();
    for (Ship* ship : serial) batch.RemoveShip(ship);
    ASSERT_EQ(batch.GetShips().size(), 2u);

    ShipMotionSerialLoop loop;
    for (int step = 0; step < 60; ++step) {
        for (const std::vector<Ship*>* fleet : {&batched, &serial}) {
            for (size_t i = 0; i < fleet->size(); ++i) {
                Ship& ship = *(*fleet)[i];
                ship.Accelerate(i == 0 ? 30.0f : -1.0f);
                // The target turns 5° a step, so the docked ship is steered while its carrier
                // swings beneath it.
                ship.RotateTowards(Quaternion::Euler(0, static_cast<float>(step) * 5.0f, 0), 1.0f);
            }
        }
        batch.Tick();
        loop.Step(serial, kDt);
        for (size_t i = 0; i < batched.size(); ++i) {
            ASSERT_EQ(std::memcmp(&batched[i]->GetShipInfo(), &serial[i]->GetShipInfo(), sizeof(Ship::ShipInfo)), 0)
                << "ship " << i << " step " << step;
            ASSERT_EQ(batched[i]->GetTransform().GetLocalPosition(), serial[i]->GetTransform().GetLocalPosition());
            ASSERT_EQ(batched[i]->GetTransform().GetLocalRotation(), serial[i]->GetTransform().GetLocalRotation());
        }
    }
    // Guards against a hollow pass, since two fleets that never moved would match as well.
    EXPECT_GT(batched[0]->GetTransform().GetPosition().z, 1.0f) << "the carrier flew";
}

// A steering layer in the fixed tick set: thrust and a strafe each step.
class Steering : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void OnEnable() override { UpdateList::RegisterFixedUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterFixedUpdate(this); }
    void Tick() override {
        ship->Accelerate(100.0f);
        ship->SetStrafeSpeedForFrame(1.0f);
    }
    Ship* ship = nullptr;
};

TEST(ShipMotionBatchOrder, RequestsMadeInAFixedStepActInThatStepWhicheverJoinedTheTickSetFirst) {
    for (const bool steeringFirst : {true, false}) {
        // A fresh runtime for each order keeps the registrations of one pass from affecting the
        // other.
        engine::Runtime local;
        local.GetTime().fixedDeltaTime = kDt;
        local.CreateGameObject("UpdateList")->AddComponent<UpdateList>();
        engine::GameObject* shipObject = local.CreateGameObject("Ship");
        Ship* ship = shipObject->AddComponent<Ship>();
        ship->m_maxSpeed = 1000.0f;
        ship->m_acceleration = 300.0f;
        Steering* steering = nullptr;
        if (steeringFirst) steering = shipObject->AddComponent<Steering>();
        ShipMotionBatch* batch = local.CreateGameObject("ShipMotionBatch")->AddComponent<ShipMotionBatch>();
        // The ship was made before the batch: it joins once the batch exists.
        ship->SetEnabled(false);
        // The batch now exists, so switching the ship off and on makes it register.
        ship->SetEnabled(true);
        ASSERT_EQ(batch->GetShips().size(), 1u);
        if (!steeringFirst) steering = shipObject->AddComponent<Steering>();
        // Must be set before the step below, because Steering::Tick uses the pointer without a
        // null check.
        steering->ship = ship;

        local.Step(kDt);
        // This step's thrust (300 u/s² × 1/30 s = 10 u/s) has moved the ship already.
        const Vector3 position = ship->GetTransform().GetPosition();
        // 10 u/s over 1/30 s is a third of a unit. Had the batch run ahead of the steering, the
        // ship would still be at the origin; the cap of 1000 is too high to play a part.
        EXPECT_NEAR(position.z, 10.0f * kDt, 1e-4f) << steeringFirst;
        EXPECT_NEAR(position.x, -10.0f * kDt, 1e-4f) << steeringFirst;
        // The strafe request is used up by the step that acted on it.
        EXPECT_EQ(ship->GetShipInfo().m_strafeSpeed, 0.0f);
        // The component belongs to local, which is destroyed at the end of this pass, so it leaves
        // the tick set while it still exists.
        UpdateList::DeregisterFixedUpdate(steering);
    }
}

}  // namespace
