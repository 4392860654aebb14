/*
 * Samples keyframe tracks and puts a clip's data in the state that sampling relies on. The
 * VisitFields methods hand the fields to a visitor unchecked; OnLoaded must run after they are
 * filled, to sort the events, cut unsound keys and make rotations unit. AddEvent keeps the events
 * sorted by itself, but a track passed to AddChannel stays as given until OnLoaded runs.
 */
#include "engine/model/AnimationClip.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"

namespace engine {

VX_REGISTER_ASSET(AnimationClip);

Vector4 AnimationChannel::Sample(float time) const {
    // Taking the shorter list keeps the indexes valid for a track that OnLoaded has not trimmed.
    const size_t count = std::min(m_times.size(), m_values.size());
    // A track without keys gives a neutral value: scale 1, the identity quaternion, or a
    // translation with xyz 0.
    if (count == 0) return m_path == AnimationPath::Scale ? Vector4{1, 1, 1, 0} : Vector4{0, 0, 0, 1};
    if (count == 1 || time <= m_times[0]) return m_values[0];
    if (time >= m_times[count - 1]) return m_values[count - 1];
    // Finds the first key later than time, so a time exactly on a key starts from that key. With
    // keys at 0, 1 and 3, time 2 gives i = 2 and t = (2 - 1) / 2 = 0.5.
    auto next = std::upper_bound(m_times.begin(), m_times.begin() + static_cast<std::ptrdiff_t>(count), time);
    size_t i = static_cast<size_t>(next - m_times.begin());  // 1 .. count-1
    const Vector4& a = m_values[i - 1];
    if (m_interpolation == AnimationInterpolation::Step) return a;
    const Vector4& b = m_values[i];
    const float span = m_times[i] - m_times[i - 1];
    const float t = span > 0.0f ? (time - m_times[i - 1]) / span : 1.0f;
    if (m_path == AnimationPath::Rotation) {
        Quaternion q = Quaternion::LerpUnclamped({a.x, a.y, a.z, a.w}, {b.x, b.y, b.z, b.w}, t);
        return {q.x, q.y, q.z, q.w};
    }
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

void AnimationChannel::VisitFields(FieldVisitor& v) {
    Field(v, "m_bone", m_bone);
    Field(v, "m_path", m_path);
    Field(v, "m_interpolation", m_interpolation);
    Field(v, "m_times", m_times);
    Field(v, "m_values", m_values);
}

void AnimationEvent::VisitFields(FieldVisitor& v) {
    Field(v, "m_time", m_time);
    Field(v, "m_function", m_function);
    Field(v, "m_stringParameter", m_stringParameter);
    Field(v, "m_floatParameter", m_floatParameter);
    Field(v, "m_intParameter", m_intParameter);
}

void AnimationClip::VisitFields(FieldVisitor& v) {
    Field(v, "m_length", m_length);
    Field(v, "m_loop", m_loop);
    Field(v, "m_events", m_events);
    Field(v, "m_channels", m_channels);
}

void AnimationClip::OnLoaded() {
    SortEvents();
    for (AnimationChannel& channel : m_channels) {
        const std::string where = "Animation clip \"" + GetName() + "\", track of \"" + channel.m_bone + "\": ";
        // Must come before the check on rising times, which cuts both lists to the same index and
        // would lengthen a shorter value list.
        if (channel.m_times.size() != channel.m_values.size()) {
            Log::Error(where + std::to_string(channel.m_times.size()) + " times for " +
                       std::to_string(channel.m_values.size()) + " values; the extra keys are dropped");
            const size_t count = std::min(channel.m_times.size(), channel.m_values.size());
            channel.m_times.resize(count);
            channel.m_values.resize(count);
        }
        // Sampling searches the times, so they must rise; keep the keys up to the first that does not.
        for (size_t i = 1; i < channel.m_times.size(); ++i) {
            // Written as a negation so that a NaN time fails too, as do equal times. Times 0, 2,
            // 1, 3 keep only 0 and 2, although 3 would rise again.
            if (!(channel.m_times[i] > channel.m_times[i - 1])) {
                Log::Error(where + "key " + std::to_string(i) + " does not come after the one before; it and " +
                           "the keys after it are dropped");
                channel.m_times.resize(i);
                channel.m_values.resize(i);
                break;
            }
        }
        if (channel.m_path == AnimationPath::Rotation)
            for (Vector4& q : channel.m_values) {
                // Done last, so only the keys that remain are normalized.
                const Quaternion unit = Quaternion{q.x, q.y, q.z, q.w}.Normalized();
                q = {unit.x, unit.y, unit.z, unit.w};
            }
    }
}

void AnimationClip::AddChannel(AnimationChannel channel) { m_channels.push_back(std::move(channel)); }

void AnimationClip::AddEvent(AnimationEvent event) {
    m_events.push_back(std::move(event));
    SortEvents();
}

// The sort is stable: events with equal times keep their order, and one added later comes after
// those already there.
void AnimationClip::SortEvents() {
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.m_time < b.m_time; });
}

}  // namespace engine
