#include "game/combat/damage/DamageableMeshSharedMask.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(DamageableMeshSharedMask);

namespace {
constexpr int c_maxResolution = 4096;
}

void DamageableMeshSharedMask::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_resolution", m_resolution); }

void DamageableMeshSharedMask::Awake() {
    // Authored sizes outside the sane range are brought into it rather than allocating wildly.
    m_resolution = std::clamp(m_resolution, 1, c_maxResolution);
    m_mask.assign(static_cast<size_t>(m_resolution) * static_cast<size_t>(m_resolution), 0.0f);
}

float DamageableMeshSharedMask::GetValue(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_resolution || y >= m_resolution || m_mask.empty()) return 0.0f;
    return m_mask[static_cast<size_t>(y) * static_cast<size_t>(m_resolution) + static_cast<size_t>(x)];
}

void DamageableMeshSharedMask::DamageFromRaycastHit(const engine::Vector2& uv, float size) {
    if (m_mask.empty() || !(size > 0.0f) || !std::isfinite(uv.x) || !std::isfinite(uv.y)) return;
    const float u = uv.x - std::floor(uv.x);
    const float v = uv.y - std::floor(uv.y);
    const float cx = u * static_cast<float>(m_resolution);
    const float cy = v * static_cast<float>(m_resolution);
    const float radius = size * 0.5f;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int x = static_cast<int>(std::floor(cx)) + dx;
            const int y = static_cast<int>(std::floor(cy)) + dy;
            if (x < 0 || y < 0 || x >= m_resolution || y >= m_resolution) continue;
            const float fx = static_cast<float>(x) + 0.5f - cx;
            const float fy = static_cast<float>(y) + 0.5f - cy;
            const float strength = 1.0f - std::sqrt(fx * fx + fy * fy) / std::max(radius, 0.5f);
            if (strength <= 0.0f) continue;
            float& texel = m_mask[static_cast<size_t>(y) * static_cast<size_t>(m_resolution) + static_cast<size_t>(x)];
            texel = std::min(1.0f, texel + strength);
        }
    }
    ++m_version;
}
