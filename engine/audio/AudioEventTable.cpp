/*
 * Describes the audio event table to the content system and finds records that could not play as
 * written. One per-record check serves two callers: OnLoaded logs what it finds, while Check
 * returns it as text and also looks for the sound files on disk. Neither changes or removes a
 * record, so code using the table still meets the bad ones.
 */
#include "engine/audio/AudioEventTable.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_ASSET(AudioEventTable);

// The quoted names are the keys in the JSON content, so they must match the written files.
void AudioParameterMapping::VisitFields(FieldVisitor& v) {
    Field(v, "m_name", m_name);
    Field(v, "m_target", m_target);
    Field(v, "m_curve", m_curve);
}

// An empty curve gives 1, which leaves the voice unchanged. With points (0, 0.3) and (1, 1), a
// value of 0.5 gives 0.3 + 0.7 * 0.5 = 0.65, -2 gives 0.3 and 5 gives 1.
float AudioParameterMapping::Evaluate(float value) const {
    if (m_curve.empty()) return 1.0f;
    if (value <= m_curve.front().x) return m_curve.front().y;
    for (size_t i = 1; i < m_curve.size(); ++i) {
        const Vector2& a = m_curve[i - 1];
        const Vector2& b = m_curve[i];
        // Two points may share an x to make a step: a value equal to it takes the first y, a
        // larger one goes on to the next segment. The test on b.x keeps the division from a zero
        // or negative width.
        if (value <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (value - a.x) / (b.x - a.x) : b.y;
    }
    return m_curve.back().y;
}

void AudioEventRecord::VisitFields(FieldVisitor& v) {
    Field(v, "m_name", m_name);
    Field(v, "m_kind", m_kind);
    Field(v, "m_sounds", m_sounds);
    Field(v, "m_bus", m_bus);
    Field(v, "m_group", m_group);
    Field(v, "m_volume", m_volume);
    Field(v, "m_pitch", m_pitch);
    Field(v, "m_positional", m_positional);
    Field(v, "m_minDistance", m_minDistance);
    Field(v, "m_maxDistance", m_maxDistance);
    Field(v, "m_parameters", m_parameters);
    Field(v, "m_stops", m_stops);
    Field(v, "m_stopsGroups", m_stopsGroups);
    Field(v, "m_fadeOut", m_fadeOut);
}

void AudioEventTable::VisitFields(FieldVisitor& v) { Field(v, "m_events", m_events); }

// The index doubles as the mixer's bus number, so the order of c_buses matters.
int AudioEventTable::BusIndex(const std::string& bus) {
    for (size_t i = 0; i < c_buses.size(); ++i)
        if (bus == c_buses[i]) return static_cast<int>(i);
    return -1;
}

namespace {

void CheckRecord(const AudioEventRecord& e, std::vector<std::string>& problems) {
    const std::string what = "audio event \"" + e.m_name + "\": ";
    if (e.m_name.empty()) problems.push_back("an audio event has no name");
    if (AudioEventTable::BusIndex(e.m_bus) < 0) problems.push_back(what + "unknown bus \"" + e.m_bus + "\"");
    if (e.m_kind == AudioEventKind::Stop) {
        if (e.m_stops.empty() && e.m_stopsGroups.empty()) problems.push_back(what + "stops nothing");
    } else if (e.m_sounds.empty()) {
        problems.push_back(what + "has no sound");
    }
    // Written as negated comparisons so that NaN, which fails every comparison, is reported too.
    if (!(e.m_volume >= 0.0f) || !(e.m_pitch > 0.0f)) problems.push_back(what + "volume or pitch out of range");
    if (e.m_positional && !(e.m_maxDistance > e.m_minDistance && e.m_minDistance >= 0.0f))
        problems.push_back(what + "the maximum distance must lie beyond the minimum");
    if (!(e.m_fadeOut >= 0.0f)) problems.push_back(what + "negative fade");
    for (const AudioParameterMapping& p : e.m_parameters) {
        bool ascending = !p.m_curve.empty();
        // Equal neighbours pass, since Evaluate reads them as a step.
        for (size_t i = 1; i < p.m_curve.size(); ++i) ascending = ascending && p.m_curve[i].x >= p.m_curve[i - 1].x;
        if (p.m_name.empty() || !ascending)
            problems.push_back(what + "parameter \"" + p.m_name + "\" needs a name and an ascending curve");
    }
}

}  // namespace

void AudioEventTable::OnLoaded() {
    std::vector<std::string> problems;
    std::set<std::string> names;
    for (const AudioEventRecord& e : m_events) {
        CheckRecord(e, problems);
        if (!names.insert(e.m_name).second) problems.push_back("audio event \"" + e.m_name + "\" is listed twice");
    }
    for (const std::string& p : problems) Log::Error(GetContentPath() + ": " + p);
}

std::vector<std::string> AudioEventTable::Check(const std::string& contentRoot) const {
    std::vector<std::string> problems;
    std::set<std::string> seen;
    for (const AudioEventRecord& e : m_events) {
        CheckRecord(e, problems);
        for (const std::string& sound : e.m_sounds) {
            // With an error code the file test does not throw; a path that cannot be examined
            // counts as missing. A file named by several events is reported once, under the first.
            std::error_code ec;
            if (seen.insert(sound).second &&
                !std::filesystem::is_regular_file(std::filesystem::path(contentRoot) / sound, ec))
                problems.push_back("audio event \"" + e.m_name + "\": missing sound file " + sound);
        }
    }
    for (std::string& p : problems) p = std::string(c_contentPath) + ": " + p;
    return problems;
}

}  // namespace engine
