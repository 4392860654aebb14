/*
 * Checks the rumble state at three levels: the arithmetic of a single mixer, the component's
 * advance over stepped frames, and what reaches the motors. The mixer tests need no runtime. The
 * component tests share a fixture that builds a world with system data, steps it with chosen frame
 * lengths and reads the mixers and the ambient level back. One test uses a bare runtime instead,
 * and the last installs a fake motor device that records what it is sent.
 */
#include "game/interface/input/ControllerRumble.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/ControllerRumbleOutput.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/frame/persistence/SaveTypeAccess.h"

namespace {

using Mixer = ControllerRumble::RumbleMixer;
using Pitch = ControllerRumble::Pitch;

// One point on a fade: a mixer, the time since its kick and the two motor strengths expected then.
struct MixCase {
    const char* name;
    Mixer mixer;
    float secondsSinceKick;
    float high, low;
};

class RumbleMixerTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(RumbleMixerTest, TheMixFadesLinearlyFromTheKickOverTheFadeDelay) {
    const MixCase& c = GetParam();
    Mixer mixer = c.mixer;
    mixer.Kick();
    // The timer is set directly, so the fade is tested without a clock.
    mixer.m_currentTimer = c.secondsSinceKick;
    const ControllerRumble::Mix mix = mixer.GetMix();
    EXPECT_NEAR(mix.high, c.high, 1e-6);
    EXPECT_NEAR(mix.low, c.low, 1e-6);
}

// The same values as the component's default hit mixer.
const Mixer kHit{0.5f, 0.15f, Pitch::HighPitch};
// Expected values are peak x fade x pitch share. The combined shock at once is 0.75 x 1 x 0.75 =
// 0.5625 on both motors. The low-pitch case, halfway through its second, has level 0.4 x 0.5 =
// 0.2, so low is 0.2 and high a quarter of it, 0.05. Past the delay the fade stays at zero instead
// of going negative.
INSTANTIATE_TEST_SUITE_P(
    Mixes, RumbleMixerTest,
    ::testing::Values(MixCase{"HitAtOnce", kHit, 0.0f, 0.5f, 0.125f},
                      MixCase{"HitHalfway", kHit, 0.075f, 0.25f, 0.0625f}, MixCase{"HitFaded", kHit, 0.15f, 0.0f, 0.0f},
                      MixCase{"HitLongAfter", kHit, 3.0f, 0.0f, 0.0f},
                      MixCase{"ShockCombined", Mixer{0.75f, 0.25f, Pitch::Combined}, 0.0f, 0.5625f, 0.5625f},
                      MixCase{"LowPitch", Mixer{0.4f, 1.0f, Pitch::LowPitch}, 0.5f, 0.05f, 0.2f},
                      MixCase{"NoFadeDelay", Mixer{0.5f, 0.0f, Pitch::Combined}, 0.0f, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The constructor starts the timer at the fade delay, where the fade has already reached zero.
TEST(RumbleMixer, ANewMixerIsSilent) {
    const ControllerRumble::Mix mix = kHit.GetMix();
    EXPECT_EQ(mix.high, 0.0f);
    EXPECT_EQ(mix.low, 0.0f);
}

// A started game: its system data created and loaded, vibration allowed.
class ControllerRumbleTest : public ::testing::Test {
protected:
    // The objects are created inside one batch, and the frames stepped afterwards come before the
    // data pointer is fetched, as the system data has to be loaded by then.
    ControllerRumbleTest() {
        world.MakeFolderFileSystem();
        world.runtime.BeginCreationBatch();
        engine::GameObject* system = world.runtime.CreateGameObject("SystemPrefab");
        auto* container = system->AddComponent<SystemDataContainer>();
        system->AddComponent<SaveTypeAccess>()->SetContainers(container, system->AddComponent<SaveDataContainer>());
        rumble = world.runtime.CreateGameObject("Rumble")->AddComponent<ControllerRumble>();
        world.runtime.EndCreationBatch();
        Step(3);
        data = container->GetData();
    }
    // The time scale is set through a static call, not on the fixture, so a test that changes it
    // must not leave it for the next one.
    ~ControllerRumbleTest() override { engine::Time::SetTimeScale(1.0); }
    void Step(int frames = 1, double seconds = 1.0 / 30) {
        for (int i = 0; i < frames; ++i) world.runtime.Step(seconds);
    }

    PersistenceTestWorld world;
    ControllerRumble* rumble = nullptr;
    SystemData* data = nullptr;
};

// The hit mixer's delay is 0.15 s, so the first step of 0.075 s halves its strength and the second
// ends it.
TEST_F(ControllerRumbleTest, AKickedHitFadesInRealTimeWhileVibrationIsAllowed) {
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->AllowVibration());
    Mixer& hit = rumble->GetRumbleMixerHit();
    EXPECT_EQ(hit.GetMix().high, 0.0f);
    hit.Kick();
    EXPECT_FLOAT_EQ(hit.GetMix().high, 0.5f);
    Step(1, 0.075);
    EXPECT_NEAR(hit.GetMix().high, 0.25f, 1e-5);
    EXPECT_NEAR(hit.GetMix().low, 0.0625f, 1e-5);
    Step(1, 0.075);
    EXPECT_EQ(hit.GetMix().high, 0.0f);
}

TEST_F(ControllerRumbleTest, WithVibrationOffOrTimeStoppedKicksResetButNothingAdvances) {
    // This adds 0.05 x (5 - 1) = 0.2, exactly the default cap.
    rumble->SetAmbientRumble(5.0f);
    const float ambient = rumble->GetAmbientRumble();
    ASSERT_GT(ambient, 0.0f);
    // Each pass blocks advancing by one cause alone: the second switches vibration back on before
    // it stops time.
    for (bool vibrationOff : {true, false}) {
        SCOPED_TRACE(vibrationOff ? "vibration off" : "time scale 0");
        data->SetAllowVibration(!vibrationOff);
        engine::Time::SetTimeScale(vibrationOff ? 1.0 : 0.0);
        // A non-zero timer first, so that the zero checked below proves the kick took effect while
        // nothing advances.
        rumble->GetRumbleMixerShock().m_currentTimer = 0.2f;
        rumble->GetRumbleMixerShock().Kick();
        Step(5);
        EXPECT_EQ(rumble->GetRumbleMixerShock().m_currentTimer, 0.0f);
        EXPECT_EQ(rumble->GetAmbientRumble(), ambient);
    }
}

TEST_F(ControllerRumbleTest, TheAmbientLevelRisesAboveTheGateUpToItsCapAndDecaysInGameTime) {
    rumble->SetAmbientRumble(1.0f);
    rumble->SetAmbientRumble(0.5f);
    EXPECT_EQ(rumble->GetAmbientRumble(), 0.0f) << "at or below the gate nothing is added";
    // Each call with 3 adds 0.05 x (3 - 1) = 0.1, so the second reaches the cap of 0.2 and the
    // third changes nothing.
    rumble->SetAmbientRumble(3.0f);
    EXPECT_FLOAT_EQ(rumble->GetAmbientRumble(), 0.1f);
    rumble->SetAmbientRumble(3.0f);
    EXPECT_FLOAT_EQ(rumble->GetAmbientRumble(), 0.2f);
    rumble->SetAmbientRumble(3.0f);
    EXPECT_FLOAT_EQ(rumble->GetAmbientRumble(), 0.2f) << "capped";

    engine::Time::SetTimeScale(0.5);
    Step(1, 0.1);
    // 0.2 - 0.2 x 2 per second x 0.05 s of game time
    EXPECT_NEAR(rumble->GetAmbientRumble(), 0.18f, 1e-5);
}

// The runtime holds no save components. The one-second step is twice the stamp's 0.5 s fade, so a
// mixer that advanced would show it.
TEST(ControllerRumbleWithoutSaves, NothingAdvancesWithoutLoadedSystemData) {
    engine::Runtime runtime;
    auto* rumble = runtime.CreateGameObject("Rumble")->AddComponent<ControllerRumble>();
    rumble->GetRumbleMixerStamp().Kick();
    runtime.Step(1.0);
    EXPECT_EQ(rumble->GetRumbleMixerStamp().m_currentTimer, 0.0f);
}

// The mixes reach the active controller's motors while they run, and a stop is sent once; a
// controller without motors is never driven.
TEST_F(ControllerRumbleTest, TheMixDrivesTheControllersMotorsWhereItHasThem) {
    // Stands in for the controller and records each request as a low, high pair, dropping the
    // duration.
    struct Motors : engine::RumbleMotors {
        bool has = true;
        std::vector<std::pair<float, float>> sent;
        bool HasRumble() const override { return has; }
        void Rumble(float low, float high, uint32_t) override { sent.emplace_back(low, high); }
    } motors;
    engine::ControllerRumbleOutput::Install(&motors);
    rumble->GetRumbleMixerHit().Kick();
    Step(1, 0.075);
    ASSERT_EQ(motors.sent.size(), 1u);
    EXPECT_NEAR(motors.sent[0].second, 0.25f, 1e-5f);
    EXPECT_NEAR(motors.sent[0].first, 0.0625f, 1e-5f);
    // The first of these frames brings the timer to 0.15 and sends the stop; the other two find
    // both the new and the last mix at zero and send nothing.
    Step(3, 0.075);
    ASSERT_EQ(motors.sent.size(), 2u) << "faded out: one stop, then silence";
    EXPECT_EQ(motors.sent[1], std::make_pair(0.0f, 0.0f));

    // The shock is still mixed as before, but a device that reports no rumble must not be called,
    // so the count stays at two.
    motors.has = false;
    rumble->GetRumbleMixerShock().Kick();
    Step(1, 0.05);
    EXPECT_EQ(motors.sent.size(), 2u);
    // The device is a local of this test, so it is uninstalled before it goes out of scope.
    engine::ControllerRumbleOutput::Uninstall(&motors);
}

}  // namespace
