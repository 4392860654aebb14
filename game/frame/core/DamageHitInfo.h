// Where a direct hit landed, for the receiver's decals and effects; it travels beside the hit's
// damage record (DamageInformation).
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

struct DamageHitInfo {
    bool m_hasUVs = false;
    engine::Vector3 m_sourcePosition;
    engine::Vector3 m_surfaceNormal;
    engine::Vector2 m_uv;
};
