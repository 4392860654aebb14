// The sound design as content ("audio/AudioEvents.json", written by tools/audiogen): for each
// audio event name the game posts, what it does (play a sound once, start a loop, stop what other
// events started), on which mix bus and sound group, how loud and how high, how it fades with
// distance from the listener, and which global or voice parameters bend its level or pitch.
//
//   { "type": "AudioEventTable", "fields": { "m_events": [
//       { "m_name": "FIRELOOP_START", "m_kind": "Loop", "m_sounds": ["audio/sfx/FireLoop.wav"],
//         "m_bus": "SFX", "m_positional": true,
//         "m_parameters": [ { "m_name": "FIRE_AMOUNT", "m_target": "Level",
//                             "m_curve": [[0, 0.3], [1, 1]] } ] },
//       { "m_name": "FIRELOOP_STOP", "m_kind": "Stop", "m_stops": ["FIRELOOP_START"], "m_fadeOut": 0.5 } ] } }
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/FieldVisitor.h"
#include "engine/math/Vector2.h"

namespace engine {

// OneShot plays through once; Loop plays until an event that stops it (or its object goes);
// Stop only ends voices.
enum class AudioEventKind { OneShot, Loop, Stop };
template <>
struct EnumNames<AudioEventKind> {
    static constexpr std::array<const char*, 3> names{"OneShot", "Loop", "Stop"};
};

enum class AudioParameterTarget { Level, Pitch };
template <>
struct EnumNames<AudioParameterTarget> {
    static constexpr std::array<const char*, 2> names{"Level", "Pitch"};
};

// A parameter bends a voice: its value (the voice's own when set on the voice's object, else the
// global one) is read through a piecewise-linear curve of (value, factor) points, clamped at the
// ends, and the factor multiplies the voice's level or pitch. Unset parameters leave it alone.
struct AudioParameterMapping {
    std::string m_name;
    AudioParameterTarget m_target = AudioParameterTarget::Level;
    std::vector<Vector2> m_curve;  // ascending x
    void VisitFields(FieldVisitor& v);
    float Evaluate(float value) const;
};

struct AudioEventRecord {
    std::string m_name;
    AudioEventKind m_kind = AudioEventKind::OneShot;
    std::vector<std::string> m_sounds;  // content paths of WAV files; several are played in turn
    std::string m_bus = "SFX";
    std::string m_group;  // sound group path ("MainMixer/MusicMixer/Soundtrack"); empty: none
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    // Positional voices follow their object: full level within the minimum distance of the
    // listener, fading linearly to silence at the maximum, panned by the listener's right.
    bool m_positional = false;
    float m_minDistance = 45.0f;  // the mission camera hangs some 40 m above the deck
    float m_maxDistance = 120.0f;
    std::vector<AudioParameterMapping> m_parameters;
    // Stop: the events whose voices on the same object end (on any object when posted without
    // one), and the sound groups (with everything below them) that fall silent.
    std::vector<std::string> m_stops;
    std::vector<std::string> m_stopsGroups;
    float m_fadeOut = 0.05f;  // seconds
    void VisitFields(FieldVisitor& v);
};

class AudioEventTable final : public Asset {
public:
    static constexpr const char* c_contentPath = "audio/AudioEvents.json";
    // The mix buses: everything plays through Master; CrewSFX (the crew's own sounds) has its own
    // volume option beside SFX.
    static constexpr std::array<const char*, 5> c_buses{"Master", "Music", "SFX", "Speech", "CrewSFX"};

    void VisitFields(FieldVisitor& v) override;
    // Logs an error per record that cannot play as written (the content check reports them).
    void OnLoaded() override;

    const std::vector<AudioEventRecord>& GetEvents() const { return m_events; }
    std::vector<AudioEventRecord>& GetMutableEvents() { return m_events; }
    // One line per problem: bad records, and sound files missing below `contentRoot`.
    std::vector<std::string> Check(const std::string& contentRoot) const;

    static int BusIndex(const std::string& bus);  // -1 when unknown

private:
    std::vector<AudioEventRecord> m_events;
};

}  // namespace engine
