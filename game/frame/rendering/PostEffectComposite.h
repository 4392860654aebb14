// The main camera's effect: lays the outline picture ("_OverlayTex") over what it drew, through
// its combine material.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/CameraEffect.h"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

class PostEffectComposite : public engine::CameraEffect {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool ProcessesImage() const override { return true; }
    void OnRenderImage(engine::Camera& camera, engine::ImageEffectPass& pass) override;

    void SetRenderTexture(engine::RenderTexture* overlayRenderTexture);

    engine::Material* m_combineMaterial = nullptr;

private:
    engine::Handle<engine::RenderTexture> m_overlayRenderTexture;
};
