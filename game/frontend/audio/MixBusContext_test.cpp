/*
 * Checks that muting and unmuting keep the bus volume and the setter's skip flag in step, and that
 * volume options map to the expected bus factors. The first test takes one context through unmute,
 * mute, mute and unmute. That order matters, because each step relies on the state the one before
 * it left.
 */
#include "game/frontend/audio/MixBusContext.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/frontend/audio/SetVolumeFromSaveData.h"

namespace {

TEST(MixBusContextTest, MutingSilencesTheEffectsBusAndPausesTheUsersVolumeUntilUnmuted) {
    engine::AudioLayer audio;
    engine::Runtime runtime;
    engine::GameObject* object = runtime.CreateGameObject("Mix", runtime.CreateScene("InGameMission"));
    auto* setter = object->AddComponent<SetVolumeFromSaveData>();
    auto* mix = object->AddComponent<MixBusContext>();
    mix->m_userVolumeSetter = setter;
    // 0.7 differs from the remembered volume's default of 1, so restoring the default by mistake
    // would show.
    audio.SetBusVolume(mix->m_sfxMixer, 0.7f);

    mix->UnmuteSFX();  // nothing to give back
    EXPECT_FLOAT_EQ(audio.GetBusVolume(mix->m_sfxMixer), 0.7f);

    mix->MuteSFX();
    EXPECT_EQ(audio.GetBusVolume(mix->m_sfxMixer), 0.0f);
    EXPECT_TRUE(setter->m_skipUpdateSfx);
    // Only the effects updates are paused; the music's go on.
    EXPECT_FALSE(setter->m_skipUpdateMusic);
    mix->MuteSFX();  // must not remember the silence
    mix->UnmuteSFX();
    EXPECT_FLOAT_EQ(audio.GetBusVolume(mix->m_sfxMixer), 0.7f);
    EXPECT_FALSE(setter->m_skipUpdateSfx);
    EXPECT_FALSE(mix->IsSFXMuted());
}

TEST(MixBusContextTest, AVolumeOptionMakesItsBusFactorAlongTheCurve) {
    struct Case {
        float option, factor;
    };
    // 0.25 giving 0.125 shows that the curve is not a straight line; the last two cases show
    // options outside 0 to 1 clamped to the ends.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{0.25f, 0.125f}, Case{1.0f, 1.0f}, Case{-0.5f, 0.0f}, Case{2.0f, 1.0f}})
        EXPECT_FLOAT_EQ(SetVolumeFromSaveData::BusFactor(c.option), c.factor) << c.option;
}

}  // namespace
