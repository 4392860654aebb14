// An interface camera and the layers it serves: registered with the interaction stack while
// enabled, it is the camera through which selectables on those layers are found and touched.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Camera;
}

class UIInteractionCamera : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Camera* GetCamera() const;
    int32_t GetLayerMask() const { return m_raycastLayers; }

    void SetCamera(engine::Camera* camera);
    void SetLayerMask(int32_t layers) { m_raycastLayers = layers; }

    // The nearest hit on the given layers of an unlimited ray from this camera through a screen
    // point; false without an engine camera.
    bool Raycast(engine::Vector2 screenPosition, int32_t layerMask, engine::RaycastHit& hit) const;

private:
    engine::Handle<engine::Camera> m_camera;
    int32_t m_raycastLayers = 0;
};
