/*
 * Turns flight wishes into steering. The Do methods only store a target velocity and heading,
 * which stay in force until the next wish, and TickFor applies them to the motion controller once
 * per tick. An EMP comes first there, then avoiding an obstacle, then the wish. DoAlign is the
 * exception that also speaks to the controller directly, to blend this ship's motion with that of
 * the ship it aligns to.
 */
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SharedRandom.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/flight/softcollider/SoftCollider.h"

VX_REGISTER_COMPONENT(NonPlayerShipMovementBehaviour);

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
// Where v lies from a to b, clamped to 0..1; a band of no width is a step at a, so callers that
// pass equal bounds get the near or the far behaviour rather than a division by zero.
float Fraction01(float v, float a, float b) {
    const float width = b - a;
    if (std::fabs(width) < 1e-6f) return v > a ? 1.0f : 0.0f;
    // The bounds may also run downwards: from 10 to 0, a value of 4 gives 0.6.
    return Mathf::Clamp01((v - a) / width);
}
}  // namespace

void NonPlayerShipMovementBehaviour::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_orbitYAlignDistance", m_orbitYAlignDistance);
    engine::Field(v, "m_orbitSatisfactionCurve", m_orbitSatisfactionCurve);
    engine::Field(v, "m_controller", m_controller);
    engine::Field(v, "m_isAffectedByEMP", m_isAffectedByEMP);
    engine::Field(v, "m_softCollider", m_softCollider);
    engine::Field(v, "m_skipSoftColliderChecks", m_skipSoftColliderChecks);
}

GenericShipMotionController* NonPlayerShipMovementBehaviour::GetGenericMotionController() const {
    return dynamic_cast<GenericShipMotionController*>(m_controller.Get());
}

float NonPlayerShipMovementBehaviour::MaxSpeed() const {
    const ShipMotionControllerBase* controller = m_controller.Get();
    // Without a controller the top speed is 0, which makes the wishes scaled by it come to a
    // standstill.
    return controller ? controller->GetMaxSpeed() : 0.0f;
}

Vector3 NonPlayerShipMovementBehaviour::Position() const { return GetTransform().GetPosition(); }

void NonPlayerShipMovementBehaviour::DoFlyTowards(const Vector3& target, float speedMultiplier) {
    m_targetVelocity = (target - Position()).Normalized() * (MaxSpeed() * speedMultiplier);
    m_targetHeading = m_targetVelocity.Normalized();
}

void NonPlayerShipMovementBehaviour::DoFlyAway(const Vector3& awayFrom, float speedMultiplier) {
    // Leading by twice the current velocity keeps a ship that sits on the point on its course.
    const ShipMotionControllerBase* controller = m_controller.Get();
    const Vector3 velocity = controller ? controller->GetVelocity() : Vector3{};
    // A ship 10 short of the point and closing at 20 gets -10 + 40 = 30, so it flies on through;
    // closing at 4 it gets -10 + 8 = -2 and turns back.
    m_targetVelocity = (Position() + velocity * 2.0f - awayFrom).Normalized() * (MaxSpeed() * speedMultiplier);
    m_targetHeading = m_targetVelocity.Normalized();
}

void NonPlayerShipMovementBehaviour::DoFlyInDirection(const Vector3& delta, float speedMultiplier) {
    m_targetVelocity = delta.Normalized() * (MaxSpeed() * speedMultiplier);
    m_targetHeading = m_targetVelocity.Normalized();
}

void NonPlayerShipMovementBehaviour::DoFlyInDirectionMatchSpeed(const Vector3& delta, float targetVelocity) {
    // Takes a speed in absolute units, not a share of the top speed, and caps it at what the ship
    // can do.
    m_targetVelocity = delta.Normalized() * std::min(targetVelocity, MaxSpeed());
    m_targetHeading = m_targetVelocity.Normalized();
}

void NonPlayerShipMovementBehaviour::DoFace(const Vector3& direction) {
    // With a target speed of zero, TickFor brakes the ship while it turns to the heading.
    m_targetVelocity = {};
    m_targetHeading = direction.Normalized();
}

void NonPlayerShipMovementBehaviour::DoFlock(const Vector3& target, const Vector3& targetDir, float targetVelocity,
                                             float thresholdMin, float thresholdMax) {
    const Vector3 toLeader = target - Position();
    // Equal thresholds switch catching up off altogether, where Fraction01 alone would make them a
    // step. Otherwise b is 0 close to the leader and 1 far off.
    const float b = thresholdMin == thresholdMax ? 0.0f : Fraction01(toLeader.Magnitude(), thresholdMin, thresholdMax);
    // With thresholds 10 and 30, a leader 20 away gives b = 0.5: at a leader speed of 40 and a top
    // speed of 100 the ship flies at 70, its course halfway between the leader's and the line to
    // it.
    const float speed = targetVelocity + b * (MaxSpeed() - targetVelocity);
    const Vector3 course = targetDir.Normalized();
    const Vector3 direction = course + (toLeader.Normalized() - course) * b;
    m_targetVelocity = direction * speed;
    m_targetHeading = m_targetVelocity.Normalized();
}

void NonPlayerShipMovementBehaviour::DoOrbit(const Vector3& target, const Vector3& velocityOfOrbitPoint, float orbitMin,
                                             float orbitMax, float speedNormalised) {
    const Vector3 position = Position();
    const Vector3 d = (target - position).Normalized();
    const float dist = (target - position).Magnitude();
    // Sideways to the line to the target and level. A larger m_orbitYAlignDistance outweighs the
    // height difference in t, so the ship evens out its height more gently.
    const Vector3 c = Vector3::Cross(d, Vector3::Up) * m_orbitYAlignDistance;
    const Vector3 t = Vector3{c.x, target.y - position.y, c.z}.Normalized();
    const float s = m_orbitSatisfactionCurve.Evaluate(Fraction01(dist, orbitMin, orbitMax));
    // Three courses joined in two halves: at s = 0 straight away from the target, at 0.5 along the
    // orbit, at 1 straight in. Both halves give t at 0.5, so the course does not jump there.
    Vector3 direction =
        s < 0.5f ? -d + (t + d) * Mathf::Clamp01(2.0f * s) : t + (d - t) * Mathf::Clamp01(2.0f * (s - 0.5f));
    direction = direction.Normalized();
    // The point's own speed comes out of the ship's allowance: with 50 allowed and the point
    // moving at 20, 30 is left for the orbit and the sum stays within 50.
    m_targetVelocity =
        velocityOfOrbitPoint + direction * (MaxSpeed() * speedNormalised - velocityOfOrbitPoint.Magnitude());
    m_targetHeading = m_targetVelocity.Normalized();
}

void NonPlayerShipMovementBehaviour::DoAlign(const Vector3& target, const Vector3& velocityOfTarget,
                                             float toleranceDistance, float /*toleranceAngle*/, float getNearDist,
                                             const Vector3& fwdOfTarget, const NonPlayerShipAlignTarget& other,
                                             bool noAlignCheck, float alignStrength) {
    // Leaving here also keeps the blend below from being set while the ship is disabled.
    if (IsEmped()) return;
    const engine::Transform& self = GetTransform();
    const Vector3 position = self.GetPosition();
    const Vector3 forward = self.GetForward();
    const Vector3 targetForward = fwdOfTarget.Normalized();
    const float alignDot = noAlignCheck ? 0.0f : Vector3::Dot(forward, targetForward);
    const float dist = (target - position).Magnitude();
    // Out of range there is nothing to blend with yet; the ship just closes in at full speed.
    if (dist > getNearDist) {
        DoFlyTowards(target, 1.0f);
        return;
    }
    if (other.evasiveness >= 1.0f) {
        DoFlyAway(target, 1.0f);
        return;
    }
    // Leads the target along its nose while both face the same way and falls behind it when they
    // face opposite ways; without the align check it is the target itself.
    const Vector3 aimPoint = target + targetForward * (getNearDist * alignDot);
    const float k = Fraction01(dist, toleranceDistance, getNearDist);
    const Vector3 a = (aimPoint - position).Normalized();
    const float maxSpeed = MaxSpeed();
    // k is 0 within the tolerance and 1 at getNearDist. With 10 and 50, a distance of 30 gives
    // 0.5, halfway between matching the target's velocity and closing at full speed.
    m_targetVelocity = velocityOfTarget + (a * maxSpeed - velocityOfTarget) * k;
    m_targetHeading = fwdOfTarget + (a * maxSpeed - fwdOfTarget) * k;
    if (!other.motion) return;

    const engine::Transform& otherTransform = other.motion->GetTransform();
    // Closeness counts only when both ships face roughly the same way; otherwise m is 0 and the
    // ship keeps flying by its own motion.
    const float m = Vector3::Dot(forward, otherTransform.GetForward()) > 0.0f ? 1.0f - k : 0.0f;
    // Squared so that the blend starts softly: m = 0.5 gives 0.7 * 0.7 = 0.49, and from about 0.71
    // on it is full.
    const float blendAmt = Mathf::Clamp01(1.4f * m) * Mathf::Clamp01(1.4f * m);
    float regularMotionAmount = Mathf::Clamp01(1.5f * (1.0f - m));
    // The target has slipped behind the nose of an aligned ship, so its own motion is cut by up to
    // a half.
    if (alignDot > 0.0f && Vector3::Dot((target - position).Normalized(), forward) < 0.0f)
        regularMotionAmount = Mathf::Clamp01(regularMotionAmount - 0.5f * alignDot);
    const float e = other.evasiveness;
    // Evasiveness loosens the hold only down to 0.55, about 0.30 once squared; values of 1 and
    // above have already left by flying away. A negative value gives the full hold.
    const float hold = e >= 0.0f ? 1.0f - std::min(e, 0.45f) : 1.0f;
    if (ShipMotionControllerBase* controller = m_controller.Get())
        controller->SetBlendStateForFrame(*other.motion, blendAmt, regularMotionAmount,
                                          otherTransform.InverseTransformPoint(target), otherTransform.GetRotation(),
                                          hold * hold * alignStrength);
}

void NonPlayerShipMovementBehaviour::AimInDirection(const Vector3& delta) {
    ShipMotionControllerBase* controller = m_controller.Get();
    if (!controller) return;
    // The ship's own up is the reference, so turning does not level it to the world.
    controller->RotateTowards(Quaternion::LookRotation(delta.Normalized(), GetTransform().GetUp()));
}

void NonPlayerShipMovementBehaviour::Tick() { TickFor(static_cast<float>(engine::Time::DeltaTime())); }

void NonPlayerShipMovementBehaviour::TickFor(float dt) {
    ShipMotionControllerBase* controller = m_controller.Get();
    if (!controller || controller->IsInParentedMode()) return;

    if (IsEmped()) {
        // The draws and the entry velocity are taken once per EMP, on its first tick; the flag is
        // cleared further down when normal ticking resumes.
        if (!m_wasEmped) {
            m_wasEmped = true;
            m_empTime = 0.0f;
            m_empRandomSlowdownDuration = engine::SharedRandom::Range(1.0f, 5.0f);
            m_empRotationSpeed = engine::SharedRandom::Range(-6.5f, 6.5f);
            m_empInitialVelocity = controller->GetVelocity();
        }
        m_empTime += dt;
        const engine::Transform& self = GetTransform();
        controller->RotateTowards(Quaternion::AngleAxis(m_empRotationSpeed, self.GetForward()) * self.GetRotation());
        // Fades in a straight line to nothing: entering at 40 with a duration of 4 s, the value is
        // 30 after one second and 0 from the fourth on.
        controller->Accelerate(m_empInitialVelocity.Magnitude() *
                               (1.0f - Mathf::Clamp01(m_empTime / m_empRandomSlowdownDuration)));
        return;  // the wish waits for the EMP to end
    }
    m_wasEmped = false;

    if (!m_skipSoftColliderChecks) {
        const SoftCollider* soft = m_softCollider.Get();
        const SoftCollider* obstacle = soft ? soft->GetMajorCollision() : nullptr;
        bool avoid = true;
        if (obstacle) {
            m_softColliderAway = -(obstacle->GetObstacleCentreTransform().GetPosition() - Position()).Normalized();
            // Renewed on each tick with an obstacle, so the ship keeps to its last escape course
            // for 5 s after the obstacle is gone. The time runs down only in this block, not
            // during an EMP or while the checks are skipped.
            m_softColliderAwayDelay = 5.0f;
        } else if (m_softColliderAwayDelay > 0.0f) {
            m_softColliderAwayDelay -= dt;
        } else {
            avoid = false;
        }
        if (avoid) {
            AimInDirection(m_softColliderAway);
            // Full thrust once the nose points away, none when side on, and negative while it
            // still faces the obstacle, so the ship does not drive into it as it turns.
            controller->Accelerate(Vector3::Dot(GetTransform().GetForward(), m_softColliderAway) * MaxSpeed());
            return;
        }
    }

    // A zero heading names no direction, so the ship keeps its attitude and only its speed is
    // adjusted.
    if (m_targetHeading != Vector3{}) AimInDirection(m_targetHeading);
    // Only the speeds are compared, as the direction comes from the turn above: a wish of 60 at a
    // speed of 45 asks for 15, and a faster ship gets a negative value that slows it.
    controller->Accelerate(m_targetVelocity.Magnitude() - controller->GetVelocity().Magnitude());
}
