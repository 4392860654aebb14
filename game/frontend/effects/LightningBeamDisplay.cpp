/*
 * Places, stretches and animates a beam between two points. SetUp poses the body, shows it and
 * gives the lightning material its tiling, while UpdateAnimation feeds the frame time to Animate,
 * which scrolls the same material. Both work through the material that the first SetUp with a
 * renderer stores, so an Animate before that moves only the stored numbers.
 */
#include "game/frontend/effects/LightningBeamDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

VX_REGISTER_COMPONENT(LightningBeamDisplay);

void LightningBeamDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_beamLengthTransform", m_beamLengthTransform);
    engine::Field(v, "m_thicknessScale", m_thicknessScale);
    engine::Field(v, "m_showHieararchy", m_showHieararchy);
    engine::Field(v, "m_lightningRenderer", m_lightningRenderer);
    engine::Field(v, "m_maxUvScale", m_maxUvScale);
    engine::Field(v, "m_uvScaleMultiplier", m_uvScaleMultiplier);
    engine::Field(v, "m_beamAnimSpeed", m_beamAnimSpeed);
}

void LightningBeamDisplay::SetUp(const engine::Vector3& start, const engine::Vector3& end, float thickness) {
    const float distance = engine::Vector3::Distance(start, end);
    if (engine::Transform* body = m_beamLengthTransform.Get()) {
        body->SetPositionAndRotation((start + end) * 0.5f, engine::Quaternion::LookRotation(end - start));
        body->SetLocalScale({1.0f, 1.0f, distance});
    }
    // z stays at 1 so the thickness does not add to the length that the body's z scale carries.
    if (engine::Transform* across = m_thicknessScale.Get()) across->SetLocalScale({thickness, thickness, 1.0f});
    Show(true);
    engine::Renderer* renderer = m_lightningRenderer.Get();
    // Fetched once and kept, so later calls set the same material; without a renderer it stays
    // null and the next call tries again.
    if (!m_thisMat && renderer) m_thisMat = renderer->GetMaterial();
    m_tiling.y = std::min(distance * m_uvScaleMultiplier, m_maxUvScale);
    if (m_thisMat) m_thisMat->SetMainTextureScale(m_tiling);
}

void LightningBeamDisplay::Hide() { Show(false); }

void LightningBeamDisplay::UpdateAnimation(float amt) { Animate(amt, static_cast<float>(engine::Time::DeltaTime())); }

void LightningBeamDisplay::Animate(float amt, float seconds) {
    m_t += seconds * amt;
    // Two waves of unrelated periods: the flips come at moments that never settle into a rhythm.
    m_tiling.x = std::sin(m_t) + std::cos(1.7f * m_t) > 0.0f ? 1.0f : -1.0f;
    m_beamAnim.y += m_beamAnimSpeed * amt * seconds;
    // Taking off the floor keeps the scroll in 0..1 for either direction: 1.2 becomes 0.2, and
    // -0.3 becomes 0.7.
    m_beamAnim.y -= std::floor(m_beamAnim.y);
    if (m_thisMat) m_thisMat->SetMainTextureOffset(m_beamAnim);
}

void LightningBeamDisplay::Show(bool shown) {
    m_shown = shown;
    if (engine::GameObject* visual = m_showHieararchy.Get()) visual->SetActive(shown);
}
