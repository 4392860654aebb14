/*
 * Drives a gate's deploy through a stepped runtime and checks its two ends. A target that stays
 * put gets the gate exactly onto it and one success event; a target destroyed on the way gives one
 * failure event and no success. The fixture counts both events, so a deploy that reported twice
 * would show as well.
 */
#include "game/flight/hyperspace/HyperspaceWaypointMovementControl.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

class GateDeploy : public ::testing::Test {
protected:
    GateDeploy() {
        gate = runtime.CreateGameObject("Gate")->AddComponent<HyperspaceWaypointMovementControl>();
        gate->m_lerpUpTime = 1.0f;
        gate->m_lerpUpDist = 50.0f;
        gate->m_lerpToPointTime = 2.0f;
        target = runtime.CreateGameObject("Target");
        // Far off along x, while the gate's forward is z, so the two phases move along axes the
        // tests can tell apart.
        target->GetTransform().SetPosition({300.0f, 0.0f, 100.0f});
        gate->OnDeployGateSuccess.Subscribe([this] { ++successes; });
        gate->OnDeployGateFailure.Subscribe([this] { ++failures; });
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 30.0f); ++i) runtime.Step(1.0 / 30);
    }
    engine::Runtime runtime;
    HyperspaceWaypointMovementControl* gate = nullptr;
    engine::GameObject* target = nullptr;
    int successes = 0;
    int failures = 0;
};

TEST_F(GateDeploy, RisesAlongItsForwardThenSettlesOnTheTarget) {
    gate->DoDeploy(&target->GetTransform());
    Seconds(1.0f);
    EXPECT_NEAR(gate->GetTransform().GetPosition().z, 50.0f, 2.0f) << "up along its forward first";
    EXPECT_NEAR(gate->GetTransform().GetPosition().x, 0.0f, 1e-3f);
    // With the first second this makes 3.2 s against the 3 s of both phases, which leaves six
    // steps of slack.
    Seconds(2.2f);
    EXPECT_LT(engine::Vector3::Distance(gate->GetTransform().GetPosition(), target->GetTransform().GetPosition()),
              1e-3f);
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(gate->IsDeploying());
}

TEST_F(GateDeploy, ATargetGoneMidWayFailsTheDeploy) {
    gate->DoDeploy(&target->GetTransform());
    // One second of rising, then half a second into the two-second move to the target.
    Seconds(1.5f);
    runtime.Destroy(target);
    Seconds(2.0f);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
}

}  // namespace
