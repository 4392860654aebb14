/*
 * Turns input gathered over a frame into camera motion, one Step per frame while the camera is on.
 * Input calls only add to m_moveDelta and m_lookDelta or set m_fovAdjust; Step spends all three
 * and clears them, so a held key has to report again every frame. Velocity, yaw, pitch and the
 * field-of-view velocity carry over between steps and give the motion its inertia. SetEnabled is
 * the switch around this: it shows or hides the objects, brings the interface back, and takes or
 * releases the locks on tagging mode and the security cameras.
 */
#include "game/frontend/camera/FreeLookCamera.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "game/control/hub/ContextControl.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/frontend/camera/LayerSettings.h"

VX_REGISTER_COMPONENT(FreeLookCamera);

namespace {
constexpr float c_degToRad = std::numbers::pi_v<float> / 180.0f;

void ShowObject(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}
}  // namespace

void FreeLookCamera::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_enableHierarchy", m_enableHierarchy);
    engine::Field(v, "m_virtualCamera", m_virtualCamera);
    engine::Field(v, "m_playerShip", m_playerShip);
    engine::Field(v, "m_maxVelocity", m_maxVelocity);
    engine::Field(v, "m_maxBoostVelocity", m_maxBoostVelocity);
    engine::Field(v, "m_slowVelocity", m_slowVelocity);
    engine::Field(v, "m_acceleration", m_acceleration);
    engine::Field(v, "m_velocityDamping", m_velocityDamping);
    engine::Field(v, "m_lookSensitivity", m_lookSensitivity);
    engine::Field(v, "m_cameraLayerSettings", m_cameraLayerSettings);
    engine::Field(v, "m_fovDefault", m_fovDefault);
    engine::Field(v, "m_fovIncrementAccel", m_fovIncrementAccel);
    engine::Field(v, "m_fovIncrementDamp", m_fovIncrementDamp);
}

// Hides the objects directly, because m_isActive starts false and SetEnabled(false) would return
// at once without touching them.
void FreeLookCamera::Awake() {
    ShowObject(m_enableHierarchy.Get(), false);
    if (engine::VirtualCamera* camera = m_virtualCamera.Get()) ShowObject(&camera->GetGameObject(), false);
}

void FreeLookCamera::SetEnabled(bool enabled) {
    if (enabled == m_isActive) return;
    m_isActive = enabled;
    ShowObject(m_enableHierarchy.Get(), enabled);
    if (engine::VirtualCamera* camera = m_virtualCamera.Get()) ShowObject(&camera->GetGameObject(), enabled);
    // Both switching on and switching off bring the interface back, so an interface hidden by
    // ToggleUI never stays hidden after leaving.
    m_uiActive = true;
    SetCamerasActive(true);
    engine::Input::SetCursorVisible(!enabled);
    SetDefaultFieldOfView();
    ContextControl* hub = ContextControl::Instance();
    // Without a hub the security cameras are left alone as well, since everything below is
    // skipped.
    if (!hub) return;
    ShipCCTVCameras* cctv = engine::Runtime::Current().FindObjectOfType<ShipCCTVCameras>();
    if (enabled) {
        // Tagging mode is left first and locked second; the lock carries c_lockName, and the
        // release below must pass the same name.
        hub->ForceSetTaggingMode(false);
        hub->LockTaggingMode(true, c_lockName);
        if (cctv) {
            cctv->SetManuallyEnabled(false, 0);
            cctv->SetLocked(true);
        }
    } else {
        hub->LockTaggingMode(false, c_lockName);
        if (cctv) cctv->SetLocked(false);
    }
}

void FreeLookCamera::SetCamerasActive(bool active) {
    for (const auto& handle : m_uiCameras)
        if (engine::Camera* camera = handle.Get()) camera->SetEnabled(active);
}

void FreeLookCamera::ToggleUI() {
    m_uiActive = !m_uiActive;
    SetCamerasActive(m_uiActive);
}

// Each input counts as a direction of length one, so {0, 0, 5} weighs the same as {0, 0, 1} and
// opposite inputs cancel out.
void FreeLookCamera::AddToMoveDelta(const engine::Vector3& v) { m_moveDelta = m_moveDelta + v.Normalized(); }

void FreeLookCamera::AddToMoveDeltaLocal(const engine::Vector3& v) {
    const engine::VirtualCamera* camera = m_virtualCamera.Get();
    const engine::Quaternion frame = camera ? camera->GetTransform().GetRotation() : engine::Quaternion{};
    m_moveDelta = m_moveDelta + frame * v.Normalized();
}

void FreeLookCamera::SetSlow(bool slow) {
    m_slow = slow;
    // Going slow also drops the boost, so it does not resume when slow ends unless SetBoosting is
    // called again.
    if (slow) m_isBoosting = false;
}

void FreeLookCamera::SetDefaultFieldOfView() {
    // The leftover drift is cleared too; otherwise the next Step would move the view off the
    // default again.
    m_fovAdjustVel = 0.0f;
    if (engine::VirtualCamera* camera = m_virtualCamera.Get()) camera->m_lens.fieldOfView = m_fovDefault;
}

float FreeLookCamera::GetFieldOfView() const {
    const engine::VirtualCamera* camera = m_virtualCamera.Get();
    return camera ? camera->m_lens.fieldOfView : m_fovDefault;
}

void FreeLookCamera::ResetPosition() {
    engine::VirtualCamera* camera = m_virtualCamera.Get();
    const engine::GameObject* ship = m_playerShip.Get();
    if (camera && ship && ContextControl::Instance())
        camera->GetTransform().SetPosition(ship->GetTransform().GetPosition());
}

void FreeLookCamera::ToggleTrackingShip() {
    // The flag flips even when the camera or the ship is missing; without a ship the camera simply
    // gets no parent.
    m_trackingShip = !m_trackingShip;
    engine::VirtualCamera* camera = m_virtualCamera.Get();
    if (!camera) return;
    engine::GameObject* ship = m_playerShip.Get();
    camera->GetTransform().SetParent(m_trackingShip && ship ? &ship->GetTransform() : nullptr, true);
}

void FreeLookCamera::Update() {
    if (m_isActive) Step(static_cast<float>(engine::Time::UnscaledDeltaTime()));
}

void FreeLookCamera::Step(float t) {
    engine::VirtualCamera* camera = m_virtualCamera.Get();
    // Slow is tested first, so it wins even if SetBoosting was called after SetSlow.
    const float speed = m_slow ? m_slowVelocity : m_isBoosting ? m_maxBoostVelocity : m_maxVelocity;
    const engine::Vector3 target = m_moveDelta.Normalized() * speed;
    const engine::Vector3 toTarget = target - m_velocity;
    const float step = m_acceleration * t;
    // Velocity moves toward the target by at most one step and lands on it exactly when closer, so
    // it cannot overshoot. With an acceleration of 4 and t = 1/30 a step is about 0.133.
    m_velocity = toTarget.Magnitude() <= step ? target : m_velocity + toTarget.Normalized() * step;
    // Velocity is a distance per frame and is added without t; only its change is scaled by time.
    if (camera) camera->GetTransform().SetPosition(camera->GetTransform().GetPosition() + m_velocity);
    m_velocity = m_velocity - m_velocity * (m_velocityDamping * t);
    m_yaw += m_lookDelta.x * m_lookSensitivity * c_degToRad;
    m_pitch += m_lookDelta.y * m_lookSensitivity * c_degToRad;
    m_moveDelta = {};
    // Yaw and pitch are radians: both zero look along (0, 0, 1), and a yaw of 90 degrees gives (1,
    // 0, 0). The rotation is set as local, so it is relative to the ship while the ship is the
    // parent.
    const engine::Vector3 look{std::cos(m_pitch) * std::sin(m_yaw), std::sin(m_pitch),
                               std::cos(m_pitch) * std::cos(m_yaw)};
    if (camera) camera->GetTransform().SetLocalRotation(engine::Quaternion::LookRotation(look, engine::Vector3::Up));
    m_lookDelta = {};
    m_fovAdjustVel += m_fovAdjust * m_fovIncrementAccel * t;
    if (camera) camera->m_lens.fieldOfView += m_fovAdjustVel * t;
    // Damping is zero while a key is held (m_fovAdjust is 1 or -1) and full once it is let go.
    // Clamp01 keeps a long frame from turning the drift around.
    m_fovAdjustVel -= m_fovAdjustVel * (1.0f - std::abs(m_fovAdjust)) * engine::Mathf::Clamp01(m_fovIncrementDamp * t);
    m_fovAdjust = 0.0f;
}
