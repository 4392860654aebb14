// The damage-splat mask shared by the hull's sections: one value per texel of the hull's texture
// space, 0 clean to 1 fully scorched. A hit stamps a round splat at its texture coordinate; the
// hull's material reads the mask to blend its damaged look in.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

class DamageableMeshSharedMask : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    // A splat of `size` texels across, centred at the texture coordinate (wrapped into 0..1).
    void DamageFromRaycastHit(const engine::Vector2& uv, float size);
    float GetValue(int x, int y) const;
    int GetResolution() const { return m_resolution; }
    // Bumped by every splat, so the material knows to upload the mask again.
    uint32_t GetVersion() const { return m_version; }

    int32_t m_resolution = 256;

private:
    std::vector<float> m_mask;
    uint32_t m_version = 0;
};
