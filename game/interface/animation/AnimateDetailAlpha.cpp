/*
 * Writes one combined alpha into a group of sprites, text meshes and tinted renderers, leaving
 * their other colour channels alone. While enabled, the component is ticked through the
 * UpdateList; the tick and both setters end in Apply, which compares the product with the last one
 * written. Awake has to run before the first OnEnable, which restores the alpha Awake stored.
 */
#include "game/interface/animation/AnimateDetailAlpha.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

VX_REGISTER_COMPONENT(AnimateDetailAlpha);

void AnimateDetailAlpha::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_alpha", m_alpha);
    engine::Field(v, "m_detailAlpha", m_detailAlpha);
    engine::Field(v, "m_sprites", m_sprites);
    engine::Field(v, "m_textMeshes", m_textMeshes);
    engine::Field(v, "m_tintRenderers", m_tintRenderers);
}

void AnimateDetailAlpha::Awake() { m_startAlpha = m_alpha; }

void AnimateDetailAlpha::OnEnable() {
    m_alpha = m_startAlpha;
    // Far from any ordinary alpha, so the next Apply writes to the parts even if the product is
    // the same as before it was disabled.
    m_lastApplied = -999.0f;
    UpdateList::RegisterUpdate(this);
}

void AnimateDetailAlpha::OnDisable() { UpdateList::DeregisterUpdate(this); }

void AnimateDetailAlpha::Tick() { Apply(); }

void AnimateDetailAlpha::SetAlpha(float alpha) {
    m_alpha = alpha;
    Apply();
}

void AnimateDetailAlpha::SetDetailAlpha(float alpha) {
    m_detailAlpha = alpha;
    Apply();
}

void AnimateDetailAlpha::Apply() {
    const float a = m_alpha * m_detailAlpha;
    // With 0.5 and 0.5 the product is 0.25, and a second call with those values stops here. A part
    // recoloured elsewhere in between therefore keeps that colour until the product changes.
    if (a == m_lastApplied) return;
    m_lastApplied = a;
    for (const auto& handle : m_sprites) {
        engine::Sprite* sprite = handle.Get();
        if (!sprite || sprite->GetColor().a == a) continue;
        engine::Color c = sprite->GetColor();
        c.a = a;
        sprite->SetColor(c);
    }
    for (const auto& handle : m_textMeshes) {
        MultiFontTextMesh* text = handle.Get();
        if (!text) continue;
        engine::Color c = text->GetData().color;
        c.a = a;
        text->SetColor(c);
    }
    // Read from the shared material, written to the renderer's own copy.
    for (const auto& handle : m_tintRenderers) {
        engine::Renderer* renderer = handle.Get();
        const engine::Material* shared = renderer ? renderer->GetSharedMaterial() : nullptr;
        if (!shared) continue;
        engine::Color c = shared->GetColor("_Tint");
        c.a = a;
        renderer->GetMaterial()->SetColor("_Tint", c);
    }
}
