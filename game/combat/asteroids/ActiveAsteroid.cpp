/*
 * Holds one asteroid's placement and builds its matrix for a given time. The spin is worked out
 * from the time itself and not accumulated, so moving the asteroid through SetPosition does not
 * restart it.
 */
#include "game/combat/asteroids/ActiveAsteroid.h"

#include <algorithm>
#include <cmath>

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

ActiveAsteroid::ActiveAsteroid(const int32_t meshIndices[3], int32_t gridIndex, const Vector3& position, float scale,
                               const Quaternion& rotation, float colliderScale, float ambientRotation,
                               const Vector3& ambientRotationAxis)
    : m_position(position),
      m_scale(scale, scale, scale),
      m_meshIndex0(meshIndices[0]),
      m_meshIndex1(meshIndices[1]),
      m_meshIndex2(meshIndices[2]),
      m_colliderScale(colliderScale),
      m_beltGridIndex(gridIndex),
      m_ambientRotation(ambientRotation),
      m_ambientRotationAxis(ambientRotationAxis),
      m_rotation(rotation) {}

Matrix4x4 ActiveAsteroid::GetUpdatedMatrix(float time) const {
    if (m_ambientRotation == 0.0f) return Matrix4x4::TRS(m_position, m_rotation, m_scale);
    float angle = m_ambientRotation * time;
    // Wraps the angle into one turn, negative ones too: 1000 becomes 280 and -30 becomes 330.
    angle -= 360.0f * std::floor(angle / 360.0f);
    angle = std::clamp(angle, 0.0f, 360.0f);
    const Quaternion spin = Quaternion::AngleAxis(angle, m_ambientRotationAxis);
    // The spin is on the right, so it turns about an axis in the asteroid's own frame, which
    // m_rotation then orients.
    return Matrix4x4::TRS(m_position, m_rotation * spin, m_scale);
}

Matrix4x4 ActiveAsteroid::SetPosition(const Vector3& position, const Quaternion& rotation, float time) {
    m_position = position;
    m_rotation = rotation;
    return GetUpdatedMatrix(time);
}
