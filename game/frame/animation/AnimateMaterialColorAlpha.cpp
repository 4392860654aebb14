/*
 * Makes the shared material copy once, on the first enable that yields one, and remembers its
 * colour. While enabled, the component is on the update list, whose Tick passes a changed
 * multiplier to Write.
 */
#include "game/frame/animation/AnimateMaterialColorAlpha.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/frame/animation/SharedMaterialCopy.h"

VX_REGISTER_COMPONENT(AnimateMaterialColorAlpha);

AnimateMaterialColorAlpha::AnimateMaterialColorAlpha() = default;
AnimateMaterialColorAlpha::~AnimateMaterialColorAlpha() = default;

void AnimateMaterialColorAlpha::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_alphaMultiplier", m_alphaMultiplier);
    engine::Field(v, "m_propertyName", m_propertyName);
    engine::Field(v, "m_renderer", m_renderer);
    engine::Field(v, "m_additionalRenderers", m_additionalRenderers);
    engine::Field(v, "m_alphaStartValue", m_alphaStartValue);
}

void AnimateMaterialColorAlpha::OnEnable() {
    if (!m_materialInstantiated) m_material = ShareMaterialCopy(m_renderer.Get(), m_additionalRenderers);
    if (!m_materialInstantiated && m_material) {
        m_materialInstantiated = true;
        m_colorValue = m_material->GetColor(m_propertyName);
        // Starting from the material's own alpha lets the first Tick correct it: with 0.5 there
        // and a multiplier of 1, Tick writes 1.
        m_lastAlpha = m_colorValue.a;
        if (m_alphaStartValue != 1.0f) Write(m_alphaStartValue);
    }
    UpdateList::RegisterUpdate(this);
}

void AnimateMaterialColorAlpha::OnDisable() { UpdateList::DeregisterUpdate(this); }

void AnimateMaterialColorAlpha::Tick() {
    if (m_alphaMultiplier != m_lastAlpha) Write(m_alphaMultiplier);
}

void AnimateMaterialColorAlpha::Write(float alpha) {
    m_lastAlpha = alpha;
    if (!m_material) return;
    // Red, green and blue stay as first read; only alpha varies.
    engine::Color c = m_colorValue;
    c.a = alpha;
    m_material->SetColor(m_propertyName, c);
}
