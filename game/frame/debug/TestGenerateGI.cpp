/*
 * Registers the component and computes its block of colour ramps.
 */
#include "game/frame/debug/TestGenerateGI.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(TestGenerateGI);

TestGenerateGI::LightingValues TestGenerateGI::BuildLightingValues() {
    // The braces zero every value, so the loops write just the ramp channel and alpha.
    LightingValues values{};
    for (int face = 0; face < c_faces; ++face) {
        const int channel = face / 2;
        for (int entry = 0; entry < c_entriesPerFace; ++entry) {
            // Face 3, entry 5 starts at 3 * 64 + 5 * 4 = 212.
            float* rgba = &values[static_cast<size_t>(face * c_valuesPerFace + entry * 4)];
            rgba[channel] = 0.25f * static_cast<float>(entry);
            rgba[3] = 1.0f;
        }
    }
    return values;
}
