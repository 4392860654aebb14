/*
 * Draws the outline picture through its own copy of the edge material. Start makes the copy and
 * enables the camera, LateUpdate connects the outline texture to camera and compositor, and
 * OnRenderImage sets the pixel step and draws.
 */
#include "game/frame/rendering/OutlinePostProcessEffect.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/frame/rendering/PlatformRenderingOptions.h"
#include "game/frame/rendering/PostEffectComposite.h"

VX_REGISTER_COMPONENT(OutlinePostProcessEffect);

// Defined here, where Material is a complete type, because the unique_ptr member must be able to
// delete it; the header only declares it.
OutlinePostProcessEffect::OutlinePostProcessEffect() = default;
OutlinePostProcessEffect::~OutlinePostProcessEffect() = default;

void OutlinePostProcessEffect::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_outlinePostEffectMaterial", m_outlinePostEffectMaterial);
    engine::Field(v, "m_compositor", m_compositor);
    engine::Field(v, "m_platRenderer", m_platRenderer);
    engine::Field(v, "m_camera", m_camera);
}

// Each axis is limited by itself: 1920 x 1200 gives 1/1920 and 1/1080.
engine::Vector4 OutlinePostProcessEffect::StepWidthFor(int32_t width, int32_t height) {
    // A screen of no size would divide by zero: it steps as one pixel would.
    const float w = static_cast<float>(std::clamp(width, 1, 1920));
    const float h = static_cast<float>(std::clamp(height, 1, 1080));
    return {1.0f / w, 1.0f / h, 0.0f, 0.0f};
}

void OutlinePostProcessEffect::Start() {
    // A private copy, so setting "_UVStepWidth" does not change the shared material.
    if (const engine::Material* given = m_outlinePostEffectMaterial) m_material = given->CreateInstance();
    // A camera set in content takes precedence over the one on this object.
    if (!m_camera) m_camera = GetGameObject().GetComponent<engine::Camera>();
    if (engine::Camera* camera = m_camera.Get()) camera->SetEnabled(true);
}

// Repeated each frame, so a replaced outline texture is picked up. While there is none, camera and
// compositor keep what they had.
void OutlinePostProcessEffect::LateUpdate() {
    const PlatformRenderingOptions* options = m_platRenderer.Get();
    engine::RenderTexture* texture = options ? options->GetOutlineRenderTexture() : nullptr;
    if (!texture) return;
    if (PostEffectComposite* compositor = m_compositor.Get()) compositor->SetRenderTexture(texture);
    if (engine::Camera* camera = m_camera.Get()) camera->SetTargetTexture(texture);
}

void OutlinePostProcessEffect::OnRenderImage(engine::Camera&, engine::ImageEffectPass& pass) {
    if (!m_material) {
        pass.Blit(nullptr);
        return;
    }
    // Set on each draw, so a change of screen size takes effect at once.
    m_material->SetVector("_UVStepWidth",
                          StepWidthFor(PlatformRenderingOptions::GetWidth(), PlatformRenderingOptions::GetHeight()));
    pass.Blit(m_material.get());
}
