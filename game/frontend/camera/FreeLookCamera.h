// A free camera on its own virtual camera for looking at the ship and space from anywhere: move
// and look input summed over a frame, boost and slow speeds, field-of-view steps that drift on
// after the key is let go, the interface hidden on request, and following the ship or staying
// put. While it is on, tagging mode is left and locked and the security cameras are switched off
// and locked.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

class LayerSettings;

class FreeLookCamera : public OstervaineCommon::Singleton<FreeLookCamera> {
public:
    // The requester name of its tagging-mode lock.
    static constexpr const char* c_lockName = "FreeLookCamera";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void SetEnabled(bool enabled);
    bool IsActive() const { return m_isActive; }
    // One frame over t real seconds.
    void Step(float t);

    void SetCameras(std::vector<engine::Handle<engine::Camera>> cameras) { m_uiCameras = std::move(cameras); }
    void SetCamerasActive(bool active);
    void ToggleUI();
    bool IsUIActive() const { return m_uiActive; }

    void AddToMoveDelta(const engine::Vector3& v);
    void AddToMoveDeltaLocal(const engine::Vector3& v);
    void AddToLookDelta(engine::Vector2 d) { m_lookDelta = m_lookDelta + d; }
    void SetBoosting(bool boosting) { m_isBoosting = boosting; }
    void SetSlow(bool slow);
    void SetDefaultFieldOfView();
    void IncrementFieldOfView() { m_fovAdjust = -1.0f; }
    void DecrementFieldOfView() { m_fovAdjust = 1.0f; }
    void ResetPosition();
    void ToggleTrackingShip();
    bool IsTrackingShip() const { return m_trackingShip; }

    engine::Vector3 GetVelocity() const { return m_velocity; }
    float GetFieldOfView() const;

    engine::Handle<engine::GameObject> m_enableHierarchy;
    engine::Handle<engine::VirtualCamera> m_virtualCamera;
    engine::Handle<engine::GameObject> m_playerShip;
    float m_maxVelocity = 0.5f;
    float m_maxBoostVelocity = 2.0f;
    float m_slowVelocity = 0.1f;
    float m_acceleration = 4.0f;
    float m_velocityDamping = 2.0f;
    float m_lookSensitivity = 0.2f;
    // The layers of the views from outside; the real camera takes them from the live view's holder.
    const LayerSettings* m_cameraLayerSettings = nullptr;
    float m_fovDefault = 60.0f;
    float m_fovIncrementAccel = 60.0f;
    float m_fovIncrementDamp = 4.0f;

private:
    float m_fovAdjust = 0.0f;
    float m_fovAdjustVel = 0.0f;
    float m_yaw = 0.0f;
    float m_pitch = 0.0f;
    bool m_isActive = false;
    bool m_slow = false;
    bool m_isBoosting = false;
    bool m_trackingShip = false;
    bool m_uiActive = true;
    engine::Vector3 m_moveDelta;
    engine::Vector2 m_lookDelta;
    engine::Vector3 m_velocity;
    std::vector<engine::Handle<engine::Camera>> m_uiCameras;
};
