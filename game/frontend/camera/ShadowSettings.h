// A shadow quality for one kind of view, as the camera settings' tables hold it.
#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/render/ShadowQuality.h"

namespace engine {
class FieldVisitor;
}

struct ShadowSettings {
    void VisitFields(engine::FieldVisitor& v);

    bool m_enableShadows = true;
    int32_t m_numCascades = 4;
    // The shadow distance.
    float m_distances = 150.0f;
    float m_shadow2Split = 1.0f / 3.0f;
    engine::Vector3 m_shadow4Split{0.067f, 0.2f, 0.467f};
    engine::ShadowResolution m_shadowResolution = engine::ShadowResolution::VeryHigh;
};
