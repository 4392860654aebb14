/*
 * Runs comets against a real runtime and audio layer to check the tint curve, the sound stops and
 * the removal at the end. The fixture sets up the scene and alert controller, and AddComet builds
 * each comet with its own timings. The tests then read GetFade directly, call Tick by hand, or
 * step the whole runtime when the destruction matters.
 */
#include "game/missions/hazards/RadioactiveComet.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/control/alerts/EventAlertController.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class RadioactiveCometTest : public ::testing::Test {
protected:
    RadioactiveCometTest() {
        runtime.CreateScene("InGameMission");
        runtime.CreateGameObject("Strip")->AddComponent<EventAlertController>();
    }
    RadioactiveComet* AddComet(float duration, float fadeTime, float audioFade) {
        engine::GameObject* object = runtime.CreateGameObject("Comet");
        // Inactive while the component is added and filled in, so OnEnable runs only once the
        // fields are set.
        object->SetActive(false);
        auto* comet = object->AddComponent<RadioactiveComet>();
        comet->m_duration = duration;
        comet->m_skyboxFadeTime = fadeTime;
        comet->m_audioFadeLength = audioFade;
        // With a maximum of 1 the tint's alpha equals the fade itself.
        comet->m_maxSkyboxAlpha = 1.0f;
        object->SetActive(true);
        return comet;
    }

    // Declared before the runtime and so destroyed after it, which keeps the layer there for
    // events posted during teardown.
    engine::AudioLayer audio;
    engine::Runtime runtime;
};

TEST_F(RadioactiveCometTest, TheTintRisesOverTheFadeTimeAndFallsOverTheLast) {
    struct Case {
        float duration, time, fade;
    };
    RadioactiveComet* comet = AddComet(20.0f, 3.0f, 15.0f);
    // In the last case 2.5 s of rise less 0.5 s of fall, over 3, leaves about 0.67.
    for (const Case& c :
         {Case{20.0f, 0.0f, 0.0f}, Case{20.0f, 1.5f, 0.5f}, Case{20.0f, 10.0f, 1.0f}, Case{20.0f, 18.5f, 0.5f},
          Case{20.0f, 20.0f, 0.0f}, Case{5.0f, 2.5f, 2.5f / 3.0f - 0.5f / 3.0f}}) {
        comet->m_duration = c.duration;
        EXPECT_NEAR(comet->GetFade(c.time), c.fade, 1e-5f) << c.duration << " s at " << c.time;
    }
}

TEST_F(RadioactiveCometTest, ACometShorterThanTwiceItsFadeNeverReachesFullTint) {
    RadioactiveComet* comet = AddComet(5.0f, 3.0f, 15.0f);
    float strongest = 0.0f;
    for (int frame = 0; frame < 30 * 5 && comet->GetTime() < 5.0f; ++frame) {
        comet->Tick(kFrame);
        strongest = std::max(strongest, comet->GetSkyboxFader().m_colorTarget.a);
    }
    // The peak is 2 / 3, held from 2 s to 3 s, where rise and fall cancel out.
    EXPECT_GT(strongest, 0.5f);
    EXPECT_LT(strongest, 0.7f);
}

TEST_F(RadioactiveCometTest, AnAudioFadeLongerThanTheCometStopsItsSoundInItsFirstFrame) {
    RadioactiveComet* comet = AddComet(10.0f, 3.0f, 15.0f);
    ASSERT_TRUE(comet->IsAudioPlaying());
    ASSERT_TRUE(comet->GetAlert()->IsRegistered());
    audio.ClearPostedEvents();
    // The sound stops once the time passes 10 - 15 = -5 s, which is already true at 0.
    comet->Tick(kFrame);
    EXPECT_FALSE(comet->IsAudioPlaying());
    EXPECT_EQ(audio.GetPostedEventNames(), std::vector<std::string>{"RADIOACTIVE_COMET_STOP"});
    // Gone at its end: the sound stops at once and the alert goes.
    engine::Handle<engine::GameObject> object = &comet->GetGameObject();
    // Steps 11 s for a 10 s comet, leaving room for the destruction to take effect.
    for (int frame = 0; frame < 30 * 11; ++frame) runtime.Step(kFrame);
    EXPECT_FALSE(object);
    const auto posted = audio.GetPostedEventNames();
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "RADIOACTIVE_COMET_STOP_FAST"), 1);
}

}  // namespace
