/*
 * Turns pan and tilt input into a yaw and a pitch, and places the rig's nodes from those two
 * angles. Each frame LateUpdate reads the player's options, Step moves the angles and SetPosition
 * places the nodes. The nodes go in a fixed order, height, orbit, arm, since each is set off from
 * the one before. The last pan and tilt are kept until new ones arrive, so whoever sends them must
 * also send zero to stop.
 */
#include "game/frontend/camera/TargetingCameraAdjust.h"

#include <cmath>
#include <limits>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/frontend/camera/CameraAngles.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"

VX_REGISTER_COMPONENT(TargetingCameraAdjust);

using CameraAngles::c_degToRad;
using CameraAngles::c_radToDeg;

void TargetingCameraAdjust::VisitFields(engine::FieldVisitor& v) {
    ShipCamera::VisitFields(v);
    engine::Field(v, "m_heightNode", m_heightNode);
    engine::Field(v, "m_orbitNode", m_orbitNode);
    engine::Field(v, "m_cameraArm", m_cameraArm);
    engine::Field(v, "m_cameraExtraPitchNodeArm", m_cameraExtraPitchNodeArm);
    engine::Field(v, "m_playerShip", m_playerShip);
    engine::Field(v, "m_verticalOffset", m_verticalOffset);
    engine::Field(v, "m_verticalOffsetWhenShipPitched", m_verticalOffsetWhenShipPitched);
    engine::Field(v, "m_orbitOffsetMaxSide", m_orbitOffsetMaxSide);
    engine::Field(v, "m_orbitOffsetMaxFront", m_orbitOffsetMaxFront);
    engine::Field(v, "m_armLength", m_armLength);
    engine::Field(v, "m_maxArmAngle", m_maxArmAngle);
    engine::Field(v, "m_maxExtraPitch", m_maxExtraPitch);
    engine::Field(v, "m_heightTransitionForward", m_heightTransitionForward);
    engine::Field(v, "m_heightTransitionSide", m_heightTransitionSide);
    engine::Field(v, "m_heightTransitionSpeedThresholdDead", m_heightTransitionSpeedThresholdDead);
    engine::Field(v, "m_heightTransitionSpeedThresholdMax", m_heightTransitionSpeedThresholdMax);
    engine::Field(v, "m_heightTransitionTime", m_heightTransitionTime);
    engine::Field(v, "m_heightTransitionTimeMid", m_heightTransitionTimeMid);
    engine::Field(v, "m_sensitivityVertical", m_sensitivityVertical);
    engine::Field(v, "m_sensitivityHorizontal", m_sensitivityHorizontal);
    engine::Field(v, "m_accelerationFactor", m_accelerationFactor);
    engine::Field(v, "m_maxAcceleration", m_maxAcceleration);
    engine::Field(v, "m_applyDampingThreshold", m_applyDampingThreshold);
    engine::Field(v, "m_damping", m_damping);
}

// Takes yaw and pitch from the main camera's forward vector, so (1, 0, 0) gives yaw 90 and pitch
// 0, then snaps the nodes there. The clamp keeps a y rounded past 1 from making asin return NaN.
void TargetingCameraAdjust::InheritPosition() {
    if (const engine::Camera* main = engine::Camera::GetMain()) {
        const engine::Vector3 f = main->GetTransform().GetRotation() * engine::Vector3::Forward;
        m_yaw = std::atan2(f.x, f.z) * c_radToDeg;
        m_pitch = std::asin(engine::Mathf::Clamp(f.y, -1.0f, 1.0f)) * c_radToDeg;
    }
    SetPosition(false);
}

void TargetingCameraAdjust::LateUpdate() {
    const SystemData* data = SaveTypeAccess::CurrentSystemData();
    Options options;
    if (data) {
        // Filled by position, so the order must match Options: three bools in a row would swap
        // without a compile error. With no data the defaults stay.
        options = {data->GetSensitivityTargetingActual(), data->GetInvert(), data->UseGyroAim(),
                   data->GetInvertYMotionAiming()};
    }
    Step(static_cast<float>(engine::Time::DeltaTime()), options, static_cast<float>(engine::Time::TimeScale()));
}

void TargetingCameraAdjust::Step(float t, const Options& options, float timeScale) {
    engine::Vector2 m{m_motion.x * m_sensitivityHorizontal, m_motion.y * m_sensitivityVertical};
    if (options.invertY) m.y = -m.y;
    // Below the threshold the view coasts on the stored velocity, which then shrinks: at 30 frames
    // a second with damping 0.1 it loses 1/30 * 0.1 * 60 = 20% a frame. The clamp stops a long
    // frame from reversing it.
    if (m.Magnitude() < m_applyDampingThreshold) {
        const engine::Vector2 w = m_moveVelocity;
        m_moveVelocity = w - w * engine::Mathf::Clamp01(t * m_damping * 60.0f);
        m = m + w;
    } else {
        m_moveVelocity = m;
    }
    // The stored velocity has neither sensitivity nor amplification in it, so coasting gets both
    // afresh each frame. With factor 2 and maximum 3, a move of 1 stays 1, 4 becomes 8 and 10
    // becomes 30.
    const float s = options.sensitivity;
    m = m * s;
    const float f = engine::Mathf::Clamp(m.Magnitude() / m_accelerationFactor, 1.0f, m_maxAcceleration);
    m = m * f;
    // Added after the amplification and never stored, so tilt neither speeds up nor coasts. It has
    // its own inversion.
    if (options.gyroAim) {
        m.y += s * m_acceleration.x * 4.0f * (options.gyroInvertY ? -1.0f : 1.0f);
        m.x += s * m_acceleration.y * 5.0f;
    }
    // SetPosition needs the yaw within 180 either way; beyond that its sigma would stick at 0.
    m_yaw = CameraAngles::WrapYawOnce(m_yaw + m.x);
    const float limit = m_maxArmAngle + m_maxExtraPitch;
    m_pitch = engine::Mathf::Clamp(m_pitch + m.y, -limit, limit);
    SetPosition(true, t, timeScale);
}

void TargetingCameraAdjust::SetPosition(bool smooth, float t, float timeScale) {
    const engine::GameObject* shipObject = m_playerShip.Get();
    if (!shipObject) return;
    const engine::Transform& ship = shipObject->GetTransform();
    const engine::Vector3 shipPosition = ship.GetPosition();
    const engine::Vector3 shipForward = ship.GetRotation() * engine::Vector3::Forward;
    const engine::Vector3 up = engine::Vector3::Up;

    // 0 at yaw 0 or 180, 1 at 90 either way. Yaw 45 gives 0.5, so thresholds of -10 and -20 blend
    // to -15.
    const float sigma = engine::Mathf::Clamp01(1.0f - std::abs((std::abs(m_yaw) / 180.0f - 0.5f) * 2.0f));
    const float threshold = m_heightTransitionForward + (m_heightTransitionSide - m_heightTransitionForward) * sigma;
    // A level ship is 90 degrees from up, giving tau 0 and the full offset; straight up or down
    // gives 1. At 45 degrees, offsets 4 and 2 blend to 3.
    const float alpha = engine::Vector3::Angle(up, shipForward);
    const float tau = std::min(1.0f, std::abs(alpha / 90.0f - 1.0f));
    const float h = m_verticalOffset + (m_verticalOffsetWhenShipPitched - m_verticalOffset) * tau;
    const float side = m_pitch >= threshold ? 1.0f : -1.0f;
    const engine::Vector3 target = shipPosition + up * (h * side);

    engine::Transform* heightNode = m_heightNode.Get();
    if (heightNode) {
        if (!smooth) {
            heightNode->SetPosition(target);
        } else {
            const engine::Vector3 at = heightNode->GetPosition();
            // Distances to the upper and lower resting places give epsilon: 1 at either end, 0
            // halfway. Distances 2 and 6 give 0.5. If both are 0 the ratio would be 0/0, so it
            // counts as an end.
            const float a = (at - (shipPosition + up * h)).Magnitude();
            const float b = (at - (shipPosition - up * h)).Magnitude();
            const float epsilon = a + b > 0.0f ? std::min(1.0f, std::abs(a / (a + b) - 0.5f) * 2.0f) : 1.0f;
            const float dead = m_heightTransitionSpeedThresholdDead;
            const float max = m_heightTransitionSpeedThresholdMax;
            // 0 while the pitch is within the dead zone of the threshold, 1 from the maximum on.
            // Equal limits would divide by zero.
            const float beta =
                dead == max ? 0.0f : engine::Mathf::Clamp01((std::abs(m_pitch - threshold) - dead) / (max - dead));
            // With times 0.2 and 0.8, epsilon 1 and beta 0 give 0.2; epsilon 0 or beta 1 gives
            // 0.8. Stored before the time scale is applied.
            m_lastSmoothTime = m_heightTransitionTimeMid + engine::Mathf::Clamp01(epsilon * (1.0f - beta)) *
                                                               (m_heightTransitionTime - m_heightTransitionTimeMid);
            const float smoothTime = m_lastSmoothTime * timeScale;
            constexpr float noLimit = std::numeric_limits<float>::infinity();
            // SmoothDamp carries its speed between frames in m_transitionVelocity, one component
            // per axis.
            heightNode->SetPosition(
                {engine::Mathf::SmoothDamp(at.x, target.x, m_transitionVelocity.x, smoothTime, noLimit, t),
                 engine::Mathf::SmoothDamp(at.y, target.y, m_transitionVelocity.y, smoothTime, noLimit, t),
                 engine::Mathf::SmoothDamp(at.z, target.z, m_transitionVelocity.z, smoothTime, noLimit, t)});
        }
    }
    const engine::Vector3 heightAt = heightNode ? heightNode->GetPosition() : target;

    const float p = m_pitch * c_degToRad;
    const float y = m_yaw * c_degToRad;
    // Points level and away from the view direction, so the orbit node shifts towards the camera's
    // side.
    const engine::Vector3 g = engine::Vector3{std::sin(y), 0.0f, std::cos(y)} * -std::cos(p);
    const float mu = engine::Vector3::Angle(shipForward, g) * c_degToRad;
    const float F = m_orbitOffsetMaxFront, S = m_orbitOffsetMaxSide;
    // Radius of an ellipse at angle mu from the ship's nose: with F 10 and S 6 it is 60/6 = 10
    // along the ship and 60/10 = 6 across. The ratio scales it, so half the arm angle gives 5 or
    // 3, and past the limit it grows no more.
    const float denominator = std::sqrt(F * F * std::sin(mu) * std::sin(mu) + S * S * std::cos(mu) * std::cos(mu));
    const float ratio = std::abs(engine::Mathf::Clamp(m_pitch / m_maxArmAngle, -1.0f, 1.0f));
    const float r = denominator > 0.0f ? ratio * F * S / denominator : 0.0f;
    const engine::Vector3 orbitAt = heightAt + g.Normalized() * r;
    if (engine::Transform* orbit = m_orbitNode.Get()) orbit->SetPosition(orbitAt);

    const float clamped = engine::Mathf::Clamp(m_pitch, -m_maxArmAngle, m_maxArmAngle) * c_degToRad;
    const engine::Vector3 e =
        engine::Vector3{std::cos(clamped) * std::sin(y), std::sin(p), std::cos(clamped) * std::cos(y)}.Normalized();
    if (engine::Transform* arm = m_cameraArm.Get()) {
        // Position first: the rotation below is worked out from where the arm now stands.
        arm->SetPosition(orbitAt - e * m_armLength);
        arm->SetRotation(engine::Quaternion::LookRotation(orbitAt - arm->GetPosition(), up));
    }
    float q = 0.0f;
    // fmod takes one arm angle off and keeps the sign: 70 with limits 60 and 20 leaves 10, so q is
    // 0.5; -70 gives -0.5. This needs m_maxExtraPitch below m_maxArmAngle, or the remainder would
    // wrap to 0. A negative angle about Right tilts up.
    if (std::abs(m_pitch) >= m_maxArmAngle)
        q = engine::Mathf::Clamp(std::fmod(m_pitch, m_maxArmAngle) / m_maxExtraPitch, -1.0f, 1.0f);
    if (engine::Transform* extra = m_cameraExtraPitchNodeArm.Get())
        extra->SetLocalRotation(engine::Quaternion::AngleAxis(-q * m_maxExtraPitch, engine::Vector3::Right));
}
