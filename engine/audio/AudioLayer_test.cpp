/*
 * Checks the audio layer from the outside, by what it records, what it answers and what can be
 * heard in its mix. The first test covers the bookkeeping alone; the others use a fixture that
 * writes small tones to a temporary folder, maps events onto them in an event table and sends the
 * mix to a WAV file. Such a test posts events and steps the runtime, which moves the mix on;
 * Finish then closes the file and reads it into `mix`, where Rms and Frequency measure stretches
 * of time. Those two have nothing to measure before Finish. Tests that add events or sounds of
 * their own hand the table to the layer again before posting them.
 */
#include "engine/audio/AudioLayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioEventTable.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

TEST(AudioLayerTest, RecordsEventsParametersAndBusVolumes) {
    Runtime runtime;
    GameObject* object = runtime.CreateGameObject("Ship", runtime.CreateScene("S"));
    Audio::PostEvent("NOBODY_HEARS_THIS");  // no layer yet
    {
        AudioLayer audio;
        EXPECT_EQ(AudioLayer::Current(), &audio);
        // One step brings the runtime's frame count to 1, the value the first entry is expected to
        // carry below.
        runtime.Step(1.0 / 30);
        Audio::PostEvent("FIRE_START", object);
        Audio::PostEvent("PAUSE_START");
        ASSERT_EQ(audio.GetPostedEvents().size(), 2u);
        EXPECT_EQ(audio.GetPostedEvents()[0].objectName, "Ship");
        EXPECT_EQ(audio.GetPostedEvents()[0].objectId, object->GetInstanceID());
        EXPECT_EQ(audio.GetPostedEvents()[0].frame, 1);
        EXPECT_EQ(audio.GetPostedEvents()[1].objectId, 0);
        EXPECT_EQ(audio.GetPostedEventNames(), (std::vector<std::string>{"FIRE_START", "PAUSE_START"}));

        EXPECT_FALSE(audio.HasGlobalParameter("TIME_SCALE"));
        // The fallback 7 differs from the default 0, so the check tells a passed fallback from the
        // built-in one.
        EXPECT_EQ(audio.GetGlobalParameter("TIME_SCALE", 7.0f), 7.0f);
        Audio::SetGlobalParameter("TIME_SCALE", 0.5f);
        EXPECT_EQ(audio.GetGlobalParameter("TIME_SCALE"), 0.5f);

        // Voice parameters are kept per object and name; names share starts and run past the
        // short-string buffer, and one object's value is never read for another.
        GameObject* other = runtime.CreateGameObject("Other", runtime.CreateScene("T"));
        const std::string longName = "REACTOR_SUBCRITICAL_PROGRESS";
        audio.SetVoiceParameter(longName, 0.25f, object);
        audio.SetVoiceParameter("REACTOR", 0.5f, object);
        audio.SetVoiceParameter(longName, 0.75f, other);
        audio.SetVoiceParameter(longName, 0.125f, object);  // set again
        struct Read {
            const char* name;
            const GameObject* on;
            float expected;
        };
        // The value -1 is never set, so reading it means that the fallback came back. REACTOR_SUB
        // is a prefix of the long name and REACTOR a prefix of both: a look-up that compared only
        // the start of a name would answer 0.125 or 0.5 here.
        const Read reads[] = {{longName.c_str(), object, 0.125f},
                              {"REACTOR", object, 0.5f},
                              {longName.c_str(), other, 0.75f},
                              {"REACTOR", other, -1.0f},
                              {"REACTOR_SUB", object, -1.0f}};
        for (const Read& r : reads)
            EXPECT_EQ(audio.GetVoiceParameter(r.name, r.on, -1.0f), r.expected) << r.name << " on " << r.on->GetName();

        EXPECT_EQ(audio.GetBusVolume("SFX"), 1.0f);
        audio.SetBusVolume("SFX", 0.25f);
        EXPECT_EQ(audio.GetBusVolume("SFX"), 0.25f);
    }
    // The layer went with the block above, and no other was alive before it, so there is no
    // current layer to fall back to.
    EXPECT_EQ(AudioLayer::Current(), nullptr);
}

// A layer with a small sound design of test tones, mixing into a WAV file that the checks read
// back: what was heard, on which ear, and when.
class AudioMixTest : public ::testing::Test {
protected:
    // At this frame length 0.1 s is 3 frames and 0.5 s is 15, so the times the tests pass to
    // Seconds are whole numbers of frames.
    static constexpr double kFrame = 1.0 / 30;
    // A sine's root mean square is its amplitude divided by the square root of 2, here about
    // 0.354.
    static constexpr float kToneRms = 0.5f / 1.41421356f;  // the test tones are sines of amplitude 0.5

    // The order counts: the tones must be on disk and the events in the table before
    // SetEventTable, which decodes the sounds, and the output is set before a frame runs, so time
    // 0 of the file is the start of the test.
    AudioMixTest() {
        // The process id keeps test processes that run side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("audio-mix-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "audio");
        WriteTone("audio/Tone.wav", 450.0f, 0.3f);  // whole periods: the loop runs on without a click
        // 450 Hz for 0.2 s is 90 whole periods.
        WriteTone("audio/Loop.wav", 450.0f, 0.2f);
        Add("SHOT", AudioEventKind::OneShot, "audio/Tone.wav", "SFX").m_positional = true;
        Add("HUM_START", AudioEventKind::Loop, "audio/Loop.wav", "SFX");
        // The reference points into the table's vector, so it is filled in before the next Add,
        // which may move the entries.
        AudioEventRecord& stop = Add("HUM_STOP", AudioEventKind::Stop, "", "SFX");
        stop.m_stops = {"HUM_START"};
        stop.m_fadeOut = 0.05f;
        AudioEventRecord& bent = Add("BENT_START", AudioEventKind::Loop, "audio/Loop.wav", "SFX");
        // Two curves of (parameter, result) points. LOUDNESS 0.25 gives a quarter of the level;
        // HEIGHT 0 leaves the pitch as it is and HEIGHT 1 doubles it.
        bent.m_parameters = {{"LOUDNESS", AudioParameterTarget::Level, {{0, 0}, {1, 1}}},
                             {"HEIGHT", AudioParameterTarget::Pitch, {{0, 1}, {1, 2}}}};
        for (const char* bus : {"Music", "SFX", "Speech", "CrewSFX"})
            Add(std::string("LOOP_") + bus, AudioEventKind::Loop, "audio/Loop.wav", bus).m_group =
                std::string("Mixer/") + bus;
        // This stop names a group instead of events, so it reaches the four loops above through
        // their groups, whatever bus each plays on.
        AudioEventRecord& stopAll = Add("STOP_MIXER", AudioEventKind::Stop, "", "Music");
        stopAll.m_stopsGroups = {"Mixer"};
        // Its group's name starts with "Mixer" but is not below it.
        Add("LOOP_BESIDE", AudioEventKind::Loop, "audio/Loop.wav", "SFX").m_group = "MixerBeside/Loop";

        // The sound paths in the table are relative, and `dir` is the root they are found under.
        audio.SetEventTable(table, dir);
        audio.Attach(runtime);
        auto file = AudioOutput::CreateWavFile(dir / "mix.wav");
        // A fatal ASSERT returns from its function, which a constructor does not allow, so the
        // check is an EXPECT.
        EXPECT_NE(file, nullptr);
        audio.SetOutput(std::move(file));
        scene = runtime.CreateScene("S");
        listener = runtime.CreateGameObject("Listener", scene);
        audio.SetListener(listener);
    }
    ~AudioMixTest() override {
        // With an error code remove_all reports a failure there instead of throwing, and an
        // exception leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Appends an event and returns the stored entry so that the caller can set the remaining
    // fields. The reference holds until the next Add, since push_back may reallocate the vector.
    AudioEventRecord& Add(const std::string& name, AudioEventKind kind, const std::string& sound,
                          const std::string& bus) {
        AudioEventRecord record;
        record.m_name = name;
        record.m_kind = kind;
        // A stop event has no sound; its list stays empty instead of holding one empty path.
        if (!sound.empty()) record.m_sounds = {sound};
        record.m_bus = bus;
        table.GetMutableEvents().push_back(record);
        return table.GetMutableEvents().back();
    }
    // Writes a mono sine of amplitude 0.5, so its samples peak near 16383. It returns void because
    // ASSERT_TRUE needs that.
    void WriteTone(const std::string& path, float hz, float seconds) {
        WavData wav;
        wav.sampleRate = AudioMixer::c_sampleRate;
        wav.channels = 1;
        for (int i = 0; i < static_cast<int>(seconds * wav.sampleRate); ++i)
            wav.samples.push_back(
                static_cast<int16_t>(std::lround(0.5 * 32767 * std::sin(2 * M_PI * hz * i / wav.sampleRate))));
        ASSERT_TRUE(WavFile::Write(dir / path, wav));
    }
    // Runs as many frames as fit the time. Rounding matters: a quotient that lands just below 3
    // for 0.1 s would lose a frame if it were truncated, and every later time window would be off
    // by a thirtieth of a second.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) runtime.Step(kFrame);
    }
    // Closes the file and reads it back.
    void Finish() {
        // Replacing the output lets go of the WAV writer, which has to happen before the file is
        // read back. Whatever is mixed afterwards no longer reaches the file.
        audio.SetOutput(nullptr);
        ASSERT_TRUE(WavFile::Read(dir / "mix.wav", mix));
        ASSERT_EQ(mix.channels, 2);
        ASSERT_EQ(mix.sampleRate, AudioMixer::c_sampleRate);
    }
    // Root mean square of one channel (0 left, 1 right, 2 both) between two times.
    float Rms(double from, double to, int channel = 2) const {
        // The end is held to the length of the mix. A range with no frames in it gives 0, the same
        // as silence, so a test has to render as far as it measures.
        const size_t a = static_cast<size_t>(from * mix.sampleRate),
                     b = std::min(mix.GetFrameCount(), static_cast<size_t>(to * mix.sampleRate));
        double sum = 0;
        size_t n = 0;
        for (size_t f = a; f < b; ++f)
            for (int c = 0; c < 2; ++c)
                if (channel == 2 || channel == c) {
                    // Samples are interleaved, left at 2f and right at 2f + 1. With both channels
                    // counted n grows by two a frame, so a tone equally loud on both ears reads
                    // the same as on one of them.
                    const double v = mix.samples[2 * f + c] / 32767.0;
                    sum += v * v;
                    ++n;
                }
        return n ? static_cast<float>(std::sqrt(sum / n)) : 0.0f;
    }
    // Upward zero crossings a second on the left, a measure of pitch.
    double Frequency(double from, double to) const {
        // The count starts one frame late because each step looks back at the frame before, which
        // at time 0 does not exist. The range must lie within the mix. Over 0.8 s a 450 Hz tone
        // gives about 360 crossings, and one more or less shifts the result by 1.25 Hz, well
        // inside the tolerances used.
        int crossings = 0;
        for (size_t f = static_cast<size_t>(from * mix.sampleRate) + 1; f < static_cast<size_t>(to * mix.sampleRate);
             ++f)
            if (mix.samples[2 * (f - 1)] < 0 && mix.samples[2 * f] >= 0) ++crossings;
        return crossings / (to - from);
    }

    // Members are built in this order and destroyed in reverse: the log capture is there before
    // the layer and outlives it, and the runtime the layer is attached to goes before the layer
    // does.
    std::filesystem::path dir;
    AudioEventTable table;
    LogCapture log;
    AudioLayer audio;
    Runtime runtime;
    Scene* scene = nullptr;
    GameObject* listener = nullptr;
    WavData mix;
};

TEST_F(AudioMixTest, AOneShotIsHeardAtItsTimeFromWhereItsObjectIs) {
    GameObject* right = runtime.CreateGameObject("Right", scene);
    right->GetTransform().SetPosition({5, 0, 0});
    GameObject* far = runtime.CreateGameObject("Far", scene);
    far->GetTransform().SetPosition({-500, 0, 0});
    // A second of silence first puts the shot at 1.0 s of the file, which shows that it starts
    // when posted. The 0.3 s tone then fills 1.0 to 1.3, and the windows below keep 0.01 s away
    // from its edges.
    Seconds(1.0);
    const AudioCues cues = Audio::PostEvent("SHOT", right);
    EXPECT_EQ(cues.size(), 1u);
    EXPECT_TRUE(audio.IsCuePlaying(cues.at(0)));
    EXPECT_NEAR(audio.GetPostedEvents().back().time, 1.0, 1e-3);
    Seconds(1.0);
    EXPECT_FALSE(audio.IsCuePlaying(cues.at(0)));
    Audio::PostEvent("SHOT", far);  // beyond hearing
    Seconds(1.0);
    Finish();
    EXPECT_LT(Rms(0.0, 0.99), 0.001f);
    EXPECT_NEAR(Rms(1.01, 1.29, 1), kToneRms, 0.02f);  // on the right
    EXPECT_LT(Rms(1.01, 1.29, 0), 0.01f);              // nothing on the left
    // This stretch takes in both the end of the first shot and the whole of the second one, posted
    // at 2.0 s from 500 units away.
    EXPECT_LT(Rms(1.31, 3.0), 0.001f);
}

TEST_F(AudioMixTest, AVoiceOutlivingItsObjectKeepsItsPlaceAndALoopOnItEnds) {
    GameObject* right = runtime.CreateGameObject("Right", scene);
    right->GetTransform().SetPosition({5, 0, 0});
    Audio::PostEvent("SHOT", right);
    // The hum is not positional, so it sounds on the left ear too. That is what lets the left
    // channel show the loop's end while the shot is still heard on the right.
    Audio::PostEvent("HUM_START", right);
    Seconds(0.1);
    // At 0.1 s the object goes. The loop's fade ends at about 0.2 s and the shot runs to 0.3 s, so
    // 0.25 to 0.29 holds the shot alone.
    runtime.DestroyImmediate(right);
    Seconds(1.0);
    EXPECT_EQ(audio.GetPlayingVoiceCount(), 0u);
    Finish();
    // The loop fades out with its object (a tenth of a second); the shot goes on from the right.
    EXPECT_LT(Rms(0.25, 0.29, 0), 0.001f);
    EXPECT_NEAR(Rms(0.25, 0.29, 1), kToneRms, 0.02f);
    EXPECT_LT(Rms(0.31, 1.1), 0.001f);
}

// A voice posted on a component is heard where the component's object is while the component
// lives, and from where it was last heard once the component goes, though its object stays.
TEST_F(AudioMixTest, AVoiceOnAComponentFollowsItsObjectUntilTheComponentGoes) {
    struct Emitter : Component {};
    GameObject* mover = runtime.CreateGameObject("Mover", scene);
    mover->GetTransform().SetPosition({5, 0, 0});
    // The event is posted on the component and not on its object, so the layer has to find the
    // position through the component's owner.
    Emitter* emitter = mover->AddComponent<Emitter>();
    Audio::PostEvent("SHOT", emitter);
    Seconds(0.1);
    mover->GetTransform().SetPosition({-5, 0, 0});
    Seconds(0.1);
    runtime.DestroyImmediate(emitter);
    // The object moves back to the right after the component is gone. A voice that still followed
    // the object would change ears here; the last window expects it to stay on the left.
    mover->GetTransform().SetPosition({5, 0, 0});
    Seconds(0.2);
    Finish();
    EXPECT_NEAR(Rms(0.02, 0.09, 1), kToneRms, 0.02f);
    EXPECT_LT(Rms(0.02, 0.09, 0), 0.01f);
    EXPECT_NEAR(Rms(0.14, 0.19, 0), kToneRms, 0.02f) << "moved to the left with its object";
    EXPECT_LT(Rms(0.14, 0.19, 1), 0.01f);
    EXPECT_NEAR(Rms(0.24, 0.29, 0), kToneRms, 0.02f) << "stays where it was heard last";
    EXPECT_LT(Rms(0.24, 0.29, 1), 0.01f);
}

TEST_F(AudioMixTest, ALoopPlaysOnUntilItsStopEvent) {
    Seconds(0.5);
    Audio::PostEvent("HUM_START");
    Seconds(1.0);
    EXPECT_EQ(audio.GetPlayingVoiceCount(), 1u);
    // Posted at 1.5 s with a fade of 0.05 s, so the hum is gone by 1.55 s and silence is measured
    // from 1.56 s.
    Audio::PostEvent("HUM_STOP");
    Seconds(1.0);
    EXPECT_EQ(audio.GetPlayingVoiceCount(), 0u);
    Finish();
    EXPECT_LT(Rms(0.0, 0.49), 0.001f);
    // Five times the loop's own length, without a gap.
    for (double t = 0.55; t < 1.45; t += 0.1) EXPECT_NEAR(Rms(t, t + 0.1), kToneRms, 0.02f) << t;
    EXPECT_LT(Rms(1.56, 2.5), 0.001f);  // after the fade
}

TEST_F(AudioMixTest, ParametersBendLevelAndPitch) {
    GameObject* voice = runtime.CreateGameObject("Voice", scene);
    // Set before the post, so the voice plays at full level from its first block.
    Audio::SetGlobalParameter("LOUDNESS", 1.0f);
    Audio::PostEvent("BENT_START", voice);
    Seconds(1.0);
    Audio::SetGlobalParameter("LOUDNESS", 0.25f);
    Seconds(1.0);
    // The voice's own value wins over the global one.
    Audio::SetGlobalParameter("HEIGHT", 0.0f);
    // The two values ask for different pitches: the global 0 would leave 450 Hz, the voice's own 1
    // doubles it to 900 Hz. HEIGHT had no value at all in the second before, where 450 Hz is
    // expected.
    Audio::SetVoiceParameter("HEIGHT", 1.0f, voice);
    Seconds(1.0);
    Finish();
    EXPECT_NEAR(Rms(0.1, 0.9), kToneRms, 0.02f);
    EXPECT_NEAR(Rms(1.1, 1.9), kToneRms * 0.25f, 0.01f);
    EXPECT_NEAR(Frequency(1.1, 1.9), 450.0, 5.0);
    EXPECT_NEAR(Frequency(2.1, 2.9), 900.0, 10.0);
}

TEST_F(AudioMixTest, OptionVolumesScaleEachBusAndMutesSilenceIt) {
    // 0.25 to the power 1.5 is 0.125. Options outside 0..1 are held to that range first, so 1.5
    // gives 1 and -1 gives 0; a negative number raised to 1.5 would not be a number.
    EXPECT_FLOAT_EQ(AudioLayer::OptionVolumeToFactor(0.25f), 0.125f);
    EXPECT_FLOAT_EQ(AudioLayer::OptionVolumeToFactor(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(AudioLayer::OptionVolumeToFactor(-1.0f), 0.0f);
    const std::vector<std::string> buses{"Music", "SFX", "Speech", "CrewSFX"};
    // Each bus in turn: full, at its option 0.5, muted, unmuted, under the master's option 0.5.
    for (const std::string& bus : buses) {
        audio.SetBusOptionVolume(bus, 1.0f);
        // The pass before left the master at 0.5, so it has to go back to full for this bus's
        // first half second.
        audio.SetBusOptionVolume("Master", 1.0f);
        Audio::PostEvent("LOOP_" + bus);
        Seconds(0.5);
        audio.SetBusOptionVolume(bus, 0.5f);
        Seconds(0.5);
        audio.MuteBus(bus);
        Seconds(0.5);
        audio.UnmuteBus(bus);
        Seconds(0.5);
        // The bus returns to full as the master drops to half, so this half second shows the
        // master's factor by itself. Leaving the bus at 0.5 would multiply the two.
        audio.SetBusOptionVolume(bus, 1.0f);
        audio.SetBusOptionVolume("Master", 0.5f);
        Seconds(0.5);
        EXPECT_TRUE(audio.IsGroupPlaying("Mixer"));
        EXPECT_TRUE(audio.IsGroupPlaying("Mixer/" + bus));
        Audio::PostEvent("STOP_MIXER");
        Seconds(0.5);
        EXPECT_FALSE(audio.IsGroupPlaying("Mixer"));
    }
    Finish();
    // 0.5 to the power 1.5 is about 0.354, so the tone's level of 0.354 falls to about 0.125.
    const float half = std::pow(0.5f, 1.5f);
    for (size_t i = 0; i < buses.size(); ++i) {
        // Each pass renders six half seconds, so the windows of bus i begin at 3i seconds: those
        // of the third bus at 6.0.
        const double t = 3.0 * static_cast<double>(i);
        SCOPED_TRACE(buses[i]);
        EXPECT_NEAR(Rms(t + 0.1, t + 0.45), kToneRms, 0.02f);
        EXPECT_NEAR(Rms(t + 0.6, t + 0.95), kToneRms * half, 0.01f);
        EXPECT_LT(Rms(t + 1.1, t + 1.45), 0.001f);
        EXPECT_NEAR(Rms(t + 1.6, t + 1.95), kToneRms * half, 0.01f);
        EXPECT_NEAR(Rms(t + 2.1, t + 2.45), kToneRms * half, 0.01f);
        EXPECT_LT(Rms(t + 2.6, t + 2.95), 0.001f);
    }
}

TEST_F(AudioMixTest, AGroupStopEndsTheGroupAndThoseBelowItButNotAGroupWhoseNameMerelyStartsTheSame) {
    Audio::PostEvent("LOOP_Music");
    Audio::PostEvent("LOOP_BESIDE");
    Seconds(0.2);
    EXPECT_TRUE(audio.IsGroupPlaying("Mixer"));
    EXPECT_TRUE(audio.IsGroupPlaying("MixerBeside"));
    // Paths match by whole parts: "Mix" is the beginning of "Mixer" but names no group. The same
    // holds for "Mixer/Mus" below, which asks the sound design instead of the playing voices.
    EXPECT_FALSE(audio.IsGroupPlaying("Mix"));
    EXPECT_TRUE(audio.HasGroup("Mixer/Music"));
    EXPECT_FALSE(audio.HasGroup("Mixer/Mus"));
    Audio::PostEvent("STOP_MIXER");
    Seconds(0.5);
    EXPECT_FALSE(audio.IsGroupPlaying("Mixer"));
    EXPECT_FALSE(audio.IsGroupPlaying("Mixer/Music"));
    EXPECT_TRUE(audio.IsGroupPlaying("MixerBeside"));
    EXPECT_TRUE(audio.IsGroupPlaying("MixerBeside/Loop"));
}

TEST_F(AudioMixTest, AnUnmappedEventIsLoggedOnceAsAWarning) {
    // The record and the log differ on purpose here: the three posts give three entries, each
    // unmapped, but a single warning.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Audio::PostEvent("NOT_IN_THE_DESIGN").empty());
    Seconds(0.1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NOT_IN_THE_DESIGN"));
    ASSERT_EQ(audio.GetPostedEvents().size(), 3u);
    EXPECT_FALSE(audio.GetPostedEvents()[0].mapped);
}

TEST_F(AudioMixTest, AStereoSoundIsHeardAsTheMiddleOfItsChannels) {
    struct Stereo {
        const char* event;
        float rightShare;  // the right channel as a share of the left one
        float heard;       // of the tone's level
    };
    // The layer averages the two channels, so the level heard is (1 + share) / 2 of the left one:
    // 1 for equal channels, 0.5 for a silent right one, and 0 for opposed ones, which cancel.
    const Stereo sounds[] = {{"BOTH", 1.0f, 1.0f}, {"LEFT_ONLY", 0.0f, 0.5f}, {"OPPOSED", -1.0f, 0.0f}};
    for (const Stereo& k : sounds) {
        WavData wav;
        wav.sampleRate = AudioMixer::c_sampleRate;
        wav.channels = 2;
        for (int i = 0; i < wav.sampleRate / 10; ++i) {
            const double left = 0.5 * 32767 * std::sin(2 * M_PI * 450.0 * i / wav.sampleRate);
            wav.samples.push_back(static_cast<int16_t>(std::lround(left)));
            wav.samples.push_back(static_cast<int16_t>(std::lround(left * k.rightShare)));
        }
        const std::string path = std::string("audio/") + k.event + ".wav";
        ASSERT_TRUE(WavFile::Write(dir / path, wav));
        Add(k.event, AudioEventKind::OneShot, path, "SFX");
    }
    // The fixture set the table before these events and files existed; setting it again makes the
    // layer take them in.
    audio.SetEventTable(table, dir);
    for (const Stereo& k : sounds) {
        Audio::PostEvent(k.event);
        // Each tone lasts 0.1 s and gets 0.2 s, so sound i begins at 0.2i and has ended before the
        // next one starts.
        Seconds(0.2);
    }
    Finish();
    for (size_t i = 0; i < std::size(sounds); ++i)
        EXPECT_NEAR(Rms(0.2 * i + 0.02, 0.2 * i + 0.09), sounds[i].heard * kToneRms, 0.02f) << sounds[i].event;
}

TEST_F(AudioMixTest, AMonoSoundIsHeardSampleForSampleAsItsFileHoldsIt) {
    // Distinct values of both signs, and a length that is no multiple of any block a decoder
    // might work in, so a sample out of place, sign or scale shows.
    WavData wav;
    wav.sampleRate = AudioMixer::c_sampleRate;
    wav.channels = 1;
    // The values climb in steps of 523 and wrap: -30000, -29477 and so on up to 29622 at i = 114,
    // then -29856. 523 and 60001 share no factor, so none of the 1003 values repeats.
    for (int i = 0; i < 1003; ++i) wav.samples.push_back(static_cast<int16_t>((i * 523) % 60001 - 30000));
    ASSERT_TRUE(WavFile::Write(dir / "audio/Ramp.wav", wav));
    Add("RAMP", AudioEventKind::OneShot, "audio/Ramp.wav", "SFX");
    audio.SetEventTable(table, dir);
    Audio::PostEvent("RAMP");
    Seconds(0.1);
    Finish();
    // The first sample is -30000 and not zero, so the first frame that is not silent is where the
    // sound begins.
    size_t start = 0;
    while (start < mix.GetFrameCount() && mix.samples[2 * start] == 0) ++start;
    ASSERT_LE(start + wav.samples.size(), mix.GetFrameCount());
    for (size_t i = 0; i < wav.samples.size(); ++i) {
        // Reading divides by 32768 and writing multiplies by 32767, so values near full scale move
        // by one: -30000 comes back as -29999.
        const auto heard = static_cast<int16_t>(std::lround(wav.samples[i] / 32768.0f * 32767.0f));
        ASSERT_EQ(mix.samples[2 * (start + i)], heard) << "sample " << i;
        ASSERT_EQ(mix.samples[2 * (start + i) + 1], heard) << "sample " << i;
    }
    EXPECT_EQ(mix.samples[2 * (start + wav.samples.size())], 0) << "and then it ends";
}

TEST_F(AudioMixTest, SoundsAreReadWithTheTableAndABrokenOneIsReportedOnceAtItsFirstPost) {
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the table is set.
    std::ofstream(dir / "audio/Broken.wav") << "not a sound";
    Add("TURNS", AudioEventKind::OneShot, "audio/Broken.wav", "SFX").m_sounds = {"audio/Broken.wav",
                                                                                 "audio/Missing.wav", "audio/Tone.wav"};
    audio.SetEventTable(table, dir);
    // What a post plays was read with the table: the file going afterwards changes nothing.
    std::filesystem::remove(dir / "audio/Tone.wav");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a broken sound is reported when it is first wanted";

    const std::string broken =
        "The sound audio/Broken.wav cannot be played: " + (dir / "audio/Broken.wav").string() + " is not a WAV file";
    const std::string missing =
        "The sound audio/Missing.wav cannot be played: cannot open " + (dir / "audio/Missing.wav").string();
    struct Post {
        bool plays;
        size_t errorsAfter;
    };
    // The event's sounds in turn, twice round: each broken one is reported at its first post only.
    const Post posts[] = {{false, 1}, {false, 2}, {true, 2}, {false, 2}, {false, 2}, {true, 2}};
    for (size_t i = 0; i < std::size(posts); ++i) {
        const AudioCues cues = Audio::PostEvent("TURNS");
        EXPECT_EQ(!cues.empty(), posts[i].plays) << "post " << i;
        // The emptiness check has to come first, as operator[] does not check its index.
        EXPECT_EQ(!cues.empty() && audio.IsCuePlaying(cues[0]), posts[i].plays) << "post " << i;
        EXPECT_EQ(log.Count(LogLevel::Error), posts[i].errorsAfter) << "post " << i;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, broken));
    EXPECT_TRUE(log.Contains(LogLevel::Error, missing));
    // No frame has run since the posts, so the voices of the third and the sixth are both still
    // there.
    EXPECT_EQ(audio.GetPlayingVoiceCount(), 2u) << "only the good sound plays";
}

TEST_F(AudioMixTest, AFullRecordDropsItsOlderHalfAndAReusedEntryReadsAsNew) {
    // Names beyond the short-string buffer, so a reused entry carries buffers (and stale text).
    GameObject* crate = runtime.CreateGameObject("A crate with a long enough name", scene);
    runtime.Step(kFrame);
    const size_t half = AudioLayer::c_maxRecordedEvents / 2;
    // Fills the record exactly to its limit of 4096 without dropping anything: 2048 older names,
    // then 2048 newer ones. The first post after this loop is the one that drops the older half.
    for (size_t i = 0; i < AudioLayer::c_maxRecordedEvents; ++i)
        Audio::PostEvent(i < half ? "AN_OLDER_UNMAPPED_EVENT" : "A_NEWER_UNMAPPED_EVENT", crate);
    runtime.Step(kFrame);

    struct Post {
        const char* name;
        GameObject* on;
    };
    for (const Post& post : {Post{"SHOT", nullptr}, Post{"HUM_START", listener}, Post{"HUM_STOP", nullptr}}) {
        Audio::PostEvent(post.name, post.on);
        // Taken again after each post, because a post can move or drop the entries that a
        // reference points to.
        const PostedAudioEvent& e = audio.GetPostedEvents().back();
        EXPECT_EQ(e.eventName, post.name);
        EXPECT_EQ(e.objectId, post.on ? post.on->GetInstanceID() : 0);
        EXPECT_EQ(e.objectName, post.on ? post.on->GetName() : "");
        EXPECT_EQ(e.frame, 2);
        // Both are the same clock, and no frame runs between the post and the check, so they agree
        // exactly.
        EXPECT_EQ(e.time, audio.GetMixTime());
        EXPECT_TRUE(e.mapped);
    }
    const auto& posted = audio.GetPostedEvents();
    // 2048 entries survive the drop and the three posts above follow them, which makes 2051.
    ASSERT_EQ(posted.size(), half + 3);
    for (size_t i = 0; i < half; ++i) {
        ASSERT_EQ(posted[i].eventName, "A_NEWER_UNMAPPED_EVENT");
        ASSERT_EQ(posted[i].objectName, "A crate with a long enough name");
        ASSERT_EQ(posted[i].frame, 1);
        ASSERT_FALSE(posted[i].mapped);
    }
}

TEST_F(AudioMixTest, EntriesKeepTheNamesTheyWerePostedWithWhileUnusedNamesAreLetGo) {
    // An object renamed at every post gives more names than a full record holds, so the layer
    // lets go of some; every kept entry must still read the names it was posted with.
    GameObject* crate = runtime.CreateGameObject("", scene);
    auto nameOf = [](size_t post) { return "A crate renamed for post " + std::to_string(post) + " of many"; };
    // That is 4196 posts. Post 4096 finds the record full and drops entries 0 to 2047; the rest
    // leave 2148 entries, too few for a second drop, so the first one kept is post 2048.
    const size_t posts = AudioLayer::c_maxRecordedEvents + 100;  // one drop of the older half
    for (size_t i = 0; i < posts; ++i) {
        crate->SetName(nameOf(i));
        // HUM_STOP is mapped but starts nothing, so thousands of posts leave no voices behind, and
        // the alternation lets the `mapped` flag be checked entry by entry.
        Audio::PostEvent(i % 2 ? "AN_UNMAPPED_EVENT_WITH_A_LONG_NAME" : "HUM_STOP", crate);
    }
    // An entry that pointed at the object's own name instead of the layer's copy would now read
    // this text.
    crate->SetName("Renamed after the last post");
    const auto& posted = audio.GetPostedEvents();
    const size_t first = posts - posted.size();
    ASSERT_EQ(first, AudioLayer::c_maxRecordedEvents / 2);
    for (size_t k = 0; k < posted.size(); ++k) {
        const size_t i = first + k;
        ASSERT_EQ(posted[k].objectName, nameOf(i)) << "entry " << k;
        ASSERT_EQ(posted[k].eventName, i % 2 ? "AN_UNMAPPED_EVENT_WITH_A_LONG_NAME" : "HUM_STOP") << "entry " << k;
        ASSERT_EQ(posted[k].mapped, i % 2 == 0);
    }
}

TEST_F(AudioMixTest, ACueMovesToAFractionOfItsSound) {
    // Posted without an object, the positional SHOT has no place and is heard on both ears at its
    // full level, which is why the check below can count both channels.
    const AudioCues cues = Audio::PostEvent("SHOT");
    ASSERT_EQ(cues.size(), 1u);
    audio.SetCuePosition(cues[0], 0.5f);  // 0.15 s of the 0.3 s tone left
    Seconds(1.0);
    Finish();
    EXPECT_NEAR(Rms(0.01, 0.14), kToneRms, 0.02f);
    EXPECT_LT(Rms(0.16, 1.0), 0.001f);
}

TEST_F(AudioMixTest, AKeptPostResultStaysTheCueItStartedWhateverIsPostedAfter) {
    // Held the way a caller naturally holds it: bound, not copied.
    const auto& first = Audio::PostEvent("SHOT");
    ASSERT_EQ(first.size(), 1u);
    // Copied out so that `first` can be compared with what it held before the later posts.
    const AudioCueId firstCue = first[0];
    const auto& second = Audio::PostEvent("SHOT");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second[0], firstCue);
    const AudioCues hum = Audio::PostEvent("HUM_START");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], firstCue);
    // Each event's last cue under its own name, whatever was looked up or posted in between.
    EXPECT_EQ(audio.GetLastStartedCues("SHOT", nullptr).at(0), second[0]);
    EXPECT_EQ(audio.GetLastStartedCues("HUM_START", nullptr).at(0), hum.at(0));
    EXPECT_EQ(audio.GetLastStartedCues("SHOT", nullptr).at(0), second[0]);
    EXPECT_TRUE(audio.GetLastStartedCues("SHOT_THAT_WAS_NEVER_POSTED", nullptr).empty());
    EXPECT_TRUE(Audio::PostEvent("HUM_STOP").empty());
    // at() checks its index and throws, even on a result that holds no cue.
    EXPECT_THROW(AudioCues().at(0), std::out_of_range);
}

TEST_F(AudioMixTest, EachEventAndObjectPairKeepsItsOwnLastCue) {
    GameObject* crate = runtime.CreateGameObject("Crate", scene);
    GameObject* door = runtime.CreateGameObject("Door", scene);
    struct Post {
        const char* event;
        GameObject* on;
    };
    // Posted out of any order, one pair twice: each pair must read the cue of its own last post.
    const Post posts[] = {{"HUM_START", door}, {"SHOT", door},         {"SHOT", nullptr},
                          {"SHOT", crate},     {"HUM_START", nullptr}, {"SHOT", door}};
    std::vector<AudioCueId> cues;
    // at(0) throws if a post started nothing, so cues[i] is sure to belong to posts[i].
    for (const Post& post : posts) cues.push_back(Audio::PostEvent(post.event, post.on).at(0));
    // SHOT on the door was posted second and last, so its cue is cues[5] and no longer cues[1]. An
    // expected 0 stands for no cue: HUM_START and the crate were each posted, but never together,
    // and the listener had no post at all.
    const struct {
        const char* event;
        GameObject* on;
        AudioCueId expected;
    } reads[] = {{"HUM_START", door, cues[0]}, {"SHOT", door, cues[5]},         {"SHOT", nullptr, cues[2]},
                 {"SHOT", crate, cues[3]},     {"HUM_START", nullptr, cues[4]}, {"HUM_START", crate, 0},
                 {"SHOT", listener, 0}};
    for (const auto& read : reads) {
        const AudioCues last = audio.GetLastStartedCues(read.event, read.on);
        const std::string where = std::string(read.event) + " on " + (read.on ? read.on->GetName() : "nothing");
        if (read.expected == 0)
            EXPECT_TRUE(last.empty()) << where;
        else
            EXPECT_EQ(last.at(0), read.expected) << where;
    }
}

}  // namespace
}  // namespace engine
