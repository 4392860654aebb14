/*
 * Checks that muting twice and unmuting once gives the effects bus its earlier volume back.
 */
#include "game/frontend/MixBusContext.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioLayer.h"
#include "engine/core/Runtime.h"

namespace {

TEST(MixBusContextTest, MutingRemembersTheEffectsVolumeOnce) {
    engine::AudioLayer audio;
    engine::Runtime runtime;
    auto* mix = runtime.CreateGameObject("Mix", runtime.CreateScene("InGameMission"))->AddComponent<MixBusContext>();
    audio.SetBusVolume(MixBusContext::c_sfxBus, 0.7f);
    mix->MuteSFX();
    EXPECT_EQ(audio.GetBusVolume(MixBusContext::c_sfxBus), 0.0f);
    EXPECT_FALSE(mix->CanUserSetSFXVolume());
    mix->MuteSFX();  // must not remember the silence
    // The first mute stored 0.7 and the second returned early. Had it stored the current 0, this
    // would restore silence.
    mix->UnmuteSFX();
    EXPECT_FLOAT_EQ(audio.GetBusVolume(MixBusContext::c_sfxBus), 0.7f);
    EXPECT_TRUE(mix->CanUserSetSFXVolume());
}

}  // namespace
