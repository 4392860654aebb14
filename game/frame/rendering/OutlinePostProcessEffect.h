// The outline camera's effect: after each frame it points its camera and the main camera's
// compositor at the outline picture; when its camera draws, it turns what the camera saw (the
// outline clones) into rings through the edge material, stepping one pixel of at most
// 1920 x 1080 ("_UVStepWidth"), so rings look the same width on bigger screens.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/math/Vector4.h"
#include "engine/render/CameraEffect.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

class PostEffectComposite;
class PlatformRenderingOptions;

class OutlinePostProcessEffect : public engine::CameraEffect {
public:
    OutlinePostProcessEffect();
    ~OutlinePostProcessEffect() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;
    bool ProcessesImage() const override { return true; }
    void OnRenderImage(engine::Camera& camera, engine::ImageEffectPass& pass) override;

    // (1 / min(width, 1920), 1 / min(height, 1080), 0, 0).
    static engine::Vector4 StepWidthFor(int32_t width, int32_t height);
    // The copy it draws with (its "_UVStepWidth" as last set).
    const engine::Material* GetMaterial() const { return m_material.get(); }

    engine::Material* m_outlinePostEffectMaterial = nullptr;
    engine::Handle<PostEffectComposite> m_compositor;
    engine::Handle<PlatformRenderingOptions> m_platRenderer;
    engine::Handle<engine::Camera> m_camera;

private:
    std::unique_ptr<engine::Material> m_material;
};
