// A camera effect that draws two pictures in one: texture A ("_TextureA") with texture B
// ("_TextureB") laid over it, through its combine material. CopyToCombineTextures cameras hand
// it their pictures.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/CameraEffect.h"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

class CombineTextures : public engine::CameraEffect {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool ProcessesImage() const override { return true; }
    void OnRenderImage(engine::Camera& camera, engine::ImageEffectPass& pass) override;

    void SetRenderTexture(engine::RenderTexture* texture, bool isTextureA);

    engine::Material* m_combineMaterial = nullptr;
    engine::Handle<engine::RenderTexture> m_textureA;
    engine::Handle<engine::RenderTexture> m_textureB;
};

// A camera effect that hands the camera's picture (its target texture) to a CombineTextures as
// texture A or B and passes the picture on unchanged.
class CopyToCombineTextures : public engine::CameraEffect {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool ProcessesImage() const override { return true; }
    void OnRenderImage(engine::Camera& camera, engine::ImageEffectPass& pass) override;

    engine::Handle<CombineTextures> m_compositor;
    bool m_isTextureA = true;
};
