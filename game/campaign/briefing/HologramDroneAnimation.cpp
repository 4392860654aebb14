/*
 * Each frame advances a cycle clock, turns it into a weight between 0 and 1, and eases the local
 * position toward that share of the amplitude along -z.
 */
#include "game/campaign/briefing/HologramDroneAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(HologramDroneAnimation);

void HologramDroneAnimation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_index", m_index);
    engine::Field(v, "m_timeOscillateMax", m_timeOscillateMax);
    engine::Field(v, "m_nothingTime", m_nothingTime);
    engine::Field(v, "m_oscillateRate", m_oscillateRate);
    engine::Field(v, "m_amplitude", m_amplitude);
    engine::Field(v, "m_time", m_time);
}

void HologramDroneAnimation::Update() { Step(static_cast<float>(engine::Time::DeltaTime())); }

namespace {
// A zero-length phase counts as already over rather than dividing by zero.
float Phase(float t, float from, float to) {
    // The step falls at `from`: 0 before it, 1 from it on.
    if (to <= from) return t >= from ? 1.0f : 0.0f;
    return std::clamp((t - from) / (to - from), 0.0f, 1.0f);
}
}  // namespace

void HologramDroneAnimation::Step(float deltaTime) {
    const float t = m_t + deltaTime;
    m_t = t;
    // With the defaults, t = 2.5 gives a = 0.5 and b = 0, while t = 6 gives a = 1 and b = 0.5.
    const float a = Phase(t, m_nothingTime, m_timeOscillateMax);
    const float b = Phase(t, m_timeOscillateMax, m_time);
    // The sine is mapped to 0..1, then scaled by a, so the bob starts from nothing and grows.
    const float s = a * (0.5f + 0.5f * std::sin(m_oscillateRate * t + static_cast<float>(m_index)));
    // Blends from the bob to 1, so the bob fades out as b rises.
    const float w = s + b * (1.0f - s);
    // A frame of 0.02 s closes a tenth of the gap; from 0.2 s on the clamp stops it overshooting.
    const float k = std::clamp(5.0f * deltaTime, 0.0f, 1.0f);
    engine::Transform& transform = GetGameObject().GetTransform();
    const engine::Vector3 from = transform.GetLocalPosition();
    const engine::Vector3 to(0.0f, 0.0f, -m_amplitude * w);
    transform.SetLocalPosition(from + (to - from) * k);
    // Only the clock restarts; the position eases back over the following frames.
    if (m_t >= m_time) m_t = 0.0f;
}
