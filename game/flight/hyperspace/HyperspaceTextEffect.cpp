/*
 * Shows, tints and hides the hyperspace text through SetAlpha, after Start has hidden it. The
 * display object and the renderer are handled separately, so either may be missing.
 */
#include "game/flight/hyperspace/HyperspaceTextEffect.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

VX_REGISTER_COMPONENT(HyperspaceTextEffect);

void HyperspaceTextEffect::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_displayObject", m_displayObject);
    engine::Field(v, "m_renderer", m_renderer);
}

void HyperspaceTextEffect::Start() {
    if (engine::GameObject* display = m_displayObject.Get()) display->SetActive(false);
}

void HyperspaceTextEffect::SetAlpha(float alpha) {
    // Tests the alpha as given, before clamping: -0.5 keeps the object active, though at opacity
    // 0. Only exactly 0 switches it off.
    if (engine::GameObject* display = m_displayObject.Get()) display->SetActive(alpha != 0.0f);
    engine::Renderer* renderer = m_renderer.Get();
    engine::Material* material = renderer ? renderer->GetMaterial() : nullptr;
    if (material) material->SetColor("_Tint", engine::Color(1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)));
}
