#include "game/frontend/effects/RCSEffectEmitter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "game/flight/motion/GenericShipMotionController.h"

namespace {

class RCSEffectEmitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* thruster = runtime.CreateGameObject("Thruster");
        puff = thruster->AddComponent<engine::ParticleSystem>();
        rcs = thruster->AddComponent<RCSEffectEmitter>();
        rcs->m_particleSystems.emplace_back(puff);
        rcs->m_maxRate = 40;
        runtime.Step(0.0);
    }
    int Posted(const std::string& name) const {
        const auto& events = audio.GetPostedEvents();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.eventName == name; }));
    }

    engine::AudioLayer audio;
    engine::Runtime runtime;
    engine::ParticleSystem* puff = nullptr;
    RCSEffectEmitter* rcs = nullptr;
};

// A running thruster needs less to stay on than a stopped one needs to start.
TEST_F(RCSEffectEmitterTest, HysteresisKeepsARunningThrusterOnButStartsNone) {
    struct Case {
        bool angular, wasOn;
        float amount;
        bool on;
    };
    for (const Case c : {Case{true, false, 0.2f, false}, Case{true, true, 0.2f, true}, Case{true, false, 0.28f, true},
                         Case{true, true, 0.17f, false}, Case{false, false, 0.32f, false},
                         Case{false, true, 0.32f, true}, Case{false, true, 0.29f, false}}) {
        RCSEffectEmitter probe;
        probe.m_angularEmit = c.angular;
        probe.m_minimumTimeOn = 0.0f;  // the hysteresis alone
        if (c.wasOn) probe.Advance(1.0f, 0.02f);
        ASSERT_EQ(probe.IsOn(), c.wasOn);
        probe.Advance(c.amount, 0.02f);
        EXPECT_EQ(probe.IsOn(), c.on) << (c.angular ? "turning " : "moving ") << c.amount << " was on " << c.wasOn;
    }
}

// Once switched on it stays on for 0.3 s even when the amount drops at once; the particles and the
// sound change only when the on-state does, the rate from the whole part of amount x max rate.
TEST_F(RCSEffectEmitterTest, AThrusterStaysOnForItsMinimumTime) {
    rcs->SetEmission(true, 0.51f);
    EXPECT_TRUE(rcs->IsOn());
    EXPECT_TRUE(puff->IsEmitting());
    EXPECT_EQ(puff->GetRateOverTime(), 20.0f);
    EXPECT_EQ(Posted("SHIP_RCS_START"), 1);
    int steps = 0;
    while (rcs->IsOn() && steps < 100) {
        rcs->Advance(0.0f, 0.05f);
        ++steps;
    }
    // Countdown 0.3 - 0.05 k: still above 0 on the 5th step, at 0 (rounded) on the 6th or 7th.
    EXPECT_GE(steps, 6);
    EXPECT_LE(steps, 7);
    EXPECT_FALSE(puff->IsEmissionEnabled());
    EXPECT_EQ(Posted("SHIP_RCS_START"), 1);
    EXPECT_EQ(Posted("SHIP_RCS_STOP"), 1);
    rcs->Advance(0.0f, 0.05f);
    EXPECT_EQ(Posted("SHIP_RCS_STOP"), 1) << "nothing is posted while the state holds";
}

TEST_F(RCSEffectEmitterTest, AmountsFollowTurnsAndMovesAlongTheThruster) {
    rcs->m_angularThreshold = 5.0f;
    rcs->m_angularMultiplier = {0, 1, 0};
    // 10 degrees of yaw over a threshold of 5 is 2; a quarter of it, 0.5. 350 degrees wraps to -10.
    EXPECT_FLOAT_EQ(rcs->TurningAmount({0, 10, 0}), 0.5f);
    EXPECT_FLOAT_EQ(rcs->TurningAmount({0, 350, 0}), 0.0f);
    EXPECT_FLOAT_EQ(rcs->CleanEuler({190, -190, 360}).x, -34.0f);
    EXPECT_FLOAT_EQ(rcs->TurningAmount({0, 100, 0}), 1.0f);

    const engine::Vector3 along{0, 0, 1};
    // Steady speed along it: 0.15; speeding up along it by (1/30) per 1/30 s step adds 1.
    EXPECT_FLOAT_EQ(rcs->MovingAmount(along, {0, 0, 5}, {0, 0, 5}, 1.0f / 30), 0.15f);
    EXPECT_FLOAT_EQ(rcs->MovingAmount(along, {0, 0, 0}, {0, 0, 0}, 1.0f / 30), 0.0f);
    EXPECT_FLOAT_EQ(rcs->MovingAmount(along, {0, 0, 5}, {0, 0, 4}, 1.0f / 30), 1.0f);
    EXPECT_FLOAT_EQ(rcs->MovingAmount(along, {0, 0, 5}, {0, 0, 4}, 1.0f / 3), 0.25f);
    EXPECT_FLOAT_EQ(rcs->MovingAmount(along, {0, 0, -5}, {0, 0, -5}, 1.0f / 30), 0.0f) << "never below 0";
}

// A turning thruster follows the ship's turn from tick to tick: started by a yaw it pushes with,
// kept on while the turn holds, off once the ship turns the other way (past its minimum time).
TEST_F(RCSEffectEmitterTest, ATurningThrusterFollowsEachChangeOfTheShipsTurn) {
    auto* ship = runtime.CreateGameObject("Ship")->AddComponent<GenericShipMotionController>();
    rcs->m_shipMotion = ship;
    rcs->m_angularEmit = true;
    rcs->m_angularMultiplier = {0, 1, 0};
    rcs->m_minimumTimeOn = 0.0f;
    struct Step {
        float yawDegrees;
        bool on;
    };
    const Step steps[] = {{0, false}, {0, false}, {10, true}, {10, true}, {-10, false}, {-10, false}, {10, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.yawDegrees);
        ship->GetShipInfo().m_currentAngularVelocity =
            engine::Quaternion::AngleAxis(step.yawDegrees, engine::Vector3::Up);
        rcs->Tick();
        EXPECT_EQ(rcs->IsOn(), step.on);
    }
}

}  // namespace
