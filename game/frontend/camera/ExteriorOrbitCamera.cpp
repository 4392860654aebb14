/*
 * Keeps a yaw, a pitch and a pan velocity, and turns the two angles into a point on a sphere round
 * the ship. LateUpdate reads the player's options and hands them to Step, which works on the last
 * motion stored by OnPanInput: it accelerates, moves, places the point and then damps.
 * InheritPosition and SetPitchAndYaw set the angles from a direction instead; the first also
 * places the point, the second leaves that to a later SetPosition or Step.
 */
#include "game/frontend/camera/ExteriorOrbitCamera.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/frontend/camera/CameraAngles.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"

VX_REGISTER_COMPONENT(ExteriorOrbitCamera);

using CameraAngles::c_degToRad;
using CameraAngles::c_radToDeg;

void ExteriorOrbitCamera::VisitFields(engine::FieldVisitor& v) {
    ShipCamera::VisitFields(v);
    engine::Field(v, "m_transform", m_transform);
    engine::Field(v, "m_playerShip", m_playerShip);
    engine::Field(v, "m_maxPitch", m_maxPitch);
    engine::Field(v, "m_orbitRadius", m_orbitRadius);
    engine::Field(v, "m_sensitivityVertical", m_sensitivityVertical);
    engine::Field(v, "m_sensitivityHorizontal", m_sensitivityHorizontal);
    engine::Field(v, "m_accelerationFactorDelta", m_accelerationFactorDelta);
    engine::Field(v, "m_accelerationFactorRaw", m_accelerationFactorRaw);
    engine::Field(v, "m_maxAcceleration", m_maxAcceleration);
    engine::Field(v, "m_damping", m_damping);
    engine::Field(v, "m_forceInitPosition", m_forceInitPosition);
    engine::Field(v, "m_yaw", m_yaw);
    engine::Field(v, "m_pitch", m_pitch);
}

void ExteriorOrbitCamera::OnEnable() {
    // Happens once: InheritPosition sets m_didInit, also when called from elsewhere, so enabling
    // the view again keeps the angles the player left.
    if (m_forceInitPosition && !m_didInit) InheritPosition();
    SetPosition();
}

void ExteriorOrbitCamera::InheritPosition() {
    m_didInit = true;
    if (const engine::Camera* main = engine::Camera::GetMain()) {
        const engine::Vector3 f = main->GetTransform().GetRotation() * engine::Vector3::Forward;
        // The direction is negated because the camera sits on the side opposite to where it looks.
        // A view 30 degrees downwards has f.y = -0.5, which gives pitch +30, a place above the
        // ship.
        m_yaw = std::atan2(-f.x, -f.z) * c_radToDeg;
        m_pitch = engine::Mathf::Clamp(std::asin(engine::Mathf::Clamp(-f.y, -1.0f, 1.0f)) * c_radToDeg, -m_maxPitch,
                                       m_maxPitch);
    }
    SetPosition();
}

void ExteriorOrbitCamera::SetPitchAndYaw(const engine::Vector3& forward, float yawOffset, float pitchOffset) {
    m_yaw = std::atan2(forward.x, forward.z) * c_radToDeg + yawOffset;
    // The inner clamp guards asin, which yields NaN if rounding pushes the component slightly
    // beyond 1. Here the direction is not negated: it points from the ship to the camera.
    m_pitch = engine::Mathf::Clamp(std::asin(engine::Mathf::Clamp(forward.y, -1.0f, 1.0f)) * c_radToDeg + pitchOffset,
                                   -m_maxPitch, m_maxPitch);
}

void ExteriorOrbitCamera::SetPosition() {
    engine::Transform* moved = m_transform.Get();
    if (!moved) moved = &GetTransform();
    const engine::GameObject* ship = m_playerShip.Get();
    // Without a ship the orbit is centred on the world origin.
    const engine::Vector3 centre = ship ? ship->GetTransform().GetPosition() : engine::Vector3{};
    const float p = m_pitch * c_degToRad;
    const float y = m_yaw * c_degToRad;
    // The bracket is a unit vector, so the distance is always the radius; yaw 0 and pitch 0 put
    // the point on the ship's +z side in world axes.
    moved->SetPosition(centre + engine::Vector3{std::cos(p) * std::sin(y), std::sin(p), std::cos(p) * std::cos(y)} *
                                    m_orbitRadius);
}

void ExteriorOrbitCamera::LateUpdate() {
    const SystemData* options = SaveTypeAccess::CurrentSystemData();
    Step(static_cast<float>(engine::Time::UnscaledDeltaTime()), options ? options->GetSensitivityCameraActual() : 1.0f,
         options && options->GetInvert());
}

void ExteriorOrbitCamera::Step(float t, float sensitivity, bool invertY) {
    // Frame length in sixtieths of a second: 1 at 60 frames per second, 2 at 30 and for anything
    // slower.
    const float k = engine::Mathf::Clamp(60.0f * t, 0.0f, 2.0f);
    const float mx = m_motion.x * m_sensitivityHorizontal * sensitivity;
    float my = m_motion.y * m_sensitivityVertical * sensitivity;
    if (invertY) my = -my;
    // Adds a share of the input to a share of the gap between input and velocity. With the default
    // factors, input 1 from rest and k = 1 give 10 + 10 = 20, which the cap below cuts to 2.5.
    engine::Vector2 a{mx * m_accelerationFactorRaw + (mx - m_moveVelocity.x) * m_accelerationFactorDelta * k,
                      my * m_accelerationFactorRaw + (my - m_moveVelocity.y) * m_accelerationFactorDelta * k};
    const float length = a.Magnitude();
    if (length <= 1e-5f)
        a = {};
    else if (length > m_maxAcceleration)
        a = a * (m_maxAcceleration / length);
    m_moveVelocity = m_moveVelocity + a * t;
    // The velocity is in degrees per step, so it is not multiplied by t.
    m_yaw = CameraAngles::WrapYawOnce(m_yaw + m_moveVelocity.x);
    m_pitch = engine::Mathf::Clamp(m_pitch - m_moveVelocity.y, -m_maxPitch, m_maxPitch);
    SetPosition();
    // Damps after the move, so the next step sees the reduced velocity. The clamp makes a long
    // frame stop the motion instead of reversing it: 4 * 0.5 = 2 counts as 1.
    m_moveVelocity = m_moveVelocity - m_moveVelocity * engine::Mathf::Clamp01(m_damping * t);
}
