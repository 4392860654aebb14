// The interior close-up that slides along the ship: dragging along the ship's length as it shows
// on screen moves the camera's carts along their track; after a fast drag it coasts and slows,
// and a drag too slow to pass the threshold leaves it where it is. It starts at the track's middle.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/frontend/camera/ShipCamera.h"

namespace engine {
class Transform;
}

class SideDragShipCamera : public ShipCamera {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;

    void OnPanInput(engine::Vector2 motion) override { m_motion = motion; }

    // One frame: `screenAlongShip` the ship's forward as it runs on screen (any length).
    void Step(float t, engine::Vector2 screenAlongShip, float sensitivity, bool invert);
    float GetPan() const { return m_currentPan; }
    float GetPanVelocity() const { return m_currentPanVelocity; }

    // Each cart sits at its track start plus the track direction times pan x track length (in
    // its parent's space).
    std::vector<engine::Handle<engine::Transform>> m_dollyCarts;
    engine::Vector3 m_trackStart;
    engine::Vector3 m_trackDirection{0, 0, 1};
    float m_dollyCartMax = 1.0f;
    engine::Handle<engine::GameObject> m_playerShip;
    float m_panSpeedNormalised = 0.3f;
    float m_panVelocityDamp = 0.1f;
    float m_panApplyVelocityThreshold = 0.001f;

private:
    void PlaceCarts();

    float m_currentPan = 0.5f;
    float m_currentPanVelocity = 0.0f;
    engine::Vector2 m_motion;
};
