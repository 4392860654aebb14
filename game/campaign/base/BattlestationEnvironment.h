// One sky of the home base (the solar system, deep space, the nebula, alpha centauri): its own
// objects, shown only while it is the active one, and the scene's sky, ambient light and distance
// colour while it is.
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

class BattlestationEnvironment : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Shows or hides this sky; when shown it installs a fresh copy of its sky material, turned by
    // its rotation, on the scene's sky, and sets the ambient intensity and the distance colour.
    void SetAreaActive(bool active);

    engine::Material* m_skyboxMaterial = nullptr;
    int32_t m_skyBoxRotation = 0;
    float m_skyboxIntensityMultiplier = 2.0f;
    engine::Color m_fogColor{0, 0, 0, 1};
    // The scene parts it writes: the sky renderer, the ambient light, and the camera whose clear
    // colour stands for the fog the renderer does not draw.
    engine::Handle<engine::Renderer> m_sky;
    engine::Handle<engine::Light> m_ambientLight;
    engine::Handle<engine::Camera> m_fogCamera;
};
