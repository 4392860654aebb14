/*
 * Turns posted event names into mixer voices and mixes them in step with the runtime's rendered
 * frames. PostEvent finds the name's record, notes the post, then starts a voice or fades out
 * those the event stops. On each render, Advance refreshes gains and pitches from parameters,
 * listener and bus volumes, then mixes as many sample frames as the clock has moved on. Voices,
 * remembered cues and sound lists refer to records by index, so they are reset together when the
 * table is replaced. The Audio functions at the end forward to the current layer and do nothing
 * without one.
 */
#include "engine/audio/AudioLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/audio/AudioEventTable.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/WavFile.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// A new layer takes this over and keeps the one before in m_previous, to hand it back when it
// goes.
AudioLayer* s_current = nullptr;
AudioLayer::ListenerFinder s_defaultListener = nullptr;

// The group itself or one below it ("path/…"), compared in place: stops and the music's checks
// ask during play, and a built "path/" would allocate for every longer path.
bool IsInGroup(std::string_view group, std::string_view path) {
    // The character after the prefix decides: "MainMixer/MusicMixer" lies below "MainMixer", but
    // not below "MainMixer/Music", where the next character is "M" and not a slash.
    if (group.size() < path.size() || group.compare(0, path.size(), path) != 0) return false;
    return group.size() == path.size() || group[path.size()] == '/';
}

// Must stay the position of "Master" in AudioEventTable::c_buses; an unknown bus name also falls
// back to it.
constexpr int c_masterBus = 0;
constexpr float c_orphanLoopFade = 0.1f;  // a loop whose object is gone fades out this fast

// The transform an object is heard at: its own, or its component's object's; none for others.
const Transform* TransformOf(const Object* object) {
    if (const auto* go = dynamic_cast<const GameObject*>(object)) return &go->GetTransform();
    if (const auto* component = dynamic_cast<const Component*>(object)) return &component->GetTransform();
    return nullptr;
}

// On false, position and right are left as the caller set them.
bool PositionOf(const Object* object, Vector3& position, Vector3* right = nullptr) {
    const Transform* transform = TransformOf(object);
    if (!transform) return false;
    position = transform->GetPosition();
    if (right) *right = transform->GetRight();
    return true;
}

// The buses' names as the volume and mute tables are keyed, made once rather than every frame.
const std::array<std::string, AudioEventTable::c_buses.size()>& BusNames() {
    static const std::array<std::string, AudioEventTable::c_buses.size()> names = [] {
        std::array<std::string, AudioEventTable::c_buses.size()> made;
        for (size_t b = 0; b < made.size(); ++b) made[b] = AudioEventTable::c_buses[b];
        return made;
    }();
    return names;
}

// A file's samples as floats in -1..1. Stereo files are heard as their middle; our voices are
// mono and placed by the mixer. The scales are powers of two, so each value is exactly the sum
// over the channels divided by 32768 per channel, whichever path converts it.
void DecodeSamples(const WavSampleView& wav, std::vector<float>& out) {
    out.resize(wav.frameCount);
    const uint8_t* in = wav.data;
    float* samples = out.data();
    size_t f = 0;
    if (wav.channels == 2) {
        // The sum of two 16-bit samples is divided by 2 * 32768 = 65536, so it cannot leave the
        // range: 16384 on the left and 0 on the right give 0.25.
        for (; f < wav.frameCount; ++f)
            samples[f] =
                (static_cast<float>(wav.Sample(f, 0)) + static_cast<float>(wav.Sample(f, 1))) * (1.0f / 65536.0f);
        return;
    }
#if defined(__SSE2__)
    // Every sound is decoded at load: eight at a time where the processor can (the compiler
    // does not widen this loop by itself). The file's bytes are little-endian, as x86 is.
    const __m128 scale = _mm_set1_ps(1.0f / 32768.0f);
    // Whole groups of eight only, so no read passes the last frame. With 20 frames this loop
    // converts 16 and the plain loop below the last 4.
    for (; f + 8 <= wav.frameCount; f += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 2 * f));
        // Each 16-bit sample into the top of a 32-bit lane, then shifted down with its sign.
        const __m128i low = _mm_srai_epi32(_mm_unpacklo_epi16(eight, eight), 16);
        const __m128i high = _mm_srai_epi32(_mm_unpackhi_epi16(eight, eight), 16);
        _mm_storeu_ps(samples + f, _mm_mul_ps(_mm_cvtepi32_ps(low), scale));
        _mm_storeu_ps(samples + f + 4, _mm_mul_ps(_mm_cvtepi32_ps(high), scale));
    }
#endif
    // Finishes what the wide loop left over, or converts everything where that loop is not built.
    for (; f < wav.frameCount; ++f) samples[f] = static_cast<float>(wav.Sample(f, 0)) * (1.0f / 32768.0f);
}

// Orders the last-cue table by event record, then object id.
template <typename Entry>
bool CueBefore(const Entry& entry, const std::pair<size_t, int32_t>& key) {
    // Must order entries exactly as RememberCue inserts them, because both it and
    // GetLastStartedCues search the table by halves.
    return entry.record != key.first ? entry.record < key.first : entry.objectId < key.second;
}
}  // namespace

struct AudioLayer::Voice {
    AudioVoiceId mixerId = 0;
    // Index into m_records, good until SetEventTable, which drops the voices before it replaces
    // the records.
    size_t record = 0;
    Handle<Object> object;
    // Where the object is heard, found when the voice starts: an object keeps its transform for
    // life, so while the object lives this is it.
    Handle<Transform> transform;
    // Zero when posted without an object. It outlasts the object, so a nonzero id with an empty
    // handle marks a voice whose object is gone.
    int32_t objectId = 0;
    float fade = 1.0f, side = 0.0f;  // where it was last heard from: its object may go first
};

// Lives in the runtime's services: the runtime going first cuts the layer loose.
struct AudioLayer::RuntimeLink {
    AudioLayer* layer = nullptr;
    Runtime* runtime = nullptr;
    SubscriptionId subscription = 0;
    // With m_link cleared, a later Detach returns at once and does not reach for a runtime that is
    // gone.
    ~RuntimeLink() {
        if (layer) layer->m_link = nullptr;
    }
};

// The mixer gets one bus per name in c_buses. The silent output stands in until SetOutput, so
// m_output can be used without a null check.
AudioLayer::AudioLayer()
    : m_previous(s_current),
      m_mixer(std::make_unique<AudioMixer>(static_cast<int>(AudioEventTable::c_buses.size()))),
      m_output(AudioOutput::CreateSilent()) {
    s_current = this;
}

// The render subscription holds a pointer to this layer, so it must end before the layer does.
AudioLayer::~AudioLayer() {
    Detach();
    if (s_current == this) s_current = m_previous;
}

AudioLayer* AudioLayer::Current() { return s_current; }

void AudioLayer::SetDefaultListenerFinder(ListenerFinder finder) { s_defaultListener = finder; }

// Attaching again to the same runtime does nothing; attaching to another leaves the first one.
void AudioLayer::Attach(Runtime& runtime) {
    if (m_link && m_link->runtime == &runtime) return;
    Detach();
    RuntimeLink& link = RuntimeServices::Of(runtime).Get<RuntimeLink>();
    // The other layer must let go before the fields are overwritten: its Detach unsubscribes with
    // the id stored in this same link.
    if (link.layer) link.layer->Detach();  // one layer mixes a runtime's frames
    link.layer = this;
    link.runtime = &runtime;
    link.subscription = runtime.OnRender.Subscribe([this, r = &runtime] { Advance(r->GetTime().unscaledDeltaTime); });
    m_link = &link;
}

// The link belongs to the runtime's services, so it is unhooked here and not destroyed.
// Unsubscribing comes first, while the link can still be reached through m_link.
void AudioLayer::Detach() {
    if (!m_link) return;
    m_link->runtime->OnRender.Unsubscribe(m_link->subscription);
    m_link->layer = nullptr;
    m_link = nullptr;
}

// Posts and parameter changes come through here, so a layer made before its runtime or content
// picks them up at the first call that finds them.
void AudioLayer::EnsureAttachedAndLoaded() {
    if (!m_link)
        if (Runtime* runtime = Runtime::TryCurrent()) Attach(*runtime);
    if (!m_tableTried) LoadTableFromContent();
}

void AudioLayer::LoadTableFromContent() {
    ContentLibrary* content = Runtime::TryCurrent() ? ContentLibrary::Current() : nullptr;
    if (!content) return;  // asked again once there is content
    // Set before the file is looked for, so a missing or unreadable table does not cost a disk
    // access at every post. SetEventTable can still supply one later.
    m_tableTried = true;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(content->GetRoot() / AudioEventTable::c_contentPath, ec)) return;
    if (const auto* table = content->Load<AudioEventTable>(AudioEventTable::c_contentPath)) {
        SetEventTable(*table, content->GetRoot());
        Log::Info("Sound: " + std::to_string(m_records.size()) + " audio events in " + AudioEventTable::c_contentPath +
                  ".");
    }
}

// The old voices are cut without a fade and forgotten first, since their record indices would
// point into the new table. The records and the sound root must be in place before LoadSounds,
// which reads both.
void AudioLayer::SetEventTable(const AudioEventTable& table, const std::filesystem::path& contentRoot) {
    for (const Voice& v : m_voices) m_mixer->Stop(v.mixerId, 0.0f);
    m_voices.clear();
    m_records = table.GetEvents();
    m_recordIndex.clear();
    // emplace keeps the first entry, so of two records with the same name the later one is never
    // found by name.
    for (size_t i = 0; i < m_records.size(); ++i) m_recordIndex.emplace(m_records[i].m_name, i);
    // The table's names go into the post record now, so an event's first post in play adds none.
    for (const AudioEventRecord& record : m_records) RecordedName(record.m_name);
    m_nextSound.assign(m_records.size(), 0);
    m_lastCues.clear();  // they name the old table's records
    m_soundRoot = contentRoot;
    LoadSounds();
    m_tableLoaded = true;
    m_tableTried = true;
}

// Null selects the silent output. Frames mixed so far are not written again; m_outputStart notes
// where in mix time the new output begins.
void AudioLayer::SetOutput(std::unique_ptr<AudioOutput> output) {
    m_output = output ? std::move(output) : AudioOutput::CreateSilent();
    m_outputStart = m_mixedFrames;
}

double AudioLayer::GetOutputStartTime() const { return static_cast<double>(m_outputStart) / AudioMixer::c_sampleRate; }

std::string AudioLayer::DescribeOutput() const { return m_output->Describe(); }

// The pointer leads into m_records. PostEvent and StartVoice subtract the start of that array to
// get the record's index, so a copy of a record must not be passed on in its place.
const AudioEventRecord* AudioLayer::FindRecord(const std::string& eventName) {
    auto it = m_recordIndex.find(eventName);
    return it == m_recordIndex.end() ? nullptr : &m_records[it->second];
}

void AudioLayer::LoadSounds() {
    m_sounds.clear();
    // Every record gets a list, Stop records an empty one, so that the indices match those of
    // m_records.
    m_soundsOf.assign(m_records.size(), {});
    std::vector<uint8_t> bytes;  // one file's bytes at a time, kept between files
    for (size_t r = 0; r < m_records.size(); ++r) {
        const AudioEventRecord& record = m_records[r];
        if (record.m_kind == AudioEventKind::Stop) continue;  // never plays its sounds
        for (const std::string& path : record.m_sounds) {
            // A file named by several events is decoded once and shared. The lists keep pointers
            // to the map's values, so m_sounds must not move its entries as it grows.
            auto [it, added] = m_sounds.try_emplace(path);
            m_soundsOf[r].push_back(&it->second);
            if (!added) continue;
            WavSampleView wav;
            std::string error;
            if (!WavFile::ReadInPlace(m_soundRoot / path, bytes, wav, &error)) {
                // Kept and not logged here: StartVoice reports it the first time the sound is
                // wanted.
                it->second.error = "The sound " + path + " cannot be played: " + error;
                continue;
            }
            auto sound = std::make_shared<AudioSound>();
            sound->sampleRate = wav.sampleRate;
            // Has to happen before the next file reuses the byte buffer.
            DecodeSamples(wav, sound->samples);
            it->second.sound = std::move(sound);
        }
    }
}

// The object's own value wins over the global one. isSet tells a parameter set to 0 from one that
// was not set, where 0 is returned as well.
float AudioLayer::ParameterOf(const std::string& name, int32_t objectId, bool& isSet) const {
    if (objectId != 0) {
        auto it = m_voiceParameters.find(std::pair<int32_t, std::string_view>{objectId, name});
        if (it != m_voiceParameters.end()) {
            isSet = true;
            return it->second;
        }
    }
    auto it = m_globalParameters.find(name);
    isSet = it != m_globalParameters.end();
    return isSet ? it->second : 0.0f;
}

// Any index below the count gives the same cue, since a post starts at most one voice.
AudioCueId AudioCues::at(size_t index) const {
    if (index >= m_count) throw std::out_of_range("AudioCues::at");
    return m_cue;
}

// Stores each distinct name once and returns a view of the stored text, so record entries hold no
// strings of their own. The view is good until DropOlderRecordHalf lets the name go.
std::string_view AudioLayer::RecordedName(std::string_view name) {
    if (name.empty()) return {};
    auto it = m_recordedNames.find(name);
    if (it == m_recordedNames.end()) it = m_recordedNames.emplace(name).first;
    return *it;
}

void AudioLayer::DropOlderRecordHalf() {
    // Dropping half at once means the remaining entries are moved down once in many posts, not at
    // each one.
    m_posted.erase(m_posted.begin(), m_posted.begin() + c_maxRecordedEvents / 2);
    // Names are few (events and objects of the content), but objects can be named without
    // bound: past a full record's worth, the names no kept entry points at are let go.
    if (m_recordedNames.size() <= c_maxRecordedEvents) return;
    // Compares addresses, not text: the entries' views point at the very strings held in
    // m_recordedNames. Names put there by SetEventTable can go too, and are added again when next
    // posted.
    std::set<const char*> kept;
    for (const PostedAudioEvent& e : m_posted) {
        kept.insert(e.eventName.data());
        kept.insert(e.objectName.data());
    }
    for (auto it = m_recordedNames.begin(); it != m_recordedNames.end();)
        it = kept.count(it->data()) != 0 ? std::next(it) : m_recordedNames.erase(it);
}

void AudioLayer::RecordPost(const std::string& eventName, const Object* on, bool mapped) {
    // The record is for reading back recent posts; a long session must not grow it for ever.
    // Its whole size is taken at the first post, so it never regrows during play.
    if (m_posted.capacity() < c_maxRecordedEvents) m_posted.reserve(c_maxRecordedEvents);
    // Must come before this post's names are stored; no entry would point at them yet, and they
    // could be erased.
    if (m_posted.size() >= c_maxRecordedEvents) DropOlderRecordHalf();
    PostedAudioEvent& posted = m_posted.emplace_back();
    posted.eventName = RecordedName(eventName);
    posted.objectId = on ? on->GetInstanceID() : 0;
    if (on) posted.objectName = RecordedName(on->GetName());
    Runtime* runtime = Runtime::TryCurrent();
    posted.frame = runtime ? runtime->GetTime().frameCount : 0;
    posted.time = GetMixTime();
    posted.mapped = mapped;
}

// The post is recorded whether or not anything is heard, with mapped telling if the table knew the
// name. Stop events and unmapped names return no cues.
AudioCues AudioLayer::PostEvent(const std::string& eventName, const Object* on) {
    EnsureAttachedAndLoaded();
    const AudioEventRecord* record = m_tableLoaded ? FindRecord(eventName) : nullptr;
    RecordPost(eventName, on, record != nullptr);

    if (!m_tableLoaded || eventName.empty()) return {};
    if (!record) {
        // Warned about once per name, however often it is posted.
        if (m_reportedUnmapped.insert(eventName).second)
            Log::Warning("The audio event \"" + eventName + "\" has no sound mapped; it is not heard.");
        return {};
    }
    if (record->m_kind == AudioEventKind::Stop) {
        StopVoices(*record, on);
        return {};
    }
    // A zero cue, when nothing could start, is remembered too and replaces an older cue of the
    // same event and object.
    const AudioCueId cue = StartVoice(*record, on);
    RememberCue(static_cast<size_t>(record - m_records.data()), on, cue);
    return AudioCues(cue);
}

void AudioLayer::RememberCue(size_t record, const Object* on, AudioCueId cue) {
    // Only the latest posts matter; objects come and go, so the table is bounded.
    if (m_lastCues.capacity() < c_maxRecordedEvents) m_lastCues.reserve(c_maxRecordedEvents);
    // A full table is emptied before the search below, as clearing it afterwards would invalidate
    // the iterator. Older cues are then not found until their events are posted again.
    if (m_lastCues.size() >= c_maxRecordedEvents) m_lastCues.clear();
    const std::pair<size_t, int32_t> key{record, on ? on->GetInstanceID() : 0};
    auto it = std::lower_bound(m_lastCues.begin(), m_lastCues.end(), key, CueBefore<LastCue>);
    if (it != m_lastCues.end() && it->record == record && it->objectId == key.second)
        it->cue = cue;
    else
        m_lastCues.insert(it, LastCue{record, key.second, cue});
}

AudioCueId AudioLayer::StartVoice(const AudioEventRecord& record, const Object* on) {
    const size_t index = static_cast<size_t>(&record - m_records.data());
    const std::vector<LoadedSound*>& sounds = m_soundsOf[index];
    if (sounds.empty()) return 0;
    size_t& next = m_nextSound[index];
    // Sounds take turns per record, whatever the object: three sounds play as 0, 1, 2, 0. The turn
    // moves on even when this file is broken, so the next post tries the next one.
    LoadedSound& loaded = *sounds[next % sounds.size()];
    next = (next + 1) % sounds.size();
    if (!loaded.sound) {
        if (!loaded.reported) Log::Error(loaded.error);  // a broken file is reported once
        loaded.reported = true;
        return 0;
    }
    AudioVoiceStart start;
    start.sound = loaded.sound;
    // An unknown bus gives -1, which max turns into 0, the Master bus.
    start.bus = std::max(AudioEventTable::BusIndex(record.m_bus), 0);
    start.loop = record.m_kind == AudioEventKind::Loop;
    start.gainLeft = start.gainRight = 0.0f;  // set by the update below, before anything renders
    Voice voice;
    voice.mixerId = m_mixer->Start(start);
    if (voice.mixerId == 0) return 0;
    voice.record = index;
    voice.object = const_cast<Object*>(on);
    voice.transform = const_cast<Transform*>(on ? TransformOf(on) : nullptr);
    voice.objectId = on ? on->GetInstanceID() : 0;
    m_voices.push_back(voice);
    // The voice must already be in m_voices to get its real gains here. The id is returned from
    // the local copy, because the update may remove finished voices and shift the list.
    UpdateVoices();
    return voice.mixerId;
}

// A named event ends where the objects match or either side has none: a stop posted on object 7
// ends voices on 7 and those without an object, but not on 9. Groups stop on every object. Stopped
// voices stay in m_voices until the mixer no longer plays them.
void AudioLayer::StopVoices(const AudioEventRecord& record, const Object* on) {
    const int32_t onId = on ? on->GetInstanceID() : 0;
    for (const Voice& v : m_voices) {
        const AudioEventRecord& playing = m_records[v.record];
        bool stop = false;
        if (std::find(record.m_stops.begin(), record.m_stops.end(), playing.m_name) != record.m_stops.end())
            stop = onId == 0 || v.objectId == 0 || v.objectId == onId;
        for (const std::string& group : record.m_stopsGroups)
            if (IsInGroup(playing.m_group, group)) stop = true;
        if (stop) m_mixer->Stop(v.mixerId, record.m_fadeOut);
    }
}

void AudioLayer::UpdateVoices() {
    auto busGain = [this](size_t bus) {
        const std::string& name = BusNames()[bus];
        return IsBusMuted(name) ? 0.0f : std::max(GetBusVolume(name), 0.0f);
    };
    // Master is folded into the other buses once: with Master at 0.5 and SFX at 0.8, SFX gets 0.4,
    // while Master itself keeps 0.5 and is not squared.
    const float master = busGain(c_masterBus);
    for (size_t b = 0; b < AudioEventTable::c_buses.size(); ++b)
        m_mixer->SetBusGain(static_cast<int>(b), b == c_masterBus ? master : master * busGain(b));

    Vector3 listener, listenerRight{1, 0, 0};
    const Object* listenerObject = m_listener.Get();
    // The default finder is asked only while the handle has no slot. If a listener was set and its
    // object is gone, there is simply no listener.
    if (!listenerObject && !m_listener.GetSlotIndex() && s_defaultListener && Runtime::TryCurrent())
        listenerObject = s_defaultListener();
    const bool haveListener = listenerObject && PositionOf(listenerObject, listener, &listenerRight);

    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(),
                                  [this](const Voice& v) { return !m_mixer->IsPlaying(v.mixerId); }),
                   m_voices.end());
    for (Voice& v : m_voices) {
        const AudioEventRecord& record = m_records[v.record];
        const Object* object = v.object.Get();
        // Only loops need ending here; a one-shot plays out by itself at the place last heard.
        if (v.objectId != 0 && !object && record.m_kind == AudioEventKind::Loop)
            m_mixer->Stop(v.mixerId, c_orphanLoopFade);
        float level = record.m_volume;
        float pitch = record.m_pitch;
        for (const AudioParameterMapping& p : record.m_parameters) {
            bool isSet = false;
            const float value = ParameterOf(p.m_name, v.objectId, isSet);
            // Factors multiply: a volume of 0.8 with two level mappings at 0.5 each comes to 0.2.
            if (!isSet) continue;
            (p.m_target == AudioParameterTarget::Level ? level : pitch) *= p.Evaluate(value);
        }
        // Without a living object or a listener, the last fade and side stay in force; a voice
        // that was never placed keeps full level in the middle.
        const Transform* transform = object ? v.transform.Get() : nullptr;
        if (record.m_positional && haveListener && transform) {
            const Vector3 offset = transform->GetPosition() - listener;
            const float distance = offset.Magnitude();
            // With distances of 45 and 120, a voice 60 away gets 1 - 15 / 75 = 0.8. The maximum is
            // tested first, so the division is reached only between the two, where their
            // difference is above zero.
            v.fade = 1.0f;
            if (distance >= record.m_maxDistance)
                v.fade = 0.0f;
            else if (distance > record.m_minDistance)
                v.fade = 1.0f - (distance - record.m_minDistance) / (record.m_maxDistance - record.m_minDistance);
            // Sideways share of the direction: -1 fully left, 1 fully right.
            v.side = distance > 1e-4f ? std::clamp(Vector3::Dot(offset, listenerRight) / distance, -1.0f, 1.0f) : 0.0f;
        }
        // The near side keeps its full level and the far side drops: side 0.5 gives 0.5 on the
        // left and 1 on the right.
        const float left = level * v.fade * std::min(1.0f, 1.0f - v.side);
        const float right = level * v.fade * std::min(1.0f, 1.0f + v.side);
        m_mixer->SetGains(v.mixerId, left, right);
        m_mixer->SetPitch(v.mixerId, pitch);
    }
}

void AudioLayer::Advance(double seconds) {
    // Also turns away NaN, which would spoil the clock for good.
    if (!(seconds > 0.0)) return;
    UpdateVoices();
    m_mixClock += seconds;
    // Taken from the total time and not from this step, so rounding does not add up over many
    // frames.
    const int64_t target = static_cast<int64_t>(std::llround(m_mixClock * AudioMixer::c_sampleRate));
    const bool wants = m_output->WantsSamples();
    constexpr int64_t c_block = 4096;
    // Long steps are cut into blocks to bound the buffer: 10000 frames become 4096, 4096 and 1808.
    while (m_mixedFrames < target) {
        const int64_t frames = std::min(target - m_mixedFrames, c_block);
        if (wants) {
            m_block.resize(static_cast<size_t>(frames) * AudioMixer::c_channels);
            m_mixer->Render(m_block.data(), static_cast<size_t>(frames));
            m_output->Write(m_block.data(), static_cast<size_t>(frames));
        } else {
            m_mixer->Render(nullptr, static_cast<size_t>(frames));
        }
        // Counted with or without a listening output, so mix time moves on the same way for both.
        m_mixedFrames += frames;
    }
}

double AudioLayer::GetMixTime() const { return static_cast<double>(m_mixedFrames) / AudioMixer::c_sampleRate; }

std::vector<std::string> AudioLayer::GetPostedEventNames() const {
    std::vector<std::string> names;
    names.reserve(m_posted.size());
    for (const PostedAudioEvent& e : m_posted) names.emplace_back(e.eventName);
    return names;
}

void AudioLayer::SetGlobalParameter(const std::string& name, float value) {
    EnsureAttachedAndLoaded();
    m_globalParameters[name] = value;
}

float AudioLayer::GetGlobalParameter(const std::string& name, float fallback) const {
    auto it = m_globalParameters.find(name);
    return it == m_globalParameters.end() ? fallback : it->second;
}

void AudioLayer::SetVoiceParameter(const std::string& name, float value, const Object* on) {
    if (!on) {
        SetGlobalParameter(name, value);
        return;
    }
    EnsureAttachedAndLoaded();
    // Searching with a view builds no string; one is made only when the parameter is new for this
    // object.
    auto it = m_voiceParameters.find(std::pair<int32_t, std::string_view>{on->GetInstanceID(), name});
    if (it != m_voiceParameters.end())
        it->second = value;
    else
        m_voiceParameters.emplace(std::pair<int32_t, std::string>{on->GetInstanceID(), name}, value);
}

// Unlike ParameterOf, this does not fall back to the global value: an object without its own gets
// the caller's fallback.
float AudioLayer::GetVoiceParameter(const std::string& name, const Object* on, float fallback) const {
    if (!on) return GetGlobalParameter(name, fallback);
    auto it = m_voiceParameters.find(std::pair<int32_t, std::string_view>{on->GetInstanceID(), name});
    return it == m_voiceParameters.end() ? fallback : it->second;
}

float AudioLayer::GetBusVolume(const std::string& bus) const {
    auto it = m_busVolumes.find(bus);
    return it == m_busVolumes.end() ? 1.0f : it->second;
}

// The power makes the low end of the slider finer: 0.25 gives 0.125. Options above 1 count as 1;
// zero, negative and NaN give silence.
float AudioLayer::OptionVolumeToFactor(float option) {
    if (!(option > 0.0f)) return 0.0f;
    return std::pow(std::min(option, 1.0f), 1.5f);
}

bool AudioLayer::IsGroupPlaying(const std::string& groupPath) const {
    for (const Voice& v : m_voices) {
        // The mixer is asked as well, because a voice that has ended stays in m_voices until the
        // next update.
        if (IsInGroup(m_records[v.record].m_group, groupPath) && m_mixer->IsPlaying(v.mixerId)) return true;
    }
    return false;
}

// Counts voices as of the last update, including those still fading out.
size_t AudioLayer::GetPlayingVoiceCount() const { return m_voices.size(); }

bool AudioLayer::HasGroup(const std::string& groupPath) const {
    for (const AudioEventRecord& r : m_records)
        if (IsInGroup(r.m_group, groupPath)) return true;
    return false;
}

// Gives the latest cue for exactly this event and object, where no object is a key of its own. The
// cue may have ended; IsCuePlaying tells.
AudioCues AudioLayer::GetLastStartedCues(const std::string& eventName, const Object* on) const {
    auto found = m_recordIndex.find(eventName);
    if (found == m_recordIndex.end()) return {};
    const std::pair<size_t, int32_t> key{found->second, on ? on->GetInstanceID() : 0};
    auto it = std::lower_bound(m_lastCues.begin(), m_lastCues.end(), key, CueBefore<LastCue>);
    if (it == m_lastCues.end() || it->record != key.first || it->objectId != key.second) return {};
    return AudioCues(it->cue);
}

bool AudioLayer::IsCuePlaying(AudioCueId cue) const { return m_mixer->IsPlaying(cue); }

void AudioLayer::SetCuePosition(AudioCueId cue, float fraction) { m_mixer->Seek(cue, fraction); }

namespace Audio {

AudioCues PostEvent(const std::string& eventName, const Object* on) {
    if (AudioLayer* layer = AudioLayer::Current()) return layer->PostEvent(eventName, on);
    return {};
}

void SetGlobalParameter(const std::string& name, float value) {
    if (AudioLayer* layer = AudioLayer::Current()) layer->SetGlobalParameter(name, value);
}

void SetVoiceParameter(const std::string& name, float value, const Object* on) {
    if (AudioLayer* layer = AudioLayer::Current()) layer->SetVoiceParameter(name, value, on);
}

}  // namespace Audio

}  // namespace engine
