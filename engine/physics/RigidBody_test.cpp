/*
 * Builds small scenes in a Runtime, advances them by fixed steps of 1/30 s and compares where
 * bodies end up, and how fast they move, with values worked out by hand. The fixture holds the
 * Runtime; Ball and Floor make the objects, Steps runs the simulation, and Impacts collects the
 * collision callbacks. Gravity is set through a static call on Physics, not on the fixture, so a
 * test that needs a certain gravity sets it before its first step. Exact position checks are kept
 * for bodies that must not move; moving ones get a tolerance.
 */
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Stores one entry per enter callback, so comparing the whole list also shows a repeated enter,
// not just a missing one. The name kept is that of the other object in the contact.
class Impacts final : public Component, public PhysicsListener {
public:
    std::vector<std::string> hits;
    Vector3 lastNormal;
    void OnCollisionEnter(const Collision& c) override {
        hits.push_back(c.GetCollider()->GetGameObject().GetName());
        lastNormal = c.normal;
    }
};

class RigidBodyTest : public ::testing::Test {
protected:
    RigidBody* Ball(const Vector3& position, bool kinematic = false) {
        GameObject* o = runtime.CreateGameObject("Ball");
        o->GetTransform().SetPosition(position);
        o->AddComponent<SphereCollider>()->SetRadius(0.5f);
        auto* body = o->AddComponent<RigidBody>();
        body->SetIsKinematic(kinematic);
        return body;
    }
    // The box is 1 high and centred at y = -0.5, so its top lies at y = 0 and a ball of radius 0.5
    // rests with its centre at y = 0.5.
    void Floor() {
        GameObject* o = runtime.CreateGameObject("Floor");
        o->GetTransform().SetPosition({0, -0.5f, 0});
        o->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    }
    // The frame time passed equals the fixed step set in SetUp, so n counts physics steps:
    // Steps(30) is one second.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(dt);
    }

    Runtime runtime;
    const double dt = 1.0 / 30.0;
    void SetUp() override { runtime.GetTime().fixedDeltaTime = dt; }
};

TEST_F(RigidBodyTest, DynamicBodiesFallAlongOurGravityAndKinematicOnesDoNot) {
    Physics::SetGravity({9.8f, 0, 0});  // the ship's down, whichever way that is
    RigidBody* ball = Ball({0, 0, 0});
    RigidBody* held = Ball({0, 5, 0}, /*kinematic=*/true);
    RigidBody* floating = Ball({0, 10, 0});
    floating->SetUseGravity(false);
    Steps(30);
    // Thirty steps make one second, hence 9.8. The position adds up k * 9.8 / 900 for k = 1 to 30,
    // and those k sum to 465, which gives about 5.06. The continuous formula would give 4.9, which
    // is outside the tolerance.
    EXPECT_NEAR(ball->GetVelocity().x, 9.8f, 0.05f);
    EXPECT_NEAR(ball->GetVelocity().y, 0.0f, 1e-4f);
    // Semi-implicit steps: the sum of v over 30 steps of 1/30 s.
    EXPECT_NEAR(ball->GetTransform().GetPosition().x, 9.8f / 900.0f * 465.0f, 0.05f);
    EXPECT_EQ(held->GetTransform().GetPosition(), Vector3(0, 5, 0));
    EXPECT_EQ(floating->GetTransform().GetPosition(), Vector3(0, 10, 0));

    // Kinematic off: it falls from where it was held; on again: it stays where it is put.
    held->SetIsKinematic(false);
    Steps(3);
    EXPECT_GT(held->GetTransform().GetPosition().x, 0.0f);
    held->SetIsKinematic(true);
    // The body gathered speed along x in the three steps before, so the exact comparison below
    // shows that this speed no longer carries it.
    held->GetTransform().SetPosition({-3, 5, 0});
    Steps(3);
    EXPECT_EQ(held->GetTransform().GetPosition(), Vector3(-3, 5, 0));

    // A changed gravity reaches bodies put to sleep under the old one once they wake.
    floating->SetUseGravity(true);
    // No step runs between switching gravity on and this call, so the body never falls along the
    // old x direction. That is why x must still be 0 after it wakes.
    floating->Sleep();
    Physics::SetGravity({0, 0, -9.8f});
    Steps(2);
    EXPECT_EQ(floating->GetTransform().GetPosition(), Vector3(0, 10, 0));
    floating->WakeUp();
    Steps(2);
    EXPECT_LT(floating->GetTransform().GetPosition().z, 0.0f);
    EXPECT_NEAR(floating->GetTransform().GetPosition().x, 0.0f, 1e-5f);
}

TEST_F(RigidBodyTest, ForcesAndVelocityChangesFollowTheirModes) {
    Physics::SetGravity({});
    RigidBody* ball = Ball({0, 0, 0});
    ball->SetMass(2.0f);
    // VelocityChange ignores the mass of 2 and gives 1, not 0.5. The impulse below adds 4 / 2 = 2
    // for a total of 3. Both can be read back before any step has run.
    ball->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(ball->GetVelocity().x, 1.0f, 1e-5f);
    ball->AddForce({4, 0, 0}, ForceMode::Impulse);  // 4 N s on 2 kg
    EXPECT_NEAR(ball->GetVelocity().x, 3.0f, 1e-5f);
    ball->AddForce({0, 60, 0}, ForceMode::Force);  // 30 m/s² for one step of 1/30 s
    Steps(1);
    EXPECT_NEAR(ball->GetVelocity().y, 1.0f, 1e-4f);
    Steps(1);
    EXPECT_NEAR(ball->GetVelocity().y, 1.0f, 1e-4f);  // forces last one step only
    // Acceleration leaves mass out: 30 * 1/30 = 1. Divided by the mass of 2 it would be 0.5.
    ball->AddForce({0, 0, 30}, ForceMode::Acceleration);
    Steps(1);
    EXPECT_NEAR(ball->GetVelocity().z, 1.0f, 1e-4f);

    ball->SetAngularVelocity({0, 2, 0});
    EXPECT_NEAR(ball->GetAngularVelocity().y, 2.0f, 1e-5f);
    ball->SetVelocity({0, 0, 0});
    ball->SetAngularVelocity({0, 0, 0});

    RigidBody* held = Ball({5, 0, 0}, true);
    held->AddForce({100, 0, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_EQ(held->GetTransform().GetPosition(), Vector3(5, 0, 0));
}

TEST_F(RigidBodyTest, SleepingBodiesStayPutUntilWoken) {
    RigidBody* ball = Ball({0, 3, 0});
    EXPECT_FALSE(ball->IsSleeping());
    ball->Sleep();
    EXPECT_TRUE(ball->IsSleeping());
    // The comparison after these steps is exact, so even one step of gravity would fail it.
    Steps(5);
    EXPECT_EQ(ball->GetTransform().GetPosition(), Vector3(0, 3, 0));
    ball->WakeUp();
    EXPECT_FALSE(ball->IsSleeping());
    Steps(5);
    EXPECT_LT(ball->GetTransform().GetPosition().y, 3.0f);
    // A velocity wakes it too.
    ball->Sleep();
    ball->SetVelocity({1, 0, 0});
    EXPECT_FALSE(ball->IsSleeping());
}

TEST_F(RigidBodyTest, DisablingTheObjectTakesTheBodyOutAndKeepsItsVelocity) {
    Physics::SetGravity({});
    RigidBody* ball = Ball({0, 0, 0});
    ball->SetVelocity({3, 0, 0});
    Steps(3);
    const Vector3 at = ball->GetTransform().GetPosition();
    // With no gravity the speed stays at 3, and three steps cover 3 * 3/30 = 0.3.
    EXPECT_NEAR(at.x, 0.3f, 1e-4f);
    ball->GetGameObject().SetActive(false);
    EXPECT_FALSE(ball->IsSimulated());
    Steps(3);
    EXPECT_EQ(ball->GetTransform().GetPosition(), at);
    ball->GetGameObject().SetActive(true);
    EXPECT_TRUE(ball->IsSimulated());
    EXPECT_NEAR(ball->GetVelocity().x, 3.0f, 1e-4f);
    Steps(3);
    // Only the three steps after reactivation add distance, 0.3 + 0.3; the three spent inactive
    // are not made up.
    EXPECT_NEAR(ball->GetTransform().GetPosition().x, 0.6f, 1e-4f);
}

TEST_F(RigidBodyTest, ATouchDownIsOneCollisionEnterOnEachSide) {
    Physics::SetGravity({0, -9.8f, 0});
    Floor();
    Impacts* floorImpacts = runtime.FindGameObject("Floor")->AddComponent<Impacts>();
    RigidBody* ball = Ball({0, 2, 0});
    Impacts* ballImpacts = ball->GetGameObject().AddComponent<Impacts>();
    // The ball has 1.5 to fall and lands after roughly 0.55 s of these 2 s. It then stays in
    // contact, so a callback repeated during the contact would lengthen the lists.
    Steps(60);
    EXPECT_EQ(ballImpacts->hits, std::vector<std::string>{"Floor"});
    EXPECT_EQ(floorImpacts->hits, std::vector<std::string>{"Ball"});
    EXPECT_NEAR(ballImpacts->lastNormal.y, 1.0f, 1e-3f);  // from the floor towards the ball
    EXPECT_NEAR(ball->GetTransform().GetPosition().y, 0.5f, 0.05f);
}

TEST_F(RigidBodyTest, DynamicBodiesPassThroughTriggers) {
    Physics::SetGravity({0, -9.8f, 0});
    GameObject* o = runtime.CreateGameObject("Volume");
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize({4, 1, 4});
    box->SetIsTrigger(true);
    RigidBody* ball = Ball({0, 2, 0});
    Impacts* impacts = ball->GetGameObject().AddComponent<Impacts>();
    Steps(30);
    // Free fall for one second ends near y = -3.06. A solid box with its top at 0.5 would have
    // held the ball at y = 1.
    EXPECT_LT(ball->GetTransform().GetPosition().y, -1.0f);
    EXPECT_TRUE(impacts->hits.empty());
}

}  // namespace
}  // namespace engine
