// Test of generated environment lighting: an environment data block of 1536 values whose first six
// runs of 64 (one per face) hold sixteen colour ramps, red on the first two faces, green on the
// next two, blue on the last two; every other value is 0. The engine has no environment lighting
// to hand the block to yet, so only the values are made.
#pragma once

#include <array>

#include "engine/core/Component.h"

class TestGenerateGI : public engine::Component {
public:
    static constexpr int c_faces = 6;
    static constexpr int c_entriesPerFace = 16;
    static constexpr int c_valuesPerFace = c_entriesPerFace * 4;
    static constexpr int c_valueCount = 1536;
    using LightingValues = std::array<float, c_valueCount>;

    // Face f's entry k is (r, g, b, 1) with the face's channel at 0.25 k and the others 0.
    static LightingValues BuildLightingValues();
};
