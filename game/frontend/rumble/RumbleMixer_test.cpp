#include "game/frontend/rumble/RumbleMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/cloak/DockerKicKEvent.h"
#include "game/frame/core/RumbleRequests.h"
#include "game/frontend/rumble/RumbleChildTransform.h"
#include "game/frontend/rumble/Rumbler.h"
#include "game/interface/input/ControllerRumble.h"

namespace {

using engine::Vector3;
using Record = RumbleMixer::ActiveRumble;

class SceneRumbleMixerTest : public ::testing::Test {
protected:
    SceneRumbleMixerTest() {
        mixer = runtime.CreateGameObject("Mixer")->AddComponent<RumbleMixer>();
        ship = runtime.CreateGameObject("Ship");
        mixer->m_listener = &ship->GetTransform();
        source = runtime.CreateGameObject("Explosion");
    }

    engine::Runtime runtime;
    RumbleMixer* mixer = nullptr;
    engine::GameObject* ship = nullptr;
    engine::GameObject* source = nullptr;
};

// Fade squared over the fade time, full up to the minimum distance, linear to nothing at the maximum.
TEST_F(SceneRumbleMixerTest, StrengthFadesByTheSquareAndByDistance) {
    struct Case {
        float t, fadeTime, distance, strength;
    };
    for (const Case c : {Case{0.0f, 1.0f, 0.0f, 8.0f}, Case{0.5f, 1.0f, 0.0f, 2.0f}, Case{1.0f, 1.0f, 0.0f, 0.0f},
                         Case{50.0f, 0.0f, 0.0f, 8.0f}, Case{0.0f, 0.0f, 10.0f, 8.0f}, Case{0.0f, 0.0f, 20.0f, 4.0f},
                         Case{0.0f, 0.0f, 29.999f, 8.0f * 0.001f / 20.0f}, Case{0.0f, 0.0f, 30.0f, 0.0f},
                         Case{0.0f, 0.0f, 45.0f, 0.0f}}) {
        Record r;
        r.m_amplitude = 8.0f;
        r.m_minDistance = 10.0f;
        r.m_maxDistance = 30.0f;
        r.m_fadeTime = c.fadeTime;
        r.m_t = c.t;
        EXPECT_NEAR(RumbleMixer::FadedAmplitude(r, c.distance), c.strength, 1e-4f)
            << "t " << c.t << " fade " << c.fadeTime << " at " << c.distance;
    }
    Record same;  // no span: felt fully inside the maximum
    same.m_amplitude = 3.0f;
    same.m_minDistance = same.m_maxDistance = 5.0f;
    EXPECT_EQ(RumbleMixer::FadedAmplitude(same, 4.0f), 3.0f);
}

TEST_F(SceneRumbleMixerTest, TheSumIsCappedAt100AndSmoothedByHalves) {
    mixer->MixSum({250, 0, 0});
    EXPECT_FLOAT_EQ(mixer->GetCurrentRumble().x, 50.0f);
    mixer->MixSum({150, 200, 0});  // length 250 -> (60, 80)
    EXPECT_FLOAT_EQ(mixer->GetCurrentRumble().x, 55.0f);
    EXPECT_FLOAT_EQ(mixer->GetCurrentRumble().y, 40.0f);
    for (const float broken : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        mixer->MixSum({broken, 0, 0});
        EXPECT_TRUE(std::isfinite(mixer->GetCurrentRumble().Magnitude())) << "a broken sum counts as none";
    }
    EXPECT_NEAR(mixer->GetCurrentRumble().x, 55.0f / 4, 1e-4f);
}

// A one-shot rumble shakes the ship, is gone once its time passes its fade time, and passes the
// controller its ambient level; one just out of reach adds nothing.
TEST_F(SceneRumbleMixerTest, AOneShotRumbleShakesThenLeaves) {
    auto* controller = runtime.CreateGameObject("Controller")->AddComponent<ControllerRumble>();
    controller->m_ambientRumbleGate = 0.0f;
    controller->m_ambientRumbleMultiplier = 1.0f;
    controller->m_ambientRumbleMax = 1000.0f;
    source->GetTransform().SetPosition({0, 0, 30});
    mixer->RegisterAutoRemove(&source->GetTransform(), 30.0f, 5.0f, 10.0f, 1.0f);
    for (int i = 0; i < 10; ++i) mixer->Step({0, 0, 0}, 0.05f);
    EXPECT_EQ(mixer->GetCurrentRumble().Magnitude(), 0.0f) << "at the maximum distance, nothing";

    source->GetTransform().SetPosition({0, 0, 3});
    mixer->RegisterAutoRemove(&source->GetTransform(), 30.0f, 5.0f, 10.0f, 1.0f);
    EXPECT_EQ(mixer->GetRumbleCount(), 2u);
    float strongest = 0.0f;
    for (int i = 0; i < 25; ++i) {
        mixer->Step({0, 0, 0}, 0.05f);
        strongest = std::max(strongest, mixer->GetCurrentRumble().Magnitude());
    }
    EXPECT_GT(strongest, 0.1f);
    EXPECT_GT(controller->GetAmbientRumble(), 0.0f);
    EXPECT_EQ(mixer->GetRumbleCount(), 0u);

    // A rumble whose object is destroyed leaves at once.
    mixer->RegisterAutoRemove(&source->GetTransform(), 30.0f, 5.0f, 10.0f, 0.0f);
    runtime.Destroy(source);
    runtime.Step(0.0);
    mixer->Step({0, 0, 0}, 0.05f);
    EXPECT_EQ(mixer->GetRumbleCount(), 0u);
}

// One-shot records are used again once finished: a later one-shot shakes exactly as the same
// one-shot on a mixer that never ran one, its clock, place and seeds its own.
TEST_F(SceneRumbleMixerTest, AOneShotOnAUsedRecordShakesAsOnANewOne) {
    engine::GameObject* other = runtime.CreateGameObject("Reactor");
    other->GetTransform().SetPosition({0, 0, 4});
    source->GetTransform().SetPosition({0, 0, 2});
    const auto firstSteps = [&](RumbleMixer& m) {
        engine::SharedRandom::InitState(11);
        m.RegisterAutoRemove(&other->GetTransform(), 20.0f, 3.0f, 6.0f, 0.8f);
        std::vector<Vector3> shakes;
        for (int i = 0; i < 4; ++i) {
            m.Step({0, 0, 0}, 0.05f);
            shakes.push_back(m.GetCurrentRumble());
        }
        return shakes;
    };
    // Every kept record is used and finished first, each with other settings and another object.
    for (size_t i = 0; i < RumbleMixer::c_spareOneShots + 2; ++i)
        mixer->RegisterAutoRemove(&source->GetTransform(), 50.0f, 9.0f, 30.0f, 0.3f);
    while (mixer->GetRumbleCount() > 0) mixer->Step({0, 0, 0}, 0.1f);
    for (int i = 0; i < 200; ++i) mixer->MixSum({});  // the smoothing forgets the old shake
    ASSERT_EQ(mixer->GetCurrentRumble().Magnitude(), 0.0f);

    RumbleMixer* fresh = runtime.CreateGameObject("FreshMixer")->AddComponent<RumbleMixer>();
    const std::vector<Vector3> expected = firstSteps(*fresh);
    const std::vector<Vector3> reused = firstSteps(*mixer);
    EXPECT_EQ(mixer->GetRumbleCount(), 1u);
    ASSERT_EQ(reused.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_GT(expected[i].Magnitude(), 0.0f);
        EXPECT_EQ(reused[i].x, expected[i].x) << "step " << i;
        EXPECT_EQ(reused[i].y, expected[i].y) << "step " << i;
        EXPECT_EQ(reused[i].z, expected[i].z) << "step " << i;
    }
}

// An endless rumble's noise runs on continuously; its clock wraps back by 100 s.
TEST_F(SceneRumbleMixerTest, AnEndlessRumbleKeepsItsClockInRange) {
    Record r;
    r.m_transform = &source->GetTransform();
    r.m_amplitude = 1.0f;
    r.m_maxDistance = 10.0f;
    r.m_frequency = 2.0f;
    r.m_t = 99.99f;
    RumbleMixer::Contribution(r, 0.0f, 0.02f);
    EXPECT_NEAR(r.m_t, 0.01f, 1e-3f);
    Vector3 previous = RumbleMixer::Contribution(r, 0.0f, 0.001f);
    for (int i = 0; i < 100; ++i) {
        const Vector3 next = RumbleMixer::Contribution(r, 0.0f, 0.001f);
        EXPECT_LT(Vector3::Distance(previous, next), 0.1f) << "smooth noise between close times";
        previous = next;
    }
}

// Rumblers register while enabled and scale; shaken objects follow the shake unless disabled, and
// one that ever sees a broken number logs it once and stays at rest.
TEST_F(SceneRumbleMixerTest, RumblersAndShakenObjects) {
    source->SetActive(false);
    auto* rumbler = source->AddComponent<Rumbler>();
    rumbler->m_rumbleAmount = 2.0f;
    source->SetActive(true);
    EXPECT_EQ(mixer->GetRumbleCount(), 1u);
    rumbler->SetExternalScale(0.5f);
    EXPECT_EQ(rumbler->GetRumble()->m_amplitude, 1.0f);
    source->SetActive(false);
    EXPECT_EQ(mixer->GetRumbleCount(), 0u);

    engine::GameObject* camera = runtime.CreateGameObject("CameraShake");
    auto* shaken = camera->AddComponent<RumbleChildTransform>();
    shaken->m_transformToRumble = &camera->GetTransform();
    shaken->m_factor = 0.5f;
    runtime.Step(0.0);
    mixer->SetRunning(false);
    mixer->MixSum({8, 0, 0});
    runtime.StepFrames(1, 0.02);
    EXPECT_FLOAT_EQ(camera->GetTransform().GetLocalPosition().x, 2.0f);
    EXPECT_EQ(mixer->GetCurrentRumble().x, 4.0f) << "a stopped mixer keeps its shake";

    engine::LogCapture log;
    shaken->m_factor = std::numeric_limits<float>::quiet_NaN();
    runtime.StepFrames(3, 0.02);
    shaken->m_factor = 1.0f;
    runtime.StepFrames(1, 0.02);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("[RUMBLER] There are still NaNs in the rumbler :("));
    EXPECT_TRUE(shaken->HasNaN());
    EXPECT_EQ(camera->GetTransform().GetLocalPosition().x, 0.0f);
}

// A subsystem below the frontend asks through the narrow request, answered by the enabled mixer: a
// docking ship's kick rumbles once at the ship; with the mixer switched off the request goes nowhere.
TEST_F(SceneRumbleMixerTest, ALowerSubsystemsRequestReachesTheMixerOnlyWhileItIsEnabled) {
    auto* docker = runtime.CreateGameObject("Docker")->AddComponent<DockerKicKEvent>();
    docker->OnAnimationKick();
    EXPECT_EQ(mixer->GetRumbleCount(), 1u);
    mixer->SetEnabled(false);
    docker->OnAnimationKick();
    EXPECT_EQ(mixer->GetRumbleCount(), 1u);
    EXPECT_NE(&RumbleRequests::Get(), static_cast<RumbleRequests*>(mixer)) << "the quiet default answers";
    mixer->SetEnabled(true);
    RumbleRequests::Get().RegisterAutoRemove(&docker->GetTransform(), 100.0f, 10.0f, 3.0f, 1.0f);
    EXPECT_EQ(mixer->GetRumbleCount(), 2u);
}

}  // namespace
