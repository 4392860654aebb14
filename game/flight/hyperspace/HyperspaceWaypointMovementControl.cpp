/*
 * Deploys a gate in two moves and reports the outcome through events. Deploy runs as a routine: it
 * lifts the gate along its own forward while turning it, then brings it to the target's place and
 * rotation. m_deploying holds the running routine, or 0, so that a new DoDeploy or a DoDestroy can
 * stop it.
 */
#include "game/flight/hyperspace/HyperspaceWaypointMovementControl.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/flight/hyperspace/HyperspaceJumpServices.h"

VX_REGISTER_COMPONENT(HyperspaceWaypointMovementControl);

using engine::Quaternion;
using engine::Vector3;

void HyperspaceWaypointMovementControl::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_lerpUpTime", m_lerpUpTime);
    engine::Field(v, "m_lerpUpDist", m_lerpUpDist);
    engine::Field(v, "m_lerpToPointTime", m_lerpToPointTime);
}

void HyperspaceWaypointMovementControl::DoDeploy(engine::Transform* target) {
    if (!target) return;
    // A deploy cut off by a new one raises neither event; listeners hear only how the new one
    // ends.
    if (m_deploying != 0) StopRoutine(m_deploying);
    m_deploying = StartRoutine(Deploy(target));
}

engine::Routine HyperspaceWaypointMovementControl::Deploy(engine::Transform* targetTransform) {
    // Held as a handle because the target can be destroyed between frames, while the routine is
    // suspended.
    const engine::Handle<engine::Transform> target(targetTransform);
    engine::Transform& gate = GetTransform();
    // Reparented with its world pose kept, before the start pose is read.
    if (engine::Transform* hierarchy = HyperspaceJumpServices::Get().GetCurrentSpawningHierarchy(true))
        gate.SetParent(hierarchy, true);
    float time = 0.0f;
    Vector3 startPos = gate.GetPosition();
    Quaternion startRot = gate.GetRotation();
    const Vector3 upPos = startPos + gate.GetForward() * m_lerpUpDist;
    // Points the gate's forward along its old up and its up along its old forward, a quarter turn.
    const Quaternion upRot = Quaternion::LookRotation(gate.GetUp(), gate.GetForward());
    // A time of 0 or less skips the loop, and with it the division by that time.
    while (time < m_lerpUpTime) {
        const float t = engine::Mathf::Clamp01(time / m_lerpUpTime);
        gate.SetPositionAndRotation(Vector3::Lerp(startPos, upPos, t), Quaternion::Slerp(startRot, upRot, t));
        co_await engine::NextFrame();
        time += static_cast<float>(engine::Time::DeltaTime());
    }
    // The loop ends without a pose at t = 1: with 1 s and frames of 0.4 s it draws 0, 0.4 and 0.8.
    // This sets the exact end, from which the second move starts.
    gate.SetPositionAndRotation(upPos, upRot);
    time = 0.0f;
    startPos = upPos;
    startRot = upRot;
    while (time < m_lerpToPointTime) {
        // Read again each frame, so the gate follows a target that moves.
        const engine::Transform* to = target.Get();
        if (!to) break;
        const float t = engine::Mathf::Clamp01(time / m_lerpToPointTime);
        gate.SetPositionAndRotation(Vector3::Lerp(startPos, to->GetPosition(), t),
                                    Quaternion::Slerp(startRot, to->GetRotation(), t));
        co_await engine::NextFrame();
        time += static_cast<float>(engine::Time::DeltaTime());
    }
    // Cleared before the events, so a listener that calls DoDeploy or DoDestroy does not stop the
    // routine it is being called from.
    m_deploying = 0;
    if (const engine::Transform* to = target.Get()) {
        // Lands exactly on the target, also when m_lerpToPointTime is 0 and the second loop never
        // ran.
        gate.SetPositionAndRotation(to->GetPosition(), to->GetRotation());
        OnDeployGateSuccess.Invoke();
    } else {
        // The place to deploy to went away mid-way: the deploy failed.
        OnDeployGateFailure.Invoke();
    }
}

// Raises the failure event whether or not a deploy was under way, even after one that succeeded.
// Listeners are called before the object is handed over for destruction.
void HyperspaceWaypointMovementControl::DoDestroy() {
    if (m_deploying != 0) StopRoutine(m_deploying);
    m_deploying = 0;
    OnDeployGateFailure.Invoke();
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(&GetGameObject());
}
