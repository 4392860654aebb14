/*
 * Runs a real audio layer and runtime on a short generated track, and checks the group answers
 * before the event is posted, while it plays and after a seek has let it run out.
 */
#include "game/frontend/audio/AudioLayerPlayback.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/audio/AudioEventTable.h"
#include "engine/audio/AudioLayer.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"

namespace {

using Path = std::vector<std::string>;

TEST(AudioLayerPlaybackTest, AnswersTheLayersGroupsAndSeeksTheCuesAPostStarted) {
    // The process id in the folder name keeps test processes running at the same time from writing
    // over each other's track.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("audio-playback-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::WavData wav;
    wav.sampleRate = 22050;
    wav.channels = 1;
    // 22050 samples on one channel at 22050 samples per second last exactly one second, which the
    // seek below relies on.
    wav.samples.assign(22050, 1000);  // a second of sound
    ASSERT_TRUE(engine::WavFile::Write(dir / "Track.wav", wav));

    engine::AudioLayer audio;
    engine::Runtime runtime;
    ScopedAudioLayerPlayback installed(runtime);
    AudioLayerPlayback playback;
    EXPECT_FALSE(playback.HasSoundGroups()) << "no sound design yet";
    engine::AudioEventTable table;
    engine::AudioEventRecord track;
    track.m_name = "TRACK";
    track.m_sounds = {"Track.wav"};
    track.m_bus = "Music";
    // The track sits one level below Soundtrack, so the checks on Soundtrack also show that a
    // voice in a child group counts for its parent.
    track.m_group = "MainMixer/MusicMixer/Soundtrack/Hall";
    table.GetMutableEvents().push_back(track);
    audio.SetEventTable(table, dir);
    audio.Attach(runtime);
    // The music's watcher keeps its path joined once and must still follow the group.
    WatchedSoundGroup soundtrack({"MainMixer", "MusicMixer", "Soundtrack"});
    soundtrack.SetUp();

    EXPECT_TRUE(playback.HasSoundGroups());
    EXPECT_FALSE(soundtrack.IsPlaying());
    EXPECT_EQ(playback.IsGroupPlaying({"MainMixer", "MusicMixer", "Soundtrack"}), std::optional<bool>(false));
    // An unknown group gives nullopt, not false; the joined query further down gives plain false
    // for the same path.
    EXPECT_EQ(playback.IsGroupPlaying({"MainMixer", "Nowhere"}), std::nullopt);
    engine::GameObject* voice = runtime.CreateGameObject("Speakers", runtime.CreateScene("S"));
    engine::Audio::PostEvent("TRACK", voice);
    EXPECT_EQ(playback.IsGroupPlaying({"MainMixer", "MusicMixer", "Soundtrack"}), std::optional<bool>(true));
    EXPECT_EQ(playback.IsGroupPlaying({"MainMixer", "MusicMixer", "Soundtrack", "Hall"}), std::optional<bool>(true));
    EXPECT_TRUE(soundtrack.IsPlaying());
    EXPECT_FALSE(playback.IsJoinedGroupPlaying({"MainMixer", "Music"}, "MainMixer/Music")) << "a name's start only";
    EXPECT_FALSE(playback.IsJoinedGroupPlaying({"MainMixer", "Nowhere"}, "MainMixer/Nowhere"));
    // Moved near its end, the track is over within a tenth of a second.
    playback.SeekLastStartedCues("TRACK", voice, 0.95f);
    // A seek to 0.95 of one second leaves 0.05 s to play, and three steps of 1/30 s advance 0.1 s.
    for (int i = 0; i < 3; ++i) runtime.Step(1.0 / 30);
    EXPECT_EQ(playback.IsGroupPlaying({"MainMixer", "MusicMixer", "Soundtrack"}), std::optional<bool>(false));
    EXPECT_FALSE(soundtrack.IsPlaying());
    // With an error code, remove_all reports a failed cleanup through ec instead of throwing, so
    // it cannot fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
