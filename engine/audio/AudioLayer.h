// The audio layer the game talks to: named events posted on objects (their voices) or without
// one, global and voice parameters, and the mix buses with their volume factors and mutes. What
// each event does comes from the sound design (AudioEventTable, "audio/AudioEvents.json" of the
// current content, read on first need); the layer plays it through its mixer into its output,
// which is silent until one is chosen. Every post is also kept in a record that tests read.
//
// Time: the mix moves on once per frame of the runtime it is attached to (the first one it sees
// running, or the one given to Attach), by that frame's unscaled time; events posted during a
// frame start together at the start of the block that frame renders. Positional voices follow
// their objects and the listener (the main camera unless one is set) each frame. An event the
// sound design does not map is logged once as a warning and otherwise ignored.
//
// One layer is current at a time (the executable's, or a test's own); with none, posting through
// the Audio helpers does nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class AudioEventTable;
class AudioMixer;
class AudioOutput;
class Object;
class Runtime;
struct AudioEventRecord;
struct AudioSound;

// The names point into the layer's own copies, which live as long as the entry is in the record:
// recording a post copies a name only the first time it is seen.
struct PostedAudioEvent {
    std::string_view eventName;
    int32_t objectId = 0;  // 0: posted without an object
    std::string_view objectName;
    int64_t frame = 0;    // frame count of the running runtime, 0 without one
    double time = 0.0;    // seconds of mix time at which it started
    bool mapped = false;  // the sound design knows it
};

// A started sound (a cue): its play position can be moved, and it can be asked whether it plays.
using AudioCueId = uint32_t;

// The cues one post started, held by value so that it stays right whatever is posted after it
// (a post starts at most one cue). Reads like a small container.
class AudioCues {
public:
    AudioCues() = default;
    explicit AudioCues(AudioCueId cue) : m_cue(cue), m_count(cue != 0 ? 1 : 0) {}
    bool empty() const { return m_count == 0; }
    size_t size() const { return m_count; }
    const AudioCueId* begin() const { return &m_cue; }
    const AudioCueId* end() const { return &m_cue + m_count; }
    AudioCueId operator[](size_t index) const { return begin()[index]; }
    // Throws std::out_of_range past the end, as a vector's at() does.
    AudioCueId at(size_t index) const;

private:
    AudioCueId m_cue = 0;
    size_t m_count = 0;
};

class AudioLayer {
public:
    static constexpr size_t c_maxRecordedEvents = 4096;

    AudioLayer();
    ~AudioLayer();
    AudioLayer(const AudioLayer&) = delete;
    AudioLayer& operator=(const AudioLayer&) = delete;

    // The most recently created layer that is still alive, or nullptr.
    static AudioLayer* Current();

    // Answers the cues the event started (none for a stop or an unmapped event), by value: posting
    // allocates nothing once the event has been heard on that object.
    AudioCues PostEvent(const std::string& eventName, const Object* on);
    const std::vector<PostedAudioEvent>& GetPostedEvents() const { return m_posted; }
    std::vector<std::string> GetPostedEventNames() const;
    void ClearPostedEvents() { m_posted.clear(); }

    void SetGlobalParameter(const std::string& name, float value);
    bool HasGlobalParameter(const std::string& name) const { return m_globalParameters.count(name) != 0; }
    // The last value set, or `fallback` when the parameter was never set.
    float GetGlobalParameter(const std::string& name, float fallback = 0.0f) const;
    // A parameter of the voices on one object; it wins over the global one of the same name.
    void SetVoiceParameter(const std::string& name, float value, const Object* on);
    float GetVoiceParameter(const std::string& name, const Object* on, float fallback = 0.0f) const;

    // Mix buses play at full volume (1) until a factor is set.
    void SetBusVolume(const std::string& bus, float factor) { m_busVolumes[bus] = factor; }
    float GetBusVolume(const std::string& bus) const;
    // A volume option (0..1) as the bus factor the ear expects: option^1.5.
    static float OptionVolumeToFactor(float option);
    void SetBusOptionVolume(const std::string& bus, float option) { SetBusVolume(bus, OptionVolumeToFactor(option)); }
    // A muted bus is silent whatever its factor, and plays at that factor again once unmuted.
    void MuteBus(const std::string& bus) { m_mutedBuses.insert(bus); }
    void UnmuteBus(const std::string& bus) { m_mutedBuses.erase(bus); }
    bool IsBusMuted(const std::string& bus) const { return m_mutedBuses.count(bus) != 0; }

    // Whether any voice of the sound group (or of a group below it) plays:
    // IsGroupPlaying("MainMixer/MusicMixer/Soundtrack").
    bool IsGroupPlaying(const std::string& groupPath) const;
    // Whether the sound design has that group (or groups below it).
    bool HasGroup(const std::string& groupPath) const;
    // The cues the event's last post on the object (or without one) started.
    AudioCues GetLastStartedCues(const std::string& eventName, const Object* on) const;
    bool IsCuePlaying(AudioCueId cue) const;
    // Moves a playing cue to a fraction (0..1) of its sound's length.
    void SetCuePosition(AudioCueId cue, float fraction);
    // Voices playing now, for tests and the debug overlay.
    size_t GetPlayingVoiceCount() const;

    // Nothing set: the default listener hears (the main camera, which registers itself).
    void SetListener(const Object* listener) { m_listener = const_cast<Object*>(listener); }
    using ListenerFinder = const Object* (*)();
    static void SetDefaultListenerFinder(ListenerFinder finder);

    // Where the mix goes from now on (nullptr: silent).
    void SetOutput(std::unique_ptr<AudioOutput> output);
    // The mix time of the output's first sample (a file's time 0).
    double GetOutputStartTime() const;
    std::string DescribeOutput() const;
    // The sound design to play by, with sound paths below `contentRoot`; replaces what the
    // current content would give.
    void SetEventTable(const AudioEventTable& table, const std::filesystem::path& contentRoot);
    bool HasEventTable() const { return m_tableLoaded; }
    // Moves the mix on with the runtime's frames; done by itself for the first runtime it sees.
    void Attach(Runtime& runtime);
    // Renders `seconds` more of the mix now (the attached runtime does this each frame).
    void Advance(double seconds);
    // Seconds of mix rendered so far.
    double GetMixTime() const;

private:
    struct Voice;
    struct RuntimeLink;
    const AudioEventRecord* FindRecord(const std::string& eventName);
    void EnsureAttachedAndLoaded();
    void LoadTableFromContent();
    void LoadSounds();
    void RecordPost(const std::string& eventName, const Object* on, bool mapped);
    void RememberCue(size_t record, const Object* on, AudioCueId cue);
    std::string_view RecordedName(std::string_view name);
    void DropOlderRecordHalf();
    AudioCueId StartVoice(const AudioEventRecord& record, const Object* on);
    void StopVoices(const AudioEventRecord& record, const Object* on);
    void UpdateVoices();
    float ParameterOf(const std::string& name, int32_t objectId, bool& isSet) const;
    void Detach();

    AudioLayer* m_previous;
    std::vector<PostedAudioEvent> m_posted;
    // The names the record's entries point at, each kept once.
    std::set<std::string, std::less<>> m_recordedNames;
    std::map<std::string, float> m_globalParameters;
    // By object id and name, searched by a view of the name: a frame's look-ups copy no name.
    struct VoiceParameterBefore {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return a.first != b.first ? a.first < b.first : std::string_view(a.second) < std::string_view(b.second);
        }
    };
    std::map<std::pair<int32_t, std::string>, float, VoiceParameterBefore> m_voiceParameters;
    std::map<std::string, float> m_busVolumes;
    std::set<std::string> m_mutedBuses;

    bool m_tableLoaded = false;
    bool m_tableTried = false;
    std::filesystem::path m_soundRoot;
    std::vector<AudioEventRecord> m_records;
    std::map<std::string, size_t> m_recordIndex;
    std::vector<size_t> m_nextSound;  // by record: round robin over an event's sounds
    // Every sound the table can play, decoded when the table is set, so that a post reads no
    // file and makes nothing. A file that cannot be played keeps its error line, logged at the
    // first post that wants it.
    struct LoadedSound {
        std::shared_ptr<const AudioSound> sound;
        std::string error;
        bool reported = false;
    };
    std::map<std::string, LoadedSound> m_sounds;        // by content path
    std::vector<std::vector<LoadedSound*>> m_soundsOf;  // by record, in the order of its m_sounds
    std::set<std::string> m_reportedUnmapped;
    // The cue each event's last post on an object (by id, 0: none) started, sorted by event
    // record and object: a flat table taken whole at the first post, so a post on a new object
    // makes no node.
    struct LastCue {
        size_t record = 0;
        int32_t objectId = 0;
        AudioCueId cue = 0;
    };
    std::vector<LastCue> m_lastCues;

    std::unique_ptr<AudioMixer> m_mixer;
    std::unique_ptr<AudioOutput> m_output;
    std::vector<Voice> m_voices;
    std::vector<float> m_block;
    Handle<Object> m_listener;
    double m_mixClock = 0.0;    // seconds asked for
    int64_t m_outputStart = 0;  // frame the output started at
    int64_t m_mixedFrames = 0;  // frames rendered
    RuntimeLink* m_link = nullptr;
};

// The current layer's operations; nothing happens without a current layer.
namespace Audio {
AudioCues PostEvent(const std::string& eventName, const Object* on = nullptr);
void SetGlobalParameter(const std::string& name, float value);
void SetVoiceParameter(const std::string& name, float value, const Object* on);
}  // namespace Audio

}  // namespace engine
