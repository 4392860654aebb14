/*
 * Checks the audio name catalogues as data, then drives two parameters through a live audio layer.
 * The second test sets values through the parameter objects and reads them back from the layer by
 * name, so a wrong name or scope shows up as a missing value.
 */
#include "game/frontend/audio/AudioNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioLayer.h"
#include "game/frontend/audio/AudioParameter.h"

namespace {

using namespace AudioNames;

// Every event of the four catalogues is one distinct name, as the audio content maps them.
TEST(AudioNamesTest, TheCataloguesHoldEveryEventOnce) {
    std::set<std::string> all;
    size_t total = 0;
    // Generic so that one lambda takes all four arrays, whatever their lengths.
    auto add = [&](const auto& names) {
        for (const char* name : names) {
            all.insert(name);
            ++total;
            EXPECT_EQ(std::string(name).find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"), std::string::npos)
                << name;
        }
    };
    add(GameSFXAudioEvents::Events::c_all);
    add(MusicAudioEvents::Events::c_all);
    add(SpeechAudioEvents::Events::c_all);
    add(UIAudioEvents::Events::c_all);
    EXPECT_EQ(total, 267u + 88u + 51u + 54u);
    // The set drops repeats while total counts them, so a name shared even between two catalogues
    // leaves fewer than 460 entries here.
    EXPECT_EQ(all.size(), total);
    EXPECT_STREQ(UIAudioEvents::Events::ButtonClick, "BUTTON_CLICK");
    EXPECT_STREQ(MusicAudioEvents::Events::MusicHyperjumpStandard, "MUSIC_HYPERJUMP_STANDARD");
    EXPECT_STREQ(GameSFXAudioEvents::Events::RadiatiuonUpHigh, "RADIATIUON_UP_HIGH");
}

TEST(AudioNamesTest, AParameterIsLookedUpOnceAndItsValueReachesTheMix) {
    // Must exist before the first SetValue: the setters take no layer and act on the current one.
    engine::AudioLayer audio;
    AudioParameter& filter = MusicAudioEvents::GlobalParameters::CacheVal_BattlestationFilter();
    // Compares addresses, so a getter returning an equal but separate object would fail.
    EXPECT_EQ(&filter, &MusicAudioEvents::GlobalParameters::CacheVal_BattlestationFilter());
    EXPECT_EQ(filter.GetName(), "BATTLESTATION_FILTER");
    EXPECT_EQ(filter.GetScope(), AudioParameter::Scope::Global);
    filter.SetValue(0.25f);
    EXPECT_FLOAT_EQ(audio.GetGlobalParameter("BATTLESTATION_FILTER", -1.0f), 0.25f);

    const AudioParameter& progress = UIAudioEvents::VoiceParameters::CacheVal_XpLevelProgress();
    EXPECT_EQ(progress.GetName(), "XP_LEVEL_PROGRESS");
    EXPECT_EQ(progress.GetScope(), AudioParameter::Scope::Voice);
    progress.SetValue(0.5f);  // a voice parameter is not a global one
    EXPECT_FALSE(audio.HasGlobalParameter("XP_LEVEL_PROGRESS"));
    engine::Object voice;
    progress.SetValue(&voice, 0.75f);
    EXPECT_FLOAT_EQ(audio.GetVoiceParameter("XP_LEVEL_PROGRESS", &voice, -1.0f), 0.75f);
    filter.SetValue(&voice, 0.5f);  // a global parameter is not set per voice
    // The -1.0f fallback lies outside the values set here, so getting it back proves that nothing
    // was stored for this voice.
    EXPECT_FLOAT_EQ(audio.GetVoiceParameter("BATTLESTATION_FILTER", &voice, -1.0f), -1.0f);
}

}  // namespace
