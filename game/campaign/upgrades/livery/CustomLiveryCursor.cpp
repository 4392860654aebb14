/*
 * Places the cursor on the painting's pixel grid and dresses it for the current tool. A world
 * point is brought into the cursor's own space, snapped, and given to the moving part. Canvas
 * size, texture size and tool all feed the snapping, so they should be set before the position is.
 */
#include "game/campaign/upgrades/livery/CustomLiveryCursor.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "game/campaign/upgrades/livery/CustomLiveryTool.h"

VX_REGISTER_COMPONENT(CustomLiveryCursor);

void CustomLiveryCursor::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_activeHierarchy", m_activeHierarchy);
    engine::Field(v, "m_previewHierarchy", m_previewHierarchy);
    engine::Field(v, "m_moveTransform", m_moveTransform);
    engine::Field(v, "m_renderer", m_renderer);
    engine::Field(v, "m_toolSprite", m_toolSprite);
}

void CustomLiveryCursor::Awake() {
    if (engine::Renderer* r = m_renderer.Get()) m_material = r->GetMaterial();
    // m_visible starts true, so this call gets past the early return in SetVisible and really
    // hides the hierarchy.
    SetVisible(false);
}

engine::Vector3 CustomLiveryCursor::SnappedLocal(const engine::Vector3& local) const {
    // The lower limits keep a zero size from causing a division by zero below.
    const float tw = std::max(m_textureWidth, 1.0f), th = std::max(m_textureHeight, 1.0f);
    const float cw = std::max(m_canvasWidth, 1e-6f), ch = std::max(m_canvasHeight, 1e-6f);
    // Half the canvas is added to measure from the left edge, then the point is rounded to a whole
    // texture pixel. With 64 pixels on a canvas 1 wide and an even brush, 0.1 gives 38.4, so 38,
    // and comes back as 38 / 64 - 0.5 = 0.09375.
    const float px = static_cast<float>(engine::Mathf::RoundHalfEven(tw * (local.x + cw / 2) / cw));
    const float py = static_cast<float>(engine::Mathf::RoundHalfEven(th * (local.y + ch / 2) / ch));
    const float h = m_toolOffset * 0.5f;
    const float x = std::clamp(px / tw * cw - h, h, cw);
    const float y = std::clamp(py / th * ch + h, 0.0f, ch - h);
    return {x - cw / 2, y - ch / 2, -10.0f};
}

void CustomLiveryCursor::SetPosition(const engine::Vector3& worldPoint) {
    engine::GameObject* move = m_moveTransform.Get();
    if (!move) return;
    move->GetTransform().SetLocalPosition(
        SnappedLocal(GetGameObject().GetTransform().InverseTransformPoint(worldPoint)));
}

void CustomLiveryCursor::SetVisible(bool visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    if (engine::GameObject* o = m_activeHierarchy.Get()) o->SetActive(visible);
}

void CustomLiveryCursor::SetTool(const CustomLiveryTool* tool) {
    if (!tool) return;
    if (m_material) m_material->SetTexture(engine::Material::MainTextureID(), tool->GetTexture());
    // 1 for an odd brush and 0 for an even one.
    m_toolOffset = static_cast<float>(tool->GetToolSize() % 2);
    // Right and down by half a unit for an odd brush, opposite to the left and up shift in
    // SnappedLocal.
    if (engine::GameObject* preview = m_previewHierarchy.Get())
        preview->GetTransform().SetLocalPosition({m_toolOffset * 0.5f, -m_toolOffset * 0.5f, 0.0f});
}

void CustomLiveryCursor::SetColour(const engine::Color& colour) {
    // The colour's own alpha is ignored, so the preview stays half transparent.
    if (m_material) m_material->SetColor("_Tint", engine::Color(colour.r, colour.g, colour.b, 0.5f));
}

void CustomLiveryCursor::SetToolSpriteActive(bool active) {
    if (engine::Sprite* sprite = m_toolSprite.Get()) sprite->GetGameObject().SetActive(active);
}

void CustomLiveryCursor::SetToolSpriteName(const std::string& name) {
    if (engine::Sprite* sprite = m_toolSprite.Get()) sprite->SetSprite(name);
}

void CustomLiveryCursor::SetPreviewEnabled(bool enabled) {
    if (engine::GameObject* preview = m_previewHierarchy.Get()) preview->SetActive(enabled);
}
