// The one exterior camera until the ship's own camera modes arrive: keeps a camera at a point
// fixed to a ship (in the ship's own axes, behind and above it) looking at a point of the ship, so
// the ship holds still on screen however it flies and turns. Places the camera late in the frame,
// after the ship has moved, and only while enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

class ShipFollowCamera : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void LateUpdate() override;

    // Puts the camera where it follows the target now; nothing without both.
    void Follow();

    engine::Handle<engine::Camera> m_camera;
    engine::Handle<engine::GameObject> m_target;
    engine::Vector3 m_offset{-24, 14, -40};
    engine::Vector3 m_lookAt{0, 0, 2};
    float m_fieldOfView = 50.0f;
};
