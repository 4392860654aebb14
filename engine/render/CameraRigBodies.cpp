/*
 * Works out an orbit position from a followed transform, and a position and rotation shake from a
 * running noise clock. The orbit is computed afresh on each call, so a moved target shows at the
 * next GetCameraPosition. The noise splits its work: Update feeds frame time to Advance, which
 * alone moves m_time, and the two const getters sample at that time, so repeated reads between
 * advances agree.
 */
#include "engine/render/CameraRigBodies.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/PerlinNoise.h"

namespace engine {

VX_REGISTER_COMPONENT(CameraOrbitalBody);
VX_REGISTER_COMPONENT(CameraNoise);

namespace {
constexpr float kNoiseWrapSeconds = 1000.0f;

// Noise about 0 in -1..1 for one axis: two lanes of the 0..1 gradient noise, each axis on its
// own row so the axes do not move together.
float Wobble(float t, float row) { return PerlinNoise(t, row) + PerlinNoise(t + 17.31f, row + 3.0f) - 1.0f; }
}  // namespace

void CameraOrbitalBody::VisitFields(FieldVisitor& v) {
    Field(v, "m_followTarget", m_followTarget);
    Field(v, "m_followOffset", m_followOffset);
    Field(v, "m_horizontalAxisValue", m_horizontalAxisValue);
}

void CameraOrbitalBody::SetHorizontalAxisValue(float degrees) {
    // NaN or infinity keeps the previous angle. fmod then leaves less than one full turn either
    // way, so a single correction is enough: 190 becomes -170, and -725 becomes -5 with no
    // correction.
    if (!std::isfinite(degrees)) return;
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees < -180.0f) degrees += 360.0f;
    m_horizontalAxisValue = degrees;
}

bool CameraOrbitalBody::GetCameraPosition(Vector3& position) const {
    const Transform* target = m_followTarget.Get();
    if (!target) return false;
    // Only the offset turns, so its height is kept: {0, 10, -40} at 90 degrees becomes {-40, 10,
    // 0}.
    position = target->GetPosition() + Quaternion::AngleAxis(m_horizontalAxisValue, Vector3::Up) * m_followOffset;
    return true;
}

void CameraNoise::VisitFields(FieldVisitor& v) {
    Field(v, "m_amplitudeGain", m_amplitudeGain);
    Field(v, "m_frequencyGain", m_frequencyGain);
    Field(v, "m_positionAmplitude", m_positionAmplitude);
    Field(v, "m_rotationAmplitude", m_rotationAmplitude);
    Field(v, "m_frequency", m_frequency);
}

void CameraNoise::Update() { Advance(static_cast<float>(Time::UnscaledDeltaTime())); }

void CameraNoise::Advance(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) return;
    // The gain scales the step, not the total, so changing it alters the pace without a jump in
    // phase.
    m_time = std::fmod(m_time + seconds * m_frequency * m_frequencyGain, kNoiseWrapSeconds);
}

Vector3 CameraNoise::GetPositionOffset() const {
    if (m_amplitudeGain == 0.0f) return Vector3::Zero;
    // Wobble also reads row + 3, so the axes' rows stand 10 apart to stay distinct.
    const Vector3 local{m_positionAmplitude.x * Wobble(m_time, 0.5f), m_positionAmplitude.y * Wobble(m_time, 10.5f),
                        m_positionAmplitude.z * Wobble(m_time, 20.5f)};
    return local * m_amplitudeGain;
}

Quaternion CameraNoise::GetRotationOffset() const {
    if (m_amplitudeGain == 0.0f) return Quaternion::Identity;
    return Quaternion::Euler(m_rotationAmplitude.x * Wobble(m_time, 30.5f) * m_amplitudeGain,
                             m_rotationAmplitude.y * Wobble(m_time, 40.5f) * m_amplitudeGain,
                             m_rotationAmplitude.z * Wobble(m_time, 50.5f) * m_amplitudeGain);
}

}  // namespace engine
