/*
 * Drives the alpha of a list of text meshes from one animated multiplier. Awake settles the list
 * and the base colour, then Update rewrites the meshes only in frames where the multiplier differs
 * from the last one handled.
 */
#include "game/interface/animation/AnimateTextMeshAlpha.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

VX_REGISTER_COMPONENT(AnimateTextMeshAlpha);

void AnimateTextMeshAlpha::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_alphaMultiplier", m_alphaMultiplier);
    engine::Field(v, "m_textMeshes", m_textMeshes);
    engine::Field(v, "m_startAlphaMultiplier", m_startAlphaMultiplier);
}

void AnimateTextMeshAlpha::Awake() {
    if (m_textMeshes.empty()) {
        std::vector<MultiFontTextMesh*> found;
        GetGameObject().GetComponentsInChildren(found, true);
        for (MultiFontTextMesh* text : found) m_textMeshes.emplace_back(text);
    }
    // The first handle that still has a mesh supplies the colour for all; if none has, opaque
    // white stays.
    for (const auto& handle : m_textMeshes)
        if (const MultiFontTextMesh* first = handle.Get()) {
            m_colorValue = first->GetData().color;
            m_alphaValue = m_colorValue.a;
            break;
        }
    m_lastMultiplier = m_startAlphaMultiplier;
    Write(m_startAlphaMultiplier);
}

void AnimateTextMeshAlpha::Update() {
    if (m_alphaMultiplier == m_lastMultiplier) return;
    m_lastMultiplier = m_alphaMultiplier;
    Write(m_alphaMultiplier * m_alphaValue);
}

void AnimateTextMeshAlpha::Write(float alpha) {
    // Red, green and blue are written too, so differently coloured texts in one list all end up in
    // the base colour.
    engine::Color c = m_colorValue;
    c.a = alpha;
    for (const auto& handle : m_textMeshes)
        if (MultiFontTextMesh* text = handle.Get()) {
            text->SetColor(c);
            text->CommitQueued();
        }
}
