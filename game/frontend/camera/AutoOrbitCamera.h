// Turns a virtual camera's orbit at a steady rate: on enable it starts from its set angle, then
// each frame moves on by the orbit speed (the jump and wormhole views circle the ship this way).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class CameraOrbitalBody;
class VirtualCamera;
}  // namespace engine

class AutoOrbitCamera : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;

    void Turn(float seconds);

    engine::Handle<engine::VirtualCamera> m_virtualCamera;
    engine::Handle<engine::CameraOrbitalBody> m_orbitalTransposer;
    float m_startOrbitValue = 0.0f;
    // Degrees per second.
    float m_orbitSpeed = 10.0f;
};
