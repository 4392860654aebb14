/*
 * Drives the broken-system effects through a real runtime in fixed steps of 0.05 s and judges them
 * by the names of the posted audio events. The burst choices and their lengths are random, so the
 * tests check bounds and balances that hold for any draw, not an exact sequence. Each test sets
 * the health's state, steps time with Seconds and then counts events since the last clear.
 */
#include "game/ship/systems/SystemBrokenAnimationHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/systems/ShipSystemHealth.h"

namespace {

class BrokenHooksTest : public ::testing::Test {
protected:
    BrokenHooksTest() {
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject("System");
        health = o->AddComponent<ShipSystemHealth>();
        steamAt = runtime.CreateGameObject("SteamAt", nullptr, o);
        steam = steamAt->AddComponent<engine::ParticleSystem>();
        smoke = runtime.CreateGameObject("Smoke", nullptr, o)->AddComponent<engine::ParticleSystem>();
        hooks = o->AddComponent<SystemBrokenAnimationHooks>();
        hooks->m_systemToMonitor = health;
        hooks->m_steamBurstTransform = &steamAt->GetTransform();
        hooks->m_minSteamBurstHeight = 1.0f;
        hooks->m_maxSteamBurstHeight = 2.0f;
        hooks->m_minSteamBurstAngle = -30.0f;
        hooks->m_maxSteamBurstAngle = 30.0f;
        hooks->m_steamBurstParticleSystem = steam;
        hooks->m_smokeBurstParticleSystem = smoke;
        hooks->m_steamBurstStart = "STEAM_START";
        hooks->m_steamBurstEnd = "STEAM_END";
        hooks->m_smokeBurstAudioName = "SMOKE";
        hooks->m_alarmStart = "ALARM_START";
        hooks->m_alarmEnd = "ALARM_END";
        hooks->m_doAlarm = true;
        runtime.EndCreationBatch();
        // One step on the intact system, then a clear, so that each test counts its events from
        // zero.
        runtime.Step(dt);
        audio.ClearPostedEvents();
    }
    void Seconds(float s, bool repairing = false) {
        // Adding 0.5 rounds to the nearest step, so Seconds(dt) is exactly one step and
        // Seconds(5.0f) is 100; plain truncation could lose a step to float error.
        for (int i = 0; i < static_cast<int>(s / dt + 0.5f); ++i) {
            // Marked again before every step, since the mark is made for a single frame.
            if (repairing) health->SetRepairedThisFrame();
            runtime.Step(dt);
        }
    }
    int Count(const std::string& name) const {
        const auto names = audio.GetPostedEventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    static constexpr float dt = 0.05f;
    // Members are destroyed in reverse order, so the audio layer outlives the runtime and the
    // components that post to it.
    engine::AudioLayer audio;
    engine::Runtime runtime;
    ShipInteriorTestServices services;
    ShipSystemHealth* health = nullptr;
    engine::GameObject* steamAt = nullptr;
    engine::ParticleSystem *steam = nullptr, *smoke = nullptr;
    SystemBrokenAnimationHooks* hooks = nullptr;
};

TEST_F(BrokenHooksTest, AnIntactSystemDoesNothing) {
    Seconds(5.0f);
    EXPECT_FALSE(hooks->IsActive());
    EXPECT_TRUE(audio.GetPostedEvents().empty());
}

TEST_F(BrokenHooksTest, ADestroyedSystemSoundsItsAlarmAndBurstsSteamOrSmokeUntilRepaired) {
    health->ForceDestroy();
    audio.ClearPostedEvents();
    Seconds(dt);
    EXPECT_TRUE(hooks->IsActive());
    EXPECT_EQ(Count("ALARM_START"), 1);
    Seconds(30.0f);
    // The longest wait from one burst to the next is about 3 s, so 30 s gives roughly nine or
    // more; the bound leaves ample room.
    EXPECT_GT(Count("STEAM_START") + Count("SMOKE"), 3);
    EXPECT_GE(Count("STEAM_START"), Count("STEAM_END"));
    EXPECT_LE(Count("STEAM_START") - Count("STEAM_END"), 1);  // one burst at a time
    const float y = steamAt->GetTransform().GetLocalPosition().y;
    // If every draw was smoke, the transform was never moved and its height says nothing.
    if (Count("STEAM_START") > 0) {
        EXPECT_TRUE(y >= 1.0f && y <= 2.0f) << y;
    }

    health->Repair();
    // Read before the step, because the repair adds one more STEAM_END only if it interrupts a
    // burst.
    const int ends = Count("STEAM_END");
    const bool bursting = hooks->IsSteamBursting();
    Seconds(dt);
    EXPECT_FALSE(hooks->IsActive());
    EXPECT_FALSE(hooks->IsSteamBursting());
    EXPECT_EQ(Count("STEAM_END"), ends + (bursting ? 1 : 0));
    EXPECT_EQ(Count("ALARM_END"), 1);
}

TEST_F(BrokenHooksTest, APumpedRepairHoldsTheNextBurstOff) {
    health->ForceDestroy();
    Seconds(10.0f);
    // A steam burst lasts at most 1.25 s and the longest pause is 3 s, so after 4 s the countdown
    // has run out and only the repair mark holds the next burst back.
    Seconds(4.0f, true);  // lets any burst in progress end
    audio.ClearPostedEvents();
    Seconds(10.0f, true);
    EXPECT_EQ(Count("STEAM_START"), 0);
    EXPECT_EQ(Count("SMOKE"), 0);
}

}  // namespace
