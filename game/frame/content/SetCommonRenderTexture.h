// Points renderers and cameras of a scene at one of the constant render textures when it starts:
// each renderer draws with its own copy of its material whose texture property shows the render
// texture, and each camera is enabled. Cameras take no render target in this engine yet, so they
// are only enabled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

class SetCommonRenderTexture : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

private:
    std::vector<engine::Handle<engine::Renderer>> m_renderer;
    int32_t m_materialIndex = 0;
    std::vector<engine::Handle<engine::Camera>> m_camera;
    std::string m_reference;
    std::string m_textureName;
};
