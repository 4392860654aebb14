// The two jobs of an asteroid belt's frame: bring records and drawing matrices up to date from the
// physics objects and spins, then pick each asteroid's mesh by its distance from the camera. Both
// write only their own index of plain arrays the belt keeps.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/jobs/TransformAccess.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "game/combat/asteroids/ActiveAsteroid.h"
#include "game/combat/asteroids/AsteroidBeltGridSquare.h"

struct CopyToAsteroidJob {
    ActiveAsteroid* m_asteroids = nullptr;
    engine::Matrix4x4* m_asteroidPositions = nullptr;
    const AsteroidBeltGridSquare* m_gridSquares = nullptr;
    float m_ambientTime = 0.0f;
    // When set, slot i of the transforms stands for asteroid m_slotAsteroids[i].
    const uint32_t* m_slotAsteroids = nullptr;

    void Execute(size_t slot, engine::TransformAccess& transform) const {
        const size_t index = m_slotAsteroids ? m_slotAsteroids[slot] : slot;
        ActiveAsteroid& a = m_asteroids[index];
        // A fully simulated square whose physics object is missing (no template, or gone) keeps
        // its record rather than jumping to the origin.
        if (m_gridSquares[a.m_beltGridIndex].m_isFullSim != 0 && transform.IsValid()) {
            m_asteroidPositions[index] = a.SetPosition(transform.GetPosition(), transform.GetRotation(), m_ambientTime);
        } else if (a.m_ambientRotation > 0.0f) {
            m_asteroidPositions[index] = a.GetUpdatedMatrix(m_ambientTime);
        }
    }
};

struct GetLodJob {
    static constexpr float c_lod1LevelDistSqr = 750.0f * 750.0f;
    static constexpr float c_lod2LevelDistSqr = 1750.0f * 1750.0f;

    int32_t* m_asteroidTargetLod = nullptr;
    const ActiveAsteroid* m_asteroids = nullptr;
    engine::Vector3 m_cameraPosition;
    engine::Vector3 m_cameraDirection;
    float m_lod1LevelDistSqr = c_lod1LevelDistSqr;
    float m_lod2LevelDistSqr = c_lod2LevelDistSqr;

    void Execute(size_t index) const {
        const ActiveAsteroid& a = m_asteroids[index];
        const engine::Vector3 d = a.m_position - m_cameraPosition;
        if (engine::Vector3::Dot(d, m_cameraDirection) < 0.0f) {
            m_asteroidTargetLod[index] = -1;
            return;
        }
        const float q = d.SqrMagnitude();
        m_asteroidTargetLod[index] = q < m_lod1LevelDistSqr   ? a.m_meshIndex0
                                     : q < m_lod2LevelDistSqr ? a.m_meshIndex1
                                                              : a.m_meshIndex2;
    }
};
