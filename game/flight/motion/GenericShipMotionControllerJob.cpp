// The fixed step of one ship, run by the motion batch on a worker: it touches the ship's two
// records and its own transform only.
#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/jobs/TransformAccess.h"
#include "engine/math/Mathf.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/frame/util/AimingUtils.h"

using engine::Mathf;
using engine::Quaternion;
using engine::TransformAccess;
using engine::Vector3;
using Info = GenericShipMotionController::ShipInfo;
using Constant = GenericShipMotionController::ShipInfoConstant;

namespace {

// Advances the arrival slide. m_introMovementLength is both the distance still to go and the mode
// switch, since Execute picks this branch while it is above zero. With 600 units left the speed is
// 300 + 1700 * 0.5 = 1150.
void DoIntroStep(Info& info, float dt, TransformAccess& transform) {
    const float left = info.m_introMovementLength;
    // Full speed until 800 units remain, easing to a crawl over the last 400.
    const float speed = 300.0f + 1700.0f * Mathf::Clamp01((left - 400.0f) / 400.0f);
    // The cap makes the last step land on zero exactly: with 4 units left and dt 1/30 the speed
    // asks for 10, but the step is 4, and 4 - 4 ends the slide.
    const float step = std::min(left, dt * speed);
    info.m_introMovementLength = left - step;
    const Vector3 facing = transform.GetRotation() * Vector3::Forward;
    transform.SetLocalPosition(transform.GetLocalPosition() + facing * step);
    // A zero dt gives a zero step, so the velocity is kept rather than becoming 0 / 0.
    if (dt != 0.0f) info.m_currentVelocity = facing * step / dt;
    info.m_lastFrameVelocity = info.m_currentVelocity;
    info.m_lastPosition = transform.GetPosition();
}

// Eases the ship to its target offset and to the parent's orientation. The lerp speed grows with
// time up to its cap, so the pull starts soft, and clamping t to 1 keeps a long step from
// overshooting.
void DoParentedStep(Info& info, const Constant& constant, float dt, TransformAccess& transform) {
    info.m_parentedModeLerpSpeed =
        std::min(info.m_parentedModeLerpSpeed + dt * constant.m_parentedModeLerpSpeedIncreaseRate,
                 constant.m_parentedModeLerpSpeedMax);
    const float t = Mathf::Clamp01(dt * info.m_parentedModeLerpSpeed);
    const Vector3 local = transform.GetLocalPosition();
    transform.SetLocalPosition(local + (info.m_parentedModeLocalPositionTarget - local) * t);
    transform.SetLocalRotation(Quaternion::Lerp(transform.GetLocalRotation(), Quaternion::Identity, t));
    // Read after both local writes and in world space, so the difference below includes the
    // parent's own movement as well as the ease.
    const Vector3 position = transform.GetPosition();
    if (dt != 0.0f) info.m_currentVelocity = (position - info.m_lastPosition) / dt;
    info.m_lastFrameVelocity = info.m_currentVelocity;
    info.m_lastPosition = position;
}

// Damps the stored velocity and turn rate, then moves either freely or blended with a target.
// m_currentVelocity keeps the ship's own damped motion, while m_lastFrameVelocity also takes what
// the drift or the blend adds, so a blend leaves no momentum for the next step.
void DoRegularStep(Info& info, const Constant& constant, float dt, TransformAccess& transform) {
    const Vector3 pos = transform.GetPosition();
    Quaternion rot = transform.GetRotation();

    Vector3 v = info.m_currentVelocity;
    OstervaineCommon::AimingUtils::Do60FPS([&](float h) { v = v * (1.0f - Mathf::Clamp01(constant.m_slowdown * h)); },
                                           dt);
    info.m_currentVelocity = v;

    float w = 0.0f;
    Vector3 n;
    info.m_currentAngularVelocity.ToAngleAxis(w, n);
    // Without a turn the axis has no meaning; a w of zero makes the rotation branches further down
    // skip n.
    if (w == 0.0f || std::isnan(w)) {
        w = 0.0f;
    } else {
        // Folds the angle into -180 to 180, so 350 becomes -10.
        if (w > 180.0f) w -= 360.0f;
        if (w < -180.0f) w += 360.0f;
        // A rotation and its negated quaternion are the same turn, read once as w about n and
        // once as -w: damp the size of the turn so both slow alike.
        OstervaineCommon::AimingUtils::Do60FPS(
            [&](float h) {
                // The loss per substep is at most m_rotateSlowdown and shrinks once |w| * h drops
                // below 1. With h 1/60 and a slowdown of 30, 90 goes to 60, then 30, then 15.
                const float sign = w < 0.0f ? -1.0f : 1.0f;
                w -= sign * constant.m_rotateSlowdown * Mathf::Clamp01(std::fabs(w) * h);
            },
            dt);
        // std::clamp needs its lower bound not above the upper one, so m_maxRotateVel must not be
        // negative.
        w = std::clamp(w, -constant.m_maxRotateVel, constant.m_maxRotateVel);
        info.m_currentAngularVelocity = Quaternion::AngleAxis(w, n);
    }

    const Vector3 facing = rot * Vector3::Forward;
    // Rolls the ship upright without changing where it points. Within about 18 degrees of vertical
    // the upright roll is ill-defined, so the step is skipped there.
    if (std::fabs(Vector3::Dot(facing, Vector3::Up)) < 0.95f && info.m_ignoreRealignThisFrame == 0)
        rot = Quaternion::RotateTowards(rot, Quaternion::LookRotation(facing), constant.m_returnToUpSpeed * dt);
    info.m_ignoreRealignThisFrame = 0;

    Vector3 newPos;
    if (info.m_alignBlendFactor == 0.0f) {
        info.m_blendedLastFrame = 0;
        info.m_lastFrameVelocity = v;
        // w is in degrees per second, so w * dt is this step's turn; multiplying on the left turns
        // about a world axis.
        if (w != 0.0f) rot = Quaternion::AngleAxis(w * dt, n) * rot;
        newPos = pos + v * dt;
        if (info.m_strafeSpeed != 0.0f) {
            const Vector3 turned = rot * Vector3::Forward;
            // Not normalised: it points to the ship's left in level flight.
            const Vector3 side = std::fabs(Vector3::Dot(turned, Vector3::Up)) < 0.95f
                                     ? Vector3::Cross(turned, Vector3::Up)
                                     : rot * Vector3::Right;
            newPos += side * (v.Magnitude() * info.m_strafeSpeed * dt);
        }
        const Vector3 d = info.m_rcsMovementTarget.Normalized();
        const float r = info.m_currentRcsSpeed;
        newPos += d * (r * dt);
        info.m_lastFrameVelocity += d * r;
        // Stored after the move, so a step drifts at the speed the previous one reached.
        info.m_currentRcsSpeed = std::clamp(
            Mathf::MoveTowards(r, info.m_rcsMovementTarget.Magnitude(), constant.m_rcsSpeedAcceleration * dt), 0.0f,
            constant.m_rcsSpeedMax);
    } else {
        const float b = Mathf::Clamp01(info.m_alignBlendFactor);
        // Scales both pulls below: the position closes by 3 * k0 and the rotation by 2 * k0, each
        // capped at 1. A factor of 1, dt 1/30 and strength 5 give k0 = 1/6, so half the distance
        // and a third of the turn.
        const float k0 = info.m_alignBlendFactor * dt * info.m_alignStrength;
        const float m = info.m_regularMotionAmount;
        info.m_blendedLastFrame = 1;
        const Vector3 mixed = v * (1.0f - b) + info.m_alignToVelocity * b;
        info.m_lastFrameVelocity = mixed + v * m;
        const Vector3 p = pos + info.m_lastFrameVelocity * dt;
        const float k = Mathf::Clamp01(3.0f * k0);
        newPos = p + (info.m_alignToBlendTargetPosition - p) * k;
        // Adds the pull towards the target, so the reported velocity matches the distance really
        // covered.
        if (dt > 0.0f) info.m_lastFrameVelocity += (newPos - p) / dt;
        rot = Quaternion::Lerp(rot, info.m_targetBlendRotation, Mathf::Clamp01(2.0f * k0));
        if (w != 0.0f) rot = Quaternion::AngleAxis(w * dt * m, n) * rot;
        info.m_currentRcsSpeed = 0.0f;
    }

    // These inputs last one step; whoever steers the ship has to set them again before the next.
    info.m_alignBlendFactor = 0.0f;
    info.m_regularMotionAmount = 1.0f;
    info.m_alignStrength = 0.0f;
    info.m_strafeSpeed = 0.0f;
    info.m_rcsMovementTarget = Vector3::Zero;
    transform.SetPositionAndRotation(newPos, rot);
}

}  // namespace

// Works on local copies and writes the changing record back once at the end. An unfinished arrival
// slide takes precedence over parented mode.
void GenericShipMotionController::DoRegularUpdateJob::Execute(size_t index, TransformAccess& transform) const {
    Info info = m_shipInfo[index];
    const Constant constant = m_shipInfoConstant[index];
    if (info.m_introMovementLength > 0.0f) {
        DoIntroStep(info, m_deltaTime, transform);
    } else if (constant.m_inParentedMode == 1) {
        DoParentedStep(info, constant, m_deltaTime, transform);
    } else {
        DoRegularStep(info, constant, m_deltaTime, transform);
    }
    m_shipInfo[index] = info;
}
