// An exterior view that circles the player ship on a sphere: pan input accelerates it round (in
// real time, so it still turns while the game is paused), damping slows it to rest, the pitch
// stays within the limit and the yaw within -180..180. Entering it from another view keeps the
// direction the player was looking in.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/frontend/camera/ShipCamera.h"

namespace engine {
class Transform;
}

class ExteriorOrbitCamera : public ShipCamera {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void LateUpdate() override;

    void InheritPosition() override;
    void OnPanInput(engine::Vector2 motion) override { m_motion = motion; }

    // One frame of motion over t real seconds; `sensitivity` from the player's options.
    void Step(float t, float sensitivity, bool invertY);
    void SetPitchAndYaw(const engine::Vector3& forward, float yawOffset, float pitchOffset);
    void SetPosition();

    float GetYaw() const { return m_yaw; }
    float GetPitch() const { return m_pitch; }
    engine::Vector2 GetMoveVelocity() const { return m_moveVelocity; }
    void SetAngles(float yaw, float pitch) {
        m_yaw = yaw;
        m_pitch = pitch;
    }

    // The point that is moved; the camera's own object when unset.
    engine::Handle<engine::Transform> m_transform;
    engine::Handle<engine::GameObject> m_playerShip;
    float m_maxPitch = 60.0f;
    float m_orbitRadius = 60.0f;
    float m_sensitivityVertical = 0.1f;
    float m_sensitivityHorizontal = 0.1f;
    float m_accelerationFactorDelta = 10.0f;
    float m_accelerationFactorRaw = 10.0f;
    float m_maxAcceleration = 2.5f;
    float m_damping = 4.0f;
    bool m_forceInitPosition = false;

private:
    float m_yaw = 0.0f;
    float m_pitch = 0.0f;
    engine::Vector2 m_moveVelocity;
    engine::Vector2 m_motion;
    bool m_didInit = false;
};
