/*
 * Callers leave commands between steps and Tick turns them into a position and a rotation. The
 * commanded speed and heading carry over from step to step, while the blend target and the facing
 * last one step and are wiped by ClearStepInputs. Parented mode replaces the whole flight branch
 * with an ease in the parent's local space, so the commanded speed neither acts nor decays until
 * ExitParentedMode. A step of zero time returns before anything is consumed.
 */
#include "game/flight/motion/NonDirectionalShipMotionController.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/flight/motion/ShipMotionServices.h"

VX_REGISTER_COMPONENT(NonDirectionalShipMotionController);

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void NonDirectionalShipMotionController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_maxSpeed", m_maxSpeed);
    engine::Field(v, "m_idleRotationMaxSpeed", m_idleRotationMaxSpeed);
    engine::Field(v, "m_parentedModeLerpSpeedMax", m_parentedModeLerpSpeedMax);
    engine::Field(v, "m_parentedModeLerpSpeedIncreaseRate", m_parentedModeLerpSpeedIncreaseRate);
    engine::Field(v, "m_accelerationRate", m_accelerationRate);
}

void NonDirectionalShipMotionController::OnEnable() { UpdateList::RegisterFixedUpdate(this); }

void NonDirectionalShipMotionController::OnDisable() { UpdateList::DeregisterFixedUpdate(this); }

void NonDirectionalShipMotionController::Accelerate(float delta) {
    // delta is added as it stands, not scaled by time. m_maxSpeed must not be negative: std::clamp
    // needs its low bound at or below its high one.
    m_currentSpeed = std::clamp(m_currentSpeed + delta, 0.0f, m_maxSpeed);
}

void NonDirectionalShipMotionController::SetBlendStateForFrame(const IBlendableMotionTarget& toBlendWith,
                                                               float blendAmt, float regularMotionAmount,
                                                               const Vector3& blendTargetLocalSpacePosition,
                                                               const Quaternion& targetRotation, float alignStrength) {
    m_alignTo = &toBlendWith;
    // Kept beside the raw pointer so that Tick can tell whether the target's object still lives
    // before it calls through m_alignTo.
    m_alignToTransform = &toBlendWith.GetTransform();
    m_alignBlendFactor = blendAmt;
    m_regularMotionAmount = regularMotionAmount;
    m_alignBlendOffsetting = blendTargetLocalSpacePosition;
    m_targetBlendRotation = targetRotation;
    // The heading outlasts the blend: ClearStepInputs does not bring the former m_activeAngle
    // back.
    m_activeAngle = targetRotation;
}

void NonDirectionalShipMotionController::ForceCurrentSpeedAndDirection(const Vector3& speedDirection) {
    m_activeAngle = Quaternion::LookRotation(speedDirection.Normalized());
    m_currentSpeed = std::min(speedDirection.Magnitude(), m_maxSpeed);
}

void NonDirectionalShipMotionController::SetFacingDirectionForFrame(const Vector3& fd) {
    m_facingDirection = fd;
    m_hasFacingDirection = true;
}

void NonDirectionalShipMotionController::EnterParentedMode(engine::Transform* parent,
                                                           const Vector3& targetLocalOffset) {
    // A second call while parented is ignored whole, new parent and offset included;
    // SetParentedModeOffset is the way to change the offset.
    if (m_inParentedMode) return;
    m_parentedModeLerpSpeed = 0.0f;
    GetTransform().SetParent(parent, true);
    // Gives the first parented step a fresh point to measure its velocity from, not the place
    // where an earlier docking ended.
    m_lastPosition = GetTransform().GetPosition();
    m_parentedModeLocalPositionTarget = targetLocalOffset;
    m_inParentedMode = true;
}

float NonDirectionalShipMotionController::GetParentedModeDelta() const {
    return (GetTransform().GetLocalPosition() - m_parentedModeLocalPositionTarget).Magnitude();
}

void NonDirectionalShipMotionController::ExitParentedMode() {
    if (!m_inParentedMode) return;
    m_parentedModeLerpSpeed = 0.0f;
    GetTransform().SetParent(ShipMotionServices::Get().GetPermanentSpawningHierarchy(), true);
    m_inParentedMode = false;
}

void NonDirectionalShipMotionController::ClearStepInputs() {
    m_alignTo = nullptr;
    m_alignToTransform = nullptr;
    m_alignBlendFactor = 0.0f;
    m_regularMotionAmount = 1.0f;
    m_hasFacingDirection = false;
    m_alignBlendOffsetting = Vector3::Zero;
}

void NonDirectionalShipMotionController::Tick() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (dt == 0.0f) return;
    engine::Transform& transform = GetTransform();

    if (m_inParentedMode) {
        m_parentedModeLerpSpeed =
            std::min(m_parentedModeLerpSpeed + dt * m_parentedModeLerpSpeedIncreaseRate, m_parentedModeLerpSpeedMax);
        // With the default rate of 2 and cap of 10 the ease speed peaks after 5 s; a step of 1/30
        // s then closes a third of the remaining gap. The clamp keeps a long step from
        // overshooting.
        const float t = Mathf::Clamp01(dt * m_parentedModeLerpSpeed);
        const Vector3 local = transform.GetLocalPosition();
        transform.SetLocalPosition(local + (m_parentedModeLocalPositionTarget - local) * t);
        transform.SetLocalRotation(Quaternion::Lerp(transform.GetLocalRotation(), Quaternion::Identity, t));
        const Vector3 position = transform.GetPosition();
        m_currentVelocity = (position - m_lastPosition) / dt;
        m_lastPosition = position;
        ClearStepInputs();
        return;
    }

    if (m_currentSpeed != m_currentSpeedTracker) {
        const float gap = m_currentSpeed - m_currentSpeedTracker;
        // Bounded by the gap, so the tracker lands on the command instead of swinging around it.
        const float step = std::min(m_accelerationRate * dt, std::fabs(gap));
        m_currentSpeedTracker += gap > 0.0f ? step : -step;
    }
    m_currentVelocity = (m_activeAngle * Vector3::Forward) * m_currentSpeedTracker;
    m_lastVelocity = m_currentVelocity;
    // Decays twice a step: a drone not told to go on slows down.
    m_currentSpeed -= m_currentSpeed * dt * 2.5f;
    // At 1/30 s each of the two lines leaves 11/12, so 100 ends near 84. The tracker above has
    // already used the value from before the decay.
    m_currentSpeed -= m_currentSpeed * dt * 2.5f;

    const Vector3 pos = transform.GetPosition();
    Vector3 newPos;
    const engine::Transform* alignTransform = m_alignToTransform.Get();
    if (m_alignBlendFactor == 0.0f || !m_alignTo || !alignTransform) {
        newPos = pos + m_currentVelocity * dt;
    } else {
        const Vector3 target = alignTransform->TransformPoint(m_alignBlendOffsetting);
        const float b = Mathf::Clamp01(m_alignBlendFactor);
        const Vector3 mixed = m_alignTo->GetVelocity() * b + m_currentVelocity * (1.0f - b);
        const Vector3 toTarget = target - pos;
        const float distance = toTarget.Magnitude();
        Vector3 p = pos + mixed * dt;
        // Far away, the drone's own share of the blend closes in at up to half its top speed; a
        // full blend factor of 1 cancels this term.
        if (distance > 40.0f) p += toTarget.Normalized() * (m_maxSpeed * 0.5f * dt * (1.0f - m_alignBlendFactor));
        // The pull is zero from 40 units outward and grows as the gap shrinks: at 20 units and
        // 1/30 s it is 0.5 * 10 / 30, a sixth of the gap.
        const float k = Mathf::Clamp01(Mathf::Clamp01(1.0f - distance / 40.0f) * dt * 10.0f);
        newPos = p + (target - p) * k;
        // Reports the real displacement, pull included, in place of the heading velocity stored
        // above.
        m_lastVelocity = (newPos - pos) / dt;
    }
    transform.SetPosition(newPos);

    const Vector3 facing = m_hasFacingDirection ? m_facingDirection : m_currentVelocity;
    Quaternion rotation = transform.GetRotation();
    // Nothing to face (a drone at rest without a facing): the body keeps its attitude.
    const Quaternion goal =
        facing.Magnitude() > 1e-5f ? Quaternion::LookRotation(facing, rotation * Vector3::Up) : rotation;
    rotation = Quaternion::RotateTowards(rotation, goal, m_idleRotationMaxSpeed * dt);
    // Applied after the turn and about the new forward, so the spin rolls the body without moving
    // its nose. The goal above takes its up from the current rotation, so the turn does not undo
    // the roll.
    rotation = Quaternion::AngleAxis(m_idleRotationMaxSpeed * dt, rotation * Vector3::Forward) * rotation;
    transform.SetRotation(rotation);

    ClearStepInputs();
}
