// Makes the screen-sized render textures the outline pass draws into (the outline picture, with
// point filtering so its rings stay sharp, and a copy for transparent effects) when it is
// created, and releases them when destroyed. They keep the size the screen had then.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

class PlatformRenderingOptions : public engine::Component {
public:
    PlatformRenderingOptions();
    ~PlatformRenderingOptions() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    engine::RenderTexture* GetOutlineRenderTexture() const { return m_outlineTexture.get(); }
    engine::RenderTexture* GetCopyTransparentRenderTexture() const { return m_transparentTexture.get(); }
    // The screen's size in pixels.
    static int32_t GetWidth();
    static int32_t GetHeight();

    engine::Handle<engine::Camera> m_camera;
    engine::Handle<engine::GameObject> m_runtimeCameraHierarchyToEnable;

private:
    std::unique_ptr<engine::RenderTexture> m_outlineTexture;
    std::unique_ptr<engine::RenderTexture> m_transparentTexture;
};
