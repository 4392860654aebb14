/*
 * Holds a handle to an overlay texture handed in through SetRenderTexture and, for each image,
 * binds its colour to the combine material and blits through it. With either one missing it blits
 * with no material.
 */
#include "game/frame/rendering/PostEffectComposite.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

VX_REGISTER_COMPONENT(PostEffectComposite);

void PostEffectComposite::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_combineMaterial", m_combineMaterial);
}

void PostEffectComposite::SetRenderTexture(engine::RenderTexture* overlayRenderTexture) {
    m_overlayRenderTexture = overlayRenderTexture;
}

void PostEffectComposite::OnRenderImage(engine::Camera&, engine::ImageEffectPass& pass) {
    engine::Material* material = m_combineMaterial;
    const engine::RenderTexture* overlay = m_overlayRenderTexture.Get();
    // Nothing to lay over yet: the picture goes on as it is.
    if (!material || !overlay) {
        pass.Blit(nullptr);
        return;
    }
    // Bound again on each call, so a texture swapped through SetRenderTexture takes effect with
    // the next image.
    material->SetTexture("_OverlayTex", overlay->GetColorTexture());
    pass.Blit(material);
}
