/*
 * Feeds camera pictures into a two-texture material. A CopyToCombineTextures stores its camera's
 * target texture in the compositor when that camera draws, and the compositor binds both textures
 * when its own camera draws.
 */
#include "game/frame/rendering/CombineTextures.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

VX_REGISTER_COMPONENT(CombineTextures);
VX_REGISTER_COMPONENT(CopyToCombineTextures);

void CombineTextures::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_combineMaterial", m_combineMaterial); }

void CombineTextures::SetRenderTexture(engine::RenderTexture* texture, bool isTextureA) {
    (isTextureA ? m_textureA : m_textureB) = texture;
}

void CombineTextures::OnRenderImage(engine::Camera&, engine::ImageEffectPass& pass) {
    engine::Material* material = m_combineMaterial;
    // Without a material the picture passes through unchanged.
    if (!material) {
        pass.Blit(nullptr);
        return;
    }
    const engine::RenderTexture* a = m_textureA.Get();
    const engine::RenderTexture* b = m_textureB.Get();
    // Both slots are written on each draw, with null for a texture that is unset or gone, so no
    // binding from an earlier draw stays behind.
    material->SetTexture("_TextureA", a ? a->GetColorTexture() : nullptr);
    material->SetTexture("_TextureB", b ? b->GetColorTexture() : nullptr);
    pass.Blit(material);
}

void CopyToCombineTextures::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_compositor", m_compositor);
    engine::Field(v, "m_isTextureA", m_isTextureA);
}

void CopyToCombineTextures::OnRenderImage(engine::Camera& camera, engine::ImageEffectPass& pass) {
    // Hands over a reference to the texture, not a copy of its pixels.
    if (CombineTextures* compositor = m_compositor.Get())
        compositor->SetRenderTexture(camera.GetTargetTexture(), m_isTextureA);
    pass.Blit(nullptr);
}
