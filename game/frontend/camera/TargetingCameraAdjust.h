// The tagging-mode view from just behind and above the player ship, on a rig of four nodes: a
// height node above or below the ship (changing side once the view pitches past a threshold
// that depends on how much it looks across the ship), an orbit node set off from it on an
// ellipse round the ship, the camera arm on a sphere round the orbit node, and an extra-pitch
// node that tilts the view further once the arm is at its limit. Pan turns it with amplified
// fast swipes and coasting; with gyro aim on, tilting the device aims too.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/frontend/camera/ShipCamera.h"

namespace engine {
class Transform;
}

class TargetingCameraAdjust : public ShipCamera {
public:
    struct Options {
        float sensitivity = 1.0f;
        bool invertY = false;
        bool gyroAim = false;
        bool gyroInvertY = false;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void LateUpdate() override;

    void InheritPosition() override;
    void OnPanInput(engine::Vector2 motion) override { m_motion = motion; }
    void OnAccelerometerInput(engine::Vector2 tilt) override { m_acceleration = tilt; }

    // One frame over t seconds (the time scale slows the height node's move).
    void Step(float t, const Options& options, float timeScale = 1.0f);
    void SetPosition(bool smooth, float t = 0.0f, float timeScale = 1.0f);

    float GetYaw() const { return m_yaw; }
    float GetPitch() const { return m_pitch; }
    void SetAngles(float yaw, float pitch) {
        m_yaw = yaw;
        m_pitch = pitch;
    }
    // The height node's smoothing time of the last smoothed placement.
    float GetLastSmoothTime() const { return m_lastSmoothTime; }

    engine::Handle<engine::Transform> m_heightNode;
    engine::Handle<engine::Transform> m_orbitNode;
    engine::Handle<engine::Transform> m_cameraArm;
    engine::Handle<engine::Transform> m_cameraExtraPitchNodeArm;
    engine::Handle<engine::GameObject> m_playerShip;
    float m_verticalOffset = 4.0f;
    float m_verticalOffsetWhenShipPitched = 2.0f;
    float m_orbitOffsetMaxSide = 6.0f;
    float m_orbitOffsetMaxFront = 10.0f;
    float m_armLength = 30.0f;
    float m_maxArmAngle = 60.0f;
    float m_maxExtraPitch = 20.0f;
    float m_heightTransitionForward = -10.0f;
    float m_heightTransitionSide = -20.0f;
    float m_heightTransitionSpeedThresholdDead = 5.0f;
    float m_heightTransitionSpeedThresholdMax = 20.0f;
    float m_heightTransitionTime = 0.2f;
    float m_heightTransitionTimeMid = 0.8f;
    float m_sensitivityVertical = 0.1f;
    float m_sensitivityHorizontal = 0.1f;
    float m_accelerationFactor = 2.0f;
    float m_maxAcceleration = 3.0f;
    float m_applyDampingThreshold = 0.05f;
    float m_damping = 0.1f;

private:
    float m_pitch = 0.0f;
    float m_yaw = 0.0f;
    engine::Vector3 m_transitionVelocity;
    engine::Vector2 m_moveVelocity;
    engine::Vector2 m_motion;
    engine::Vector2 m_acceleration;
    float m_lastSmoothTime = 0.0f;
};
