/*
 * Stores keyframes in time order and interpolates between them. Both ways of filling the keys,
 * from content or through SetKeys, sort them before evaluation, and Evaluate relies on that order
 * to find the one segment that holds the requested time.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"

namespace engine {

namespace {
void SortByTime(std::vector<Keyframe>& keys) {
    // Stable, so keys with equal times keep the order they were given in.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}
}  // namespace

void Keyframe::VisitFields(FieldVisitor& v) {
    Field(v, "time", time);
    Field(v, "value", value);
    Field(v, "inTangent", inTangent);
    Field(v, "outTangent", outTangent);
}

void AnimationCurve::VisitFields(FieldVisitor& v) {
    Field(v, "m_keys", m_keys);
    // Content may list keys out of order; evaluation relies on time order.
    SortByTime(m_keys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // From (0, 0) to (2, 4) the slope is 2; equal times would divide by zero, so they get a flat
    // slope.
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    m_keys = std::move(keys);
    SortByTime(m_keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // The last key lies beyond time here, so the search stops inside the list.
    size_t next = 1;
    while (m_keys[next].time < time) ++next;
    const Keyframe& a = m_keys[next - 1];
    const Keyframe& b = m_keys[next];
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    // Multiplying by span turns tangents per unit of time into tangents over t from 0 to 1.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
