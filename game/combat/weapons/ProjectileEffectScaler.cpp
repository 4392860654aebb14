/*
 * Turns one power value, held to 0..1, into a node size and a material choice; the two are
 * independent, and m_doScale switches only the sizing.
 */
#include "game/combat/weapons/ProjectileEffectScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

VX_REGISTER_COMPONENT(ProjectileEffectScaler);

void ProjectileEffectScaler::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_scaleNode", m_scaleNode);
    engine::Field(v, "m_minScale", m_minScale);
    engine::Field(v, "m_maxScale", m_maxScale);
    engine::Field(v, "m_scaleOnAxes", m_scaleOnAxes);
    engine::Field(v, "m_doScale", m_doScale);
    engine::Field(v, "m_brightnessMaterials", m_brightnessMaterials);
    engine::Field(v, "m_materialsToUpdate", m_materialsToUpdate);
}

void ProjectileEffectScaler::SetEffectScale(float inScale) {
    const float s = std::clamp(inScale, 0.0f, 1.0f);
    if (m_doScale) {
        // With the default 0.75 and 1.25, a power of 0.5 gives 1.0 and full power gives 1.25.
        const float scale = m_minScale + s * (m_maxScale - m_minScale);
        if (scale != m_lastScale) {
            if (engine::Transform* node = m_scaleNode.Get()) {
                // The weight blends an axis between 1 and the full size: at size 1.25 a weight of
                // 0 gives 1, 0.5 gives 1.125 and 1 gives 1.25.
                auto axis = [scale](float weight) { return 1.0f + (scale - 1.0f) * std::clamp(weight, 0.0f, 1.0f); };
                node->SetLocalScale({axis(m_scaleOnAxes.x), axis(m_scaleOnAxes.y), axis(m_scaleOnAxes.z)});
            }
            m_lastScale = scale;
        }
    }
    // Without brightness materials there is nothing to pick from.
    const int n = static_cast<int>(m_brightnessMaterials.size());
    if (n == 0) return;
    // Splits 0..1 into n equal bands: with four materials 0.5 picks index 2, while 1.0 would give
    // 4 and is held to 3.
    const int index = std::clamp(static_cast<int>(std::floor(s * static_cast<float>(n))), 0, n - 1);
    for (const engine::Handle<engine::Renderer>& renderer : m_materialsToUpdate)
        if (engine::Renderer* r = renderer.Get()) r->SetSharedMaterial(m_brightnessMaterials[index]);
}
