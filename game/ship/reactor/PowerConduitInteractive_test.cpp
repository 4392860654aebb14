/*
 * Checks the chance formula alone, then a single conduit in a small ship stepped in quarter-second
 * frames. The services double sits between conduit and floor: its burning flag is the answer the
 * conduit gets about its square, and it counts the fires asked for. TimeToFire steps until that
 * count leaves zero, so it measures a first fire and no later one.
 */
#include "game/ship/reactor/PowerConduitInteractive.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

TEST(PowerConduitChance, FallsByAFifthForEveryConduitDown) {
    EXPECT_FLOAT_EQ(PowerConduitInteractive::StayDestroyedChance(1.0f, 1), 0.76f);
    // Three down: 0.95 times 0.8 cubed, about 0.486.
    EXPECT_NEAR(PowerConduitInteractive::StayDestroyedChance(1.0f, 3), 0.95f * 0.512f, 1e-6f);
    EXPECT_FLOAT_EQ(PowerConduitInteractive::StayDestroyedChance(-0.5f, 1), 0.2f) << "no difficulty given";
    EXPECT_FLOAT_EQ(PowerConduitInteractive::StayDestroyedChance(3.0f, 1), 0.76f) << "difficulty is capped at 1";
}

struct FireServices : ShipInteriorTestServices {
    bool IsFireSquareBurning(const engine::Component*, int, int) const override { return burning; }
    // Doesn't set burning, so the square stays unlit after a fire is asked for and each test
    // decides for itself when it burns.
    void SpawnFireOnSquare(const engine::Component*, int x, int z) override { ++fires; }
    bool burning = false;
    int fires = 0;
};

class PowerConduit : public ::testing::Test {
protected:
    PowerConduit() {
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        ship = runtime.CreateGameObject("Ship")->AddComponent<ShipSystems>();
        engine::GameObject* object = runtime.CreateGameObject("Conduit");
        health = object->AddComponent<ShipSystemHealth>();
        conduit = object->AddComponent<PowerConduitInteractive>();
        // The links are in place before the first Step, so that the frame finds them set.
        conduit->m_systemHealth = health;
        conduit->m_shipSystems = ship;
        conduit->m_fireTime = 10.0f;
        ship->m_allPowerConduits.emplace_back(conduit);
        Step(1);
    }
    // Seconds until the first fire, or -1 within the limit.
    float TimeToFire(float limit) {
        // The count is read before each step, so a fire in the fourth frame gives 1.0, and one
        // that is there already gives 0. A fire in the very last step isn't seen and gives -1.
        for (float t = 0.0f; t < limit; t += 0.25f) {
            if (services.fires > 0) return t;
            Step(1);
        }
        return -1.0f;
    }
    void Step(int frames) { runtime.StepFrames(frames, 0.25); }

    engine::Runtime runtime;
    FireServices services;
    ShipSystems* ship = nullptr;
    ShipSystemHealth* health = nullptr;
    PowerConduitInteractive* conduit = nullptr;
};

TEST_F(PowerConduit, AStormStrikeSetsTheSquareAlightThreeToFiveSecondsLater) {
    conduit->ForceDestroy();
    EXPECT_TRUE(conduit->IsDestroyed());
    const float t = TimeToFire(10.0f);
    EXPECT_GE(t, 3.0f);
    // The longest delay is 5 s; the quarter second on top allows for one more frame.
    EXPECT_LE(t, 5.25f);
}

TEST_F(PowerConduit, ABurningSquareOrARunningRepairHoldsTheFireOff) {
    conduit->ForceDestroy();
    // Eight seconds outlast the longest storm delay, so the fire would have come if the burning
    // square didn't keep clearing the timer.
    services.burning = true;
    EXPECT_EQ(TimeToFire(8.0f), -1.0f) << "never a second fire on a burning square";
    services.burning = false;
    // 40 frames are 10 s, the whole fire time. The repair is marked anew before each frame, as a
    // running repair would do.
    for (int i = 0; i < 40; ++i) {
        health->SetRepairedThisFrame();
        Step(1);
    }
    EXPECT_EQ(services.fires, 0) << "the repair holds it";
    // The timer stands at zero by now, so about 10 s are needed, within the limit of 12.
    EXPECT_GT(TimeToFire(12.0f), 0.0f) << "left alone it catches fire";
}

TEST_F(PowerConduit, AnIntactConduitIsMadeInvulnerableAndHealed) {
    health->SetHealthNormalised(0.5f);
    conduit->SetInvulnerableShort();
    EXPECT_TRUE(conduit->IsInvulnerable());
    EXPECT_FLOAT_EQ(health->m_currentHealth, health->m_maxHealth);
    // 61 frames are 15.25 s, one frame past the countdown.
    Step(61);
    EXPECT_FALSE(conduit->IsInvulnerable()) << "15 s";
}

}  // namespace
