/*
 * Runs the mount as one chain per tick: gates, aim, turn, fire. A mount that is switched off,
 * waiting for its animation, without a target or without power is steered back to yaw 0 and pitch
 * 0 and holds fire. Otherwise AimAt finds the lead point, has UpdateAim turn the nodes and then
 * judges range and alignment. SetWeaponsFiring passes the verdict on at the end of each tick, so a
 * closed gate also stops the guns.
 */
#include "game/combat/weapons/ShipStandaloneTurret.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "game/combat/finders/TargetFinderBase.h"
#include "game/combat/npc/EvasivenessHelpers.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/ShipTurretPowerProviderBase.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/frame/util/AimingUtils.h"

VX_REGISTER_COMPONENT(ShipStandaloneTurret);

using engine::Vector3;
using OstervaineCommon::AimingUtils;

namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
}  // namespace

void ShipStandaloneTurret::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shipTurrets", m_shipTurrets);
    engine::Field(v, "m_targetFinder", m_targetFinder);
    engine::Field(v, "m_maxRotationY", m_maxRotationY);
    engine::Field(v, "m_maxRotationX", m_maxRotationX);
    engine::Field(v, "m_minRotationY", m_minRotationY);
    engine::Field(v, "m_minRotationX", m_minRotationX);
    engine::Field(v, "m_rotationNodeY", m_rotationNodeY);
    engine::Field(v, "m_rotationNodeX", m_rotationNodeX);
    engine::Field(v, "m_currentAimingDirectionNode", m_currentAimingDirectionNode);
    engine::Field(v, "m_aimSpeedDegrees", m_aimSpeedDegrees);
    engine::Field(v, "m_aimAcceleration", m_aimAcceleration);
    engine::Field(v, "m_damping", m_damping);
    engine::Field(v, "m_evasivenessHelper", m_evasivenessHelper);
    engine::Field(v, "m_useEnemyInaccuracyScaling", m_useEnemyInaccuracyScaling);
    engine::Field(v, "m_enabled", m_enabled);
    engine::Field(v, "m_doEnableAnimation", m_doEnableAnimation);
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_animatorEnabledFlag", m_animatorEnabledFlag);
    engine::Field(v, "m_waitForAnimationLength", m_waitForAnimationLength);
    engine::Field(v, "m_thisIdentifier", m_thisIdentifier);
    engine::Field(v, "m_usePowerProvider", m_usePowerProvider);
    engine::Field(v, "m_powerProvider", m_powerProvider);
    engine::Field(v, "m_firingRange", m_firingRange);
}

void ShipStandaloneTurret::SetAttackEnabled(bool enabled) {
    // Repeating the current state must not restart the countdown, or a caller that sets it every
    // frame would keep the mount idle.
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    if (!m_doEnableAnimation) return;
    m_animationCountdown = m_waitForAnimationLength;
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(m_animatorEnabledFlag, enabled);
}

void ShipStandaloneTurret::Tick() { TickFor(static_cast<float>(engine::Time::DeltaTime())); }

void ShipStandaloneTurret::TickFor(float dt) {
    bool firing = false;
    float distance = 0.0f;
    if (!m_enabled) {
        UpdateAim(0.0f, 0.0f, dt);
    } else if (m_animationCountdown > 0.0f) {
        m_animationCountdown -= dt;
        UpdateAim(0.0f, 0.0f, dt);
    } else {
        const TargetFinderBase* finder = m_targetFinder.Get();
        TargetIdentifier* target = finder ? finder->GetBestTarget() : nullptr;
        if (target != m_previousTarget.Get()) {
            m_previousTarget = target;
            // Zero here turns negative with the subtraction below, which makes AimAt pick a new
            // offset in the same tick. Losing a target and getting it back counts as a change too.
            m_timeToNewRandomOffset = 0.0f;
        }
        m_timeToNewRandomOffset -= dt;
        const ShipTurretPowerProviderBase* power = m_powerProvider.Get();
        // A mount that needs a provider but has none set counts as unpowered.
        const bool powered = !m_usePowerProvider || (power && power->IsPowered());
        if (!target || !powered) {
            UpdateAim(0.0f, 0.0f, dt);
        } else {
            firing = AimAt(*target, dt, distance);
        }
    }
    SetWeaponsFiring(firing, distance);
}

bool ShipStandaloneTurret::AimAt(const TargetIdentifier& target, float dt, float& distance) {
    const engine::Transform* muzzleNode = m_currentAimingDirectionNode.Get();
    const engine::Transform& muzzleTransform = muzzleNode ? *muzzleNode : GetTransform();
    const Vector3 muzzle = muzzleTransform.GetPosition();
    if (m_timeToNewRandomOffset < 0.0f) {
        m_randomOffset = target.GetRandomPositionWithin();
        m_timeToNewRandomOffset = c_randomOffsetLifetime;
    }
    // The offset is kept in the target's own axes and rotated each tick, so the aim stays on the
    // same spot of the hull while the target turns.
    const Vector3 point = target.GetPosition() + target.GetMainTransform().GetRotation() * m_randomOffset;
    const TargetIdentifier* own = m_thisIdentifier.Get();
    // The lead works on velocity relative to the firer; without an own identifier the mount counts
    // as standing still.
    const Vector3 relative = target.GetVelocity() - (own ? own->GetVelocity() : Vector3{});
    const ShipTurretWeapon* first = m_shipTurrets.empty() ? nullptr : m_shipTurrets.front().Get();
    const float speed = first ? first->GetWeaponVelocity() : 0.0f;
    const bool aimAhead = first && first->GetAimAheadFrame();
    Vector3 aim = AimingUtils::GetAimAheadTarget(muzzle, point, relative, speed, aimAhead);
    if (const EvasivenessHelpers* evasion = m_evasivenessHelper.Get())
        aim = aim + evasion->GetPhaseOffset(target, 1.0f);

    // Angles are taken in the mount's space, not the muzzle's, because UpdateAim wants absolute
    // angles from the rest pose rather than the remaining error.
    const Vector3 v = GetTransform().InverseTransformDirection(aim - muzzle);
    // Up is negative pitch: a point 100 up and 100 ahead gives -45 degrees.
    const float pitch = std::atan2(-v.y, std::sqrt(v.z * v.z + v.x * v.x)) * kDegrees;
    const float yaw = std::atan2(v.x, v.z) * kDegrees;
    // A NaN that got into the stored angles would stay there through every later step, so a bad
    // aim point skips the turn.
    if (std::isfinite(pitch) && std::isfinite(yaw)) UpdateAim(yaw, pitch, dt);

    // Alignment is read from where the muzzle points after this step's turn.
    const Vector3 toAim = aim - muzzle;
    distance = toAim.Magnitude();
    // The dot product limit of 0.9 allows the muzzle to be about 25.8 degrees off the aim point.
    return distance < m_firingRange && Vector3::Dot(toAim.Normalized(), muzzleTransform.GetForward()) > c_fireAlignment;
}

// The X members hold yaw and the Y members pitch, limits included, while the nodes are named after
// the axis they turn about: m_angleX turns m_rotationNodeY. Each axis gains velocity in proportion
// to its error, moves, is damped and then closes part of the remaining error directly.
void ShipStandaloneTurret::UpdateAim(float aimXTarget, float aimYTarget, float dt) {
    const float oldYaw = m_angleX;
    const float oldPitch = m_angleY;
    const float limit = m_aimSpeedDegrees;
    const float ey = AimingUtils::GetWrappedAngle(aimYTarget - m_angleY);
    // Acceleration reaches its full value at 90 degrees of error. With the default 180 and dt 0.02
    // that adds 3.6 degrees per second in one step, and half as much at 45 degrees.
    m_yRotateVelocity = std::clamp(m_yRotateVelocity + ey / 90.0f * dt * m_aimAcceleration, -limit, limit);
    m_angleY += dt * m_yRotateVelocity;
    const float ex = AimingUtils::GetWrappedAngle(aimXTarget - m_angleX);
    m_xRotateVelocity = std::clamp(m_xRotateVelocity + ex / 90.0f * dt * m_aimAcceleration, -limit, limit);
    m_angleX += dt * m_xRotateVelocity;
    m_yRotateVelocity -= m_damping * dt * m_yRotateVelocity;
    m_xRotateVelocity -= m_damping * dt * m_xRotateVelocity;
    m_angleY = AimingUtils::GetWrappedAngle(m_angleY);
    m_angleX = AimingUtils::GetWrappedAngle(m_angleX);
    // At dt 0.02 this closes a tenth of what is left, on top of the velocity's move; the clamp
    // stops a long frame from overshooting the target.
    const float blend = std::clamp(5.0f * dt, 0.0f, 1.0f);
    m_angleX += blend * AimingUtils::GetWrappedAngle(aimXTarget - m_angleX);
    m_angleY += blend * AimingUtils::GetWrappedAngle(aimYTarget - m_angleY);
    // std::clamp needs its bounds in order, so a maximum below the minimum pins the angle to the
    // minimum. The default limits are all 0, which keeps the mount at rest until content widens
    // them.
    m_angleX = std::clamp(m_angleX, m_minRotationX, std::max(m_minRotationX, m_maxRotationX));
    m_angleY = std::clamp(m_angleY, m_minRotationY, std::max(m_minRotationY, m_maxRotationY));
    if (m_angleY != oldPitch)
        if (engine::Transform* node = m_rotationNodeX.Get())
            node->SetLocalRotation(engine::Quaternion::AngleAxis(m_angleY, Vector3(1.0f, 0.0f, 0.0f)));
    if (m_angleX != oldYaw)
        if (engine::Transform* node = m_rotationNodeY.Get())
            node->SetLocalRotation(engine::Quaternion::AngleAxis(m_angleX, Vector3(0.0f, 1.0f, 0.0f)));
}

void ShipStandaloneTurret::SetWeaponsFiring(bool firing, float distance) {
    m_firing = firing;
    for (const auto& handle : m_shipTurrets)
        if (ShipTurretWeapon* weapon = handle.Get()) {
            // The distance is sent before the firing flag, so a weapon that starts firing already
            // has this tick's value. Holding fire leaves its last distance in place.
            if (firing) weapon->SetTargetDistance(distance);
            weapon->SetIsFiring(firing, nullptr);
        }
}
