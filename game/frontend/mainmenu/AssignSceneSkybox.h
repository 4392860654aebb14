// A scene's sky and light, set each time its environment object is enabled: the sky material (a
// copy, turned by the rotation), the ambient light's colour (flat mode) and intensity, and the fog
// colour. The engine draws no scene fog: the fog colour is the camera's clear colour and the fog
// distances are kept for a renderer that has it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Camera;
class Light;
class Material;
class Renderer;
}  // namespace engine

class AssignSceneSkybox : public engine::Component {
public:
    enum class AmbientMode : int32_t { Skybox = 0, Trilight = 1, Flat = 3 };

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;

    engine::Material* m_skyboxMaterial = nullptr;
    int32_t m_skyboxRotation = 0;
    AmbientMode m_ambientMode = AmbientMode::Skybox;
    engine::Color m_ambientColor{1, 1, 1, 1};
    float m_ambientIntensityMultiplier = 2.0f;
    engine::Color m_fogColor{0, 0, 0, 1};
    int32_t m_fogStart = 1000;
    int32_t m_fogEnd = 4000;

    engine::Handle<engine::Renderer> m_sky;
    engine::Handle<engine::Light> m_ambientLight;
    engine::Handle<engine::Camera> m_fogCamera;
};
