// One asteroid of a belt: a plain record in the belt's flat arrays, read and written by its jobs
// on worker threads, so it holds values only.
#pragma once

#include <cstdint>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

struct ActiveAsteroid {
    ActiveAsteroid() = default;
    ActiveAsteroid(const int32_t meshIndices[3], int32_t gridIndex, const engine::Vector3& position, float scale,
                   const engine::Quaternion& rotation, float colliderScale, float ambientRotation,
                   const engine::Vector3& ambientRotationAxis);

    // The drawing matrix at `time` (seconds since the level loaded): the base rotation, then the
    // spin in the asteroid's own frame.
    engine::Matrix4x4 GetUpdatedMatrix(float time) const;
    engine::Matrix4x4 SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation, float time);

    engine::Vector3 m_position;
    engine::Vector3 m_scale;
    int32_t m_meshIndex0 = 0;
    int32_t m_meshIndex1 = 0;
    int32_t m_meshIndex2 = 0;
    float m_colliderScale = 1.0f;
    int32_t m_beltGridIndex = 0;
    float m_ambientRotation = 0.0f;  // degrees per second; 0 = no spin
    engine::Vector3 m_ambientRotationAxis = engine::Vector3::Up;
    engine::Quaternion m_rotation;
};
