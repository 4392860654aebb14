/*
 * Runs the mess hall music in a runtime against a fake playback service and a local audio layer.
 * The fixture builds the component on an inactive object, so a test can set the outcome before it
 * activates the object and steps the runtime. NextTrack flips the fake group's state to imitate a
 * track that ends. The tests then check the posted events, the recorded seeks and the filter
 * parameter.
 */
#include "game/frontend/audio/MessHallAmbientMusic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/frontend/audio/AudioPlaybackServices.h"

namespace {

using Strings = std::vector<std::string>;

// The mess hall's group plays while the test says so; seeks are recorded.
struct HallPlayback : AudioPlaybackServices {
    bool HasSoundGroups() const override { return true; }
    // The inherited joined query forwards here, so this one override serves both the lookup in
    // SetUp and the question asked on each update.
    std::optional<bool> IsGroupPlaying(const std::vector<std::string>& path) const override {
        // The bool counts as a value even when false, so SetUp finds the group while it is silent;
        // any other path would put the component on its fallback.
        if (path == Strings{"MainMixer", "MusicMixer", "Soundtrack", "BattlestationMessHall"}) return playing;
        return std::nullopt;
    }
    void SeekLastStartedCues(const std::string& eventName, const engine::Object*, float fraction) override {
        seeks.push_back(fraction);
        seekedEvents.push_back(eventName);
    }
    bool playing = false;
    std::vector<float> seeks;
    Strings seekedEvents;
};

class MessHallMusic : public ::testing::Test {
protected:
    MessHallMusic() {
        // Must be in place before the component starts, since SetUp looks the group up just once.
        previous = AudioPlaybackServices::Install(&playback);
        // A fixed seed keeps the random picks the same from run to run.
        engine::SharedRandom::InitState(45);
        scene = runtime.CreateScene("InGameBase");
        voice = runtime.CreateGameObject("Speakers", scene);
        a = runtime.CreateGameObject("Camera", scene);
        b = runtime.CreateGameObject("MessHall", scene);
        engine::GameObject* object = runtime.CreateGameObject("MessHallMusic", scene);
        // Inactive before the component is added, so that it does not start until its fields and
        // the outcome are set.
        object->SetActive(false);
        music = object->AddComponent<MessHallAmbientMusic>();
        music->m_musicEventNameStandard = {"MESSHALL_MUSIC_START"};
        music->m_musicEventNameDowner = {"MESSHALL_MUSIC_SAD", "MUSIC_SAD_1"};
        music->m_musicEventNamePositive = {"MESSHALL_MUSIC_START_POSITIVE"};
        music->m_musicEventNameNeutral = {"MESSHALL_MUSIC_NEUTRAL"};
        music->m_endEvent = "MESSHALL_MUSIC_STOP";
        music->m_audioVoice = voice;
        music->m_filterObjectA = a;
        music->m_filterObjectB = b;
        music->m_filterDistanceMin = 10.0f;
        music->m_filterDistanceMax = 30.0f;
    }
    // The installed service is a member of this fixture, so the earlier one goes back before that
    // member is destroyed.
    ~MessHallMusic() override { AudioPlaybackServices::Install(previous); }

    // Lets one track end and the next begin; answers what was posted for it.
    Strings NextTrack() {
        audio.ClearPostedEvents();
        playback.playing = false;
        // A single step with the group silent starts a single track; a second silent step would
        // start another.
        runtime.Step(0.1);
        playback.playing = true;
        // With the group playing again this step should post nothing, so the returned list also
        // shows that tracks do not overlap.
        runtime.Step(0.1);
        return audio.GetPostedEventNames();
    }

    // Declared before the runtime and therefore destroyed after it, so the audio layer is still
    // there while the scene's objects go.
    engine::AudioLayer audio;
    engine::Runtime runtime;
    HallPlayback playback;
    AudioPlaybackServices* previous = nullptr;
    engine::Scene* scene = nullptr;
    engine::GameObject* voice = nullptr;
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
    MessHallAmbientMusic* music = nullptr;
};

TEST_F(MessHallMusic, TheOutcomesTracksComeFirstPartWayInThenTheStandardOnes) {
    music->SetNegativeOutcome();
    music->GetGameObject().SetActive(true);
    const Strings downer = music->m_musicEventNameDowner;
    for (int track = 0; track < 2; ++track) {
        const Strings posted = NextTrack();
        ASSERT_EQ(posted.size(), 1u);
        // Either event of the list passes, so the check does not hang on the seed.
        EXPECT_NE(std::find(downer.begin(), downer.end(), posted[0]), downer.end()) << posted[0];
        EXPECT_EQ(audio.GetPostedEvents().back().objectId, voice->GetInstanceID()) << "played on the voice";
    }
    ASSERT_EQ(playback.seeks.size(), 2u);
    for (float f : playback.seeks) {
        EXPECT_GE(f, 0.2f);
        EXPECT_LE(f, 0.5f);
    }
    // The third start is the coin toss, so an event from either list is accepted.
    const Strings third = NextTrack();
    ASSERT_EQ(third.size(), 1u);
    EXPECT_TRUE(third[0] == "MESSHALL_MUSIC_START" || std::find(downer.begin(), downer.end(), third[0]) != downer.end())
        << third[0];
    // Counts 3 to 5 are past the toss, which leaves the single standard event.
    for (int track = 3; track < 6; ++track) EXPECT_EQ(NextTrack(), Strings{"MESSHALL_MUSIC_START"});
    EXPECT_EQ(playback.seeks.size(), 2u) << "only the first two start part-way in";
    EXPECT_EQ(music->GetCount(), 6);

    // Cleared so that the list holds only what disabling the object posts.
    audio.ClearPostedEvents();
    music->GetGameObject().SetActive(false);
    ASSERT_EQ(audio.GetPostedEventNames(), Strings{"MESSHALL_MUSIC_STOP"});
    EXPECT_EQ(audio.GetPostedEvents().back().objectId, voice->GetInstanceID());
}

TEST_F(MessHallMusic, ThePositiveOutcomeWinsAndNoOutcomePlaysTheStandardList) {
    // Both flags stay set; the positive one wins because the component tests it first.
    music->SetNeutralOutcome();
    music->SetPositiveOutcome();
    music->GetGameObject().SetActive(true);
    EXPECT_EQ(NextTrack(), Strings{"MESSHALL_MUSIC_START_POSITIVE"});

    Strings cues;
    engine::GameObject* other = runtime.CreateGameObject("OtherHall", scene);
    // Stays inactive throughout: DoSelectedTone is called directly and needs no Start.
    other->SetActive(false);
    auto* fresh = other->AddComponent<MessHallAmbientMusic>();
    fresh->m_musicEventNameStandard = {"MESSHALL_MUSIC_START"};
    fresh->DoSelectedTone(cues);
    EXPECT_EQ(cues, Strings{"MESSHALL_MUSIC_START"});
    fresh->m_musicEventNameStandard.clear();
    fresh->DoSelectedTone(cues);  // an empty list plays nothing
    // The one cue is left from the call before; the empty list added none.
    EXPECT_EQ(cues.size(), 1u);
}

TEST_F(MessHallMusic, TheFilterFollowsTheDistanceBetweenItsObjects) {
    // The group plays throughout, so no track starts and only the filter is at work.
    playback.playing = true;
    music->GetGameObject().SetActive(true);
    struct Case {
        float distance, min, max, filter;
    };
    // Halfway between the limits, nearer than the minimum, beyond the maximum, and equal limits,
    // where the division is skipped and the result is 1.
    for (const Case& c :
         {Case{20, 10, 30, 0.5f}, Case{5, 10, 30, 1.0f}, Case{40, 10, 30, 0.0f}, Case{40, 10, 10, 1.0f}}) {
        music->m_filterDistanceMin = c.min;
        music->m_filterDistanceMax = c.max;
        // The other object is not moved, so the z coordinate alone sets the distance.
        b->GetTransform().SetPosition({0, 0, c.distance});
        runtime.Step(0.1);
        EXPECT_FLOAT_EQ(audio.GetGlobalParameter("BATTLESTATION_FILTER", -1.0f), c.filter) << c.distance;
    }
}

}  // namespace
