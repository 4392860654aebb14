// One cubic square of an asteroid belt's world-fixed grid: a plain record, copied whole into the
// belt's job arrays.
#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

struct AsteroidBeltGridSquare {
    float m_gridSize = 0.0f;
    int32_t m_gridRef[3] = {0, 0, 0};
    engine::Vector3 m_centrePos;
    int32_t m_isFullSim = 0;  // its asteroids are carried by pooled physics objects
    int32_t m_sliceStart = 0;
    int32_t m_targetAsteroids = 0;

    // x + n (y + n z) inside the n-cube, else -1.
    static int32_t GetGridSquareIndex(int32_t x, int32_t y, int32_t z, int32_t n) {
        if (x < 0 || y < 0 || z < 0 || x >= n || y >= n || z >= n) return -1;
        return x + n * (y + n * z);
    }
};
