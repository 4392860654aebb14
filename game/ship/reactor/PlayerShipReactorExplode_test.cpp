/*
 * Plays the loss of the ship on a hand-stepped clock and checks which calls reach the ship's
 * services, and when. The fixture puts the explosion component on a ship with one hull section and
 * a reactor beside it; its service double notes calls with the clock reading of that moment. A
 * test starts the loss, through the reactor or directly, lets Run step the frames, and then looks
 * the times up.
 */
#include "game/ship/reactor/PlayerShipReactorExplode.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// Records when each step of the loss happens, in seconds since the reactor went.
struct LossServices : ShipInteriorTestServices {
    // Names the ShipInteriorServices implementation outright, passing over any override in the
    // test base, so that a loss started from the reactor plays the real sequence.
    void ExplodeReactor(std::function<void()> onFinished) override {
        ShipInteriorServices::ExplodeReactor(std::move(onFinished));
    }
    void BeginShipLossPresentation() override { Log("presentation"); }
    void SetShipCameraMode(int mode) override { Log("camera" + std::to_string(mode)); }
    void SetMissionEndPaused(bool paused) override { Log(paused ? "pause" : "resume"); }
    void StrikeDownCrewOnBoard() override { Log("strike"); }
    // Small explosions come in numbers, so their times go into a list for range checks; the huge
    // one is logged by name.
    void SpawnExplosionEffect(bool huge, const engine::Vector3&) override {
        if (huge)
            Log("huge");
        else
            smallAt.push_back(*clock);
    }
    void DoSphereDamage(const engine::Vector3&, float splash, float damage) override {
        Log("sphere");
        sphereDamage = damage;
    }
    // Summed, because the damage arrives in portions per frame: 4000 a second over 1/16 s is 250 a
    // frame, and 16 frames of build-up make 4000.
    void DamageHullSection(const engine::Component*, float damage) override { hullDamage += damage; }
    void Log(const std::string& what) { log.emplace_back(what, *clock); }
    // The time of the first entry with that name. The clock starts at 0 and only grows, so -1
    // can't be mistaken for a time and means "not logged".
    float Time(const std::string& what) const {
        for (const auto& [name, at] : log)
            if (name == what) return at;
        return -1.0f;
    }

    // Must point at a clock before anything is logged, as Log reads through it unchecked.
    const float* clock = nullptr;
    std::vector<std::pair<std::string, float>> log;
    std::vector<float> smallAt;
    float hullDamage = 0.0f;
    float sphereDamage = 0.0f;
};

// An empty component is enough as a target, since the explosion holds its hull sections as plain
// component handles.
class HullSection : public engine::Component {};

class ReactorExplosion : public ::testing::Test {
protected:
    // The clock pointer is set before any object exists. Nothing here ties the reactor to the
    // explosion component; the two meet through the services.
    ReactorExplosion() {
        services.clock = &clock;
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        engine::GameObject* shipObject = runtime.CreateGameObject("Ship");
        shipObject->AddComponent<ShipSystems>();
        explode = shipObject->AddComponent<PlayerShipReactorExplode>();
        hull = runtime.CreateGameObject("HullSection")->AddComponent<HullSection>();
        explode->m_hullDamageSections.emplace_back(hull);
        reactor = runtime.CreateGameObject("ReactorHealth")->AddComponent<ShipSystemHealthReactor>();
        reactor->SetUpSections(300.0f);
    }
    // Frames of 1/16 s, so every default time falls on a frame.
    void Run(float seconds) {
        // The cast drops a part frame; Run(3.0f) is 48 frames. 1/16 has an exact binary form, so
        // the clock gathers no rounding error and times can be compared with EXPECT_EQ.
        for (int i = 0; i < static_cast<int>(seconds * 16.0f); ++i) {
            // Moved on before the frame runs, so that an entry carries the time at the end of the
            // frame that caused it.
            clock += 0.0625f;
            runtime.StepFrames(1, 0.0625);
        }
    }

    float clock = 0.0f;
    engine::Runtime runtime;
    engine::AudioLayer audio;
    LossServices services;
    PlayerShipReactorExplode* explode = nullptr;
    engine::Component* hull = nullptr;
    ShipSystemHealthReactor* reactor = nullptr;
};

TEST_F(ReactorExplosion, PlaysItsTimelineAndLeavesTheReactorDestroyed) {
    reactor->InstantlyDestroyShip();
    // Both are logged inside the call that destroys the ship, before any frame has run, hence
    // exactly 0.
    EXPECT_EQ(services.Time("presentation"), 0.0f);
    EXPECT_EQ(services.Time("camera4"), 0.0f);
    Run(3.0f);

    EXPECT_EQ(services.Time("strike"), 0.5f) << "after the 0.5 s pause";
    EXPECT_EQ(services.Time("pause"), 0.5f);
    EXPECT_EQ(services.Time("huge"), 1.75f) << "1 s build-up and 0.25 s after-flash";
    EXPECT_EQ(services.Time("sphere"), 1.75f);
    EXPECT_FLOAT_EQ(services.sphereDamage, 5000.0f);
    // The explosion at 1.75 plus 0.2 gives 1.95, which lies between two frames: 1.9375 is too
    // early, so 2.0 is the first to reach it.
    const float hidden = services.Time("resume");
    EXPECT_GE(hidden, 1.95f);
    EXPECT_LE(hidden, 2.0f) << "0.2 s after the explosion, on the next frame that reaches it";
    EXPECT_EQ(services.Time("camera5"), -1.0f) << "the build-up ends before the 2 s camera move";
    EXPECT_FLOAT_EQ(services.hullDamage, 4000.0f) << "4000 a second for the 1 s build-up";
    // From halfway through the 0.5 s pause to a quarter of a second into the build-up.
    for (float at : services.smallAt) {
        EXPECT_GE(at, 0.25f);
        EXPECT_LE(at, 0.75f);
    }
    EXPECT_FALSE(explode->GetGameObject().GetActiveSelf()) << "the ship is hidden";
    EXPECT_EQ(reactor->GetCurrentState(), ShipSystemHealthReactor::CurrentState::Destroyed);
    bool preExplode = false;
    for (const std::string& e : audio.GetPostedEventNames()) preExplode = preExplode || e == "PLAYERSHIP_PRE_EXPLODE";
    EXPECT_TRUE(preExplode);
}

TEST_F(ReactorExplosion, ALongerBuildUpMovesTheCameraAndItPlaysOnlyOnce) {
    // The default 1 s build-up ends before the 2 s camera time, so it has to be longer for the
    // camera to move at all.
    explode->m_preExplodeTime = 3.0f;
    explode->Explode([] {});
    // Comes while the first loss is running and must neither restart it nor add a second strike.
    explode->Explode([] {});
    Run(5.0f);
    EXPECT_EQ(services.Time("camera5"), 2.5f) << "the first frame with more than 2 s of build-up";
    int strikes = 0;
    for (const auto& entry : services.log) strikes += entry.first == "strike" ? 1 : 0;
    EXPECT_EQ(strikes, 1);
}

}  // namespace
