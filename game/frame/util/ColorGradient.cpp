/*
 * Evaluates a gradient by sampling its colour keys and its alpha keys separately at the same
 * clamped time, then writing the sampled alpha over the colour's own. Both passes share one linear
 * search, so the keys need no sorting. The field visitors name the keys and their members for
 * content.
 */
#include "game/frame/util/ColorGradient.h"

#include "engine/content/FieldVisitor.h"
#include "engine/math/Mathf.h"

namespace {

// The keys either side of t (the nearest at or before it and at or after it), blended between
// by `blend`; a lone side is answered as it is.
template <class Key, class Value, class Get, class Blend>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get, Blend blend) {
    const Key* below = nullptr;
    const Key* above = nullptr;
    for (const Key& key : keys) {
        // With several keys at one time, the last in list order becomes the lower side and the
        // first the upper. Keys A then B, both at 0.5, therefore make a hard step: the ramp runs
        // towards A before 0.5 and shows B from 0.5 on.
        if (key.m_time <= t && (!below || key.m_time >= below->m_time)) below = &key;
        if (key.m_time >= t && (!above || key.m_time < above->m_time)) above = &key;
    }
    if (!below && !above) return fallback;
    if (!below) return get(*above);
    // A key exactly at t is found as both sides; returning here keeps the division below from
    // having a zero time span.
    if (!above || above->m_time == below->m_time) return get(*below);
    return blend(get(*below), get(*above), (t - below->m_time) / (above->m_time - below->m_time));
}

}  // namespace

void ColorGradient::ColorKey::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_color", m_color);
    engine::Field(v, "m_time", m_time);
}

void ColorGradient::AlphaKey::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_alpha", m_alpha);
    engine::Field(v, "m_time", m_time);
}

void ColorGradient::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_colorKeys", m_colorKeys);
    engine::Field(v, "m_alphaKeys", m_alphaKeys);
}

engine::Color ColorGradient::Evaluate(float t) const {
    t = engine::Mathf::Clamp01(t);
    engine::Color color = Sample(
        m_colorKeys, t, engine::Color::White, [](const ColorKey& k) { return k.m_color; },
        [](const engine::Color& a, const engine::Color& b, float f) { return engine::Color::LerpUnclamped(a, b, f); });
    color.a = Sample(
        m_alphaKeys, t, 1.0f, [](const AlphaKey& k) { return k.m_alpha; },
        [](float a, float b, float f) { return engine::Mathf::LerpUnclamped(a, b, f); });
    return color;
}
