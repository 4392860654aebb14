/*
 * Carries an object through the beam's work as a chain of per-frame steps: grab, pull to the door,
 * pull inside, and separately an eject warning followed by the eject. Each step moves the object
 * or the beam's tip a little per tick, and on reaching its goal queues the next one with the same
 * beam, runner and object. Door locks, open requests and the room alert outlive the step that made
 * them, so a later step or a cancel has to give them back. Beam and object are held by handles and
 * tested again on each tick, since either can vanish midway.
 */
#include "game/ship/tractorbeam/TractorBeamInstructions.h"

#include <algorithm>
#include <memory>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

using engine::Mathf;
using engine::Transform;
using engine::Vector3;

namespace {

float Dt() { return static_cast<float>(engine::Time::DeltaTime()); }

// A beam without a cargo-bay room has no alert to change, and the call does nothing.
void SetAlert(TractorBeam* beam, bool raised) {
    if (ShipRoomArea* room = beam->GetCargoBayRoom()) raised ? room->SetAlert() : room->RemoveAlert();
}

}  // namespace

TractorBeamInstructionBase::TractorBeamInstructionBase(TractorBeam* beam, InstructionRunner* runner,
                                                       TractorBeamGrabbableObject* object)
    : m_tractorBeam(beam), m_instructionRunner(runner), m_grabbableObject(object) {}

bool TractorBeamInstructionBase::IsBroken() const {
    // The order matters: the object must be known to exist before its base transform is asked for.
    return !m_tractorBeam || !m_grabbableObject || !m_grabbableObject->GetBaseTransform();
}

void TractorBeamInstructionBase::TipFollowsObject() const {
    m_tractorBeam->SetTractorBeamWorldSpace(m_grabbableObject->GetBaseTransform()->GetPosition());
    m_tractorBeam->ShowBeam();
}

// The caller must have checked the beam, which is used here without a test. The object may be
// gone; the beam is still switched off then.
void TractorBeamInstructionBase::ReturnToSpace() const {
    m_tractorBeam->Post("TRACTORBEAM_END");
    if (m_grabbableObject) {
        // The grab cleared this flag, so without setting it again the object could not be picked
        // up a second time.
        m_grabbableObject->SetGrabbable(true, false);
        m_grabbableObject->SetReleased(nullptr, false);
    }
    m_tractorBeam->HideBeam();
}

// --- the grab: the tip reaches out to the object

void TractorBeamInstructionGrabTarget::DoBegin() {
    // Leaves m_begun false, so a later cancel has nothing to undo.
    if (!m_tractorBeam || !m_grabbableObject) return;
    m_begun = true;
    m_tractorBeam->Post("TRACTORBEAM_START");
    m_grabbableObject->SetGrabbed(m_tractorBeam->GetShipHierarchyTransform());
    SetAlert(m_tractorBeam.Get(), true);
    m_tractorBeam->ResetTractorBeamPosition();
}

InstructionBaseRunResult TractorBeamInstructionGrabTarget::Run() {
    if (IsBroken()) return InstructionBaseRunResult::IsFinished;
    const Vector3 tip = m_tractorBeam->GetTractorBeamWorldSpace();
    const Vector3 object = m_grabbableObject->GetBaseTransform()->GetPosition();
    const float distance = Vector3::Distance(tip, object);
    // The tip covers 10 units a second, at most 1 unit a tick: 0.2 at 0.02 s a frame. An object 20
    // units away is reached to within 5 after about 1.5 s.
    m_tractorBeam->SetTractorBeamWorldSpace(Vector3::MoveTowards(tip, object, Mathf::Clamp01(10.0f * Dt())));
    m_tractorBeam->ShowBeam();
    // Tested on the distance before this tick's move. The alert stays raised on purpose of the
    // chain: the next step lowers it when it sets the doors.
    if (distance >= 5.0f) return InstructionBaseRunResult::IsStillRunning;
    if (m_instructionRunner)
        m_instructionRunner->QueueAction(std::make_shared<TractorBeamInstructionMoveToExternalTransform>(
                                             m_tractorBeam.Get(), m_instructionRunner.Get(), m_grabbableObject.Get()),
                                         false);
    return InstructionBaseRunResult::IsFinished;
}

void TractorBeamInstructionGrabTarget::DoCancel() {
    if (!m_begun || !m_tractorBeam) return;
    ReturnToSpace();
    SetAlert(m_tractorBeam.Get(), false);
}

// --- the pull to the point outside the cargo-bay door

void TractorBeamInstructionMoveToExternalTransform::DoBegin() {
    m_begun = true;
    m_doorsSet = false;
}

InstructionBaseRunResult TractorBeamInstructionMoveToExternalTransform::Run() {
    if (IsBroken() || !m_tractorBeam->GetTargetExternalTransform()) return InstructionBaseRunResult::IsFinished;
    Transform* root = m_grabbableObject->GetBaseTransform();
    const Vector3 external = m_tractorBeam->GetTargetExternalTransform()->GetPosition();
    const float a = Vector3::Distance(root->GetPosition(), external);
    // Unlike the tip in the grab, the step has no cap of 1 unit: a 0.2 s frame moves the object 2
    // units, though never past the external point.
    root->SetPosition(Vector3::MoveTowards(root->GetPosition(), external, std::min(10.0f * Dt(), a)));
    TipFollowsObject();
    // Done once, on the first tick within 5 units, so that one open request is matched by one
    // EndOpenRequest later. The inner door is locked before the outer one is asked to open.
    if (a < 5.0f && !m_doorsSet) {
        SetAlert(m_tractorBeam.Get(), false);
        if (ShipOpenableDoor* door = m_tractorBeam->GetInternalDoor()) door->SetLocked(true);
        if (ShipExternalDoor* door = m_tractorBeam->GetExternalDoor()) door->RequestOpen();
        m_doorsSet = true;
    }
    if (!m_doorsSet) return InstructionBaseRunResult::IsStillRunning;
    bool inFront = false;
    if (Transform* rest = m_tractorBeam->GetTargetTransform(m_grabbableObject->IsBlockingItem()))
        inFront = Vector3::Dot(rest->GetPosition() - root->GetPosition(), rest->GetForward()) > 0.9f;
    // An object lined up before the resting point may go in from 1.5 units; otherwise it must come
    // within 0.25 of the external point, which also covers a beam with no resting point.
    if (!((a < 1.5f && inFront) || a < 0.25f)) return InstructionBaseRunResult::IsStillRunning;
    if (m_instructionRunner)
        m_instructionRunner->QueueAction(std::make_shared<TractorBeamInstructionMoveToInternalTransform>(
                                             m_tractorBeam.Get(), m_instructionRunner.Get(), m_grabbableObject.Get()),
                                         false);
    // The doors stay as set here; the pull inside gives them back in its DoFinish.
    return InstructionBaseRunResult::IsFinished;
}

void TractorBeamInstructionMoveToExternalTransform::DoCancel() {
    // Not yet begun it is still the grab's alert that stands.
    if (!m_tractorBeam) return;
    // Once the doors are set the alert is already down, so only the doors need undoing; before
    // that it is the other way round. Either way the object goes back to space, even if this step
    // never began, because the grab before it already holds the object.
    if (m_begun && m_doorsSet) {
        if (ShipOpenableDoor* door = m_tractorBeam->GetInternalDoor()) door->SetLocked(false);
        if (ShipExternalDoor* door = m_tractorBeam->GetExternalDoor()) door->EndOpenRequest();
    } else {
        SetAlert(m_tractorBeam.Get(), false);
    }
    ReturnToSpace();
}

// --- the pull inside onto the resting point

void TractorBeamInstructionMoveToInternalTransform::DoBegin() {
    if (!m_tractorBeam) return;
    m_begun = true;
    // Stays blocked for the whole pull, while the outer door is open, and is lifted in DoFinish.
    if (ShipExternalDoor* door = m_tractorBeam->GetExternalDoor()) door->SetBreachBlocked(true);
}

InstructionBaseRunResult TractorBeamInstructionMoveToInternalTransform::Run() {
    if (IsBroken()) return InstructionBaseRunResult::IsFinished;
    Transform* rest = m_tractorBeam->GetTargetTransform(m_grabbableObject->IsBlockingItem());
    if (!rest) return InstructionBaseRunResult::IsFinished;
    Transform* root = m_grabbableObject->GetBaseTransform();
    Vector3 aim = rest->GetPosition();
    // Float in above the resting point and settle onto it at the end.
    if (Vector3::Distance(root->GetPosition(), aim) > 0.5f) aim = aim + rest->GetUp() * 0.25f;
    const float distance = Vector3::Distance(root->GetPosition(), aim);
    root->SetPosition(Vector3::MoveTowards(root->GetPosition(), aim, std::min(5.0f * Dt(), distance)));
    // Turns the object towards the ship's axes by a share of the remaining angle each tick, a
    // tenth at 0.02 s a frame. It only approaches them, so DoFinish sets the exact rotation.
    root->SetLocalRotation(
        engine::Quaternion::Slerp(root->GetLocalRotation(), engine::Quaternion::Identity, Mathf::Clamp01(5.0f * Dt())));
    TipFollowsObject();
    return distance < 0.1f ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
}

void TractorBeamInstructionMoveToInternalTransform::DoFinish() {
    if (!m_tractorBeam || !m_begun) return;
    m_tractorBeam->Post("TRACTORBEAM_END");
    if (ShipOpenableDoor* door = m_tractorBeam->GetInternalDoor()) door->SetLocked(false);
    if (ShipExternalDoor* door = m_tractorBeam->GetExternalDoor()) {
        door->SetBreachBlocked(false);
        door->EndOpenRequest();
    }
    m_tractorBeam->HideBeam();
    // Tested after the doors and beam are dealt with, so an object lost during the pull does not
    // leave the inner door locked.
    if (IsBroken()) return;
    const bool blocking = m_grabbableObject->IsBlockingItem();
    Transform* rest = m_tractorBeam->GetTargetTransform(blocking);
    m_grabbableObject->SetReleased(m_tractorBeam->GetShipHierarchyTransform(), true);
    Transform* root = m_grabbableObject->GetBaseTransform();
    // Local rotation and position are set after the release, under the final parent; this closes
    // the last gap of up to 0.1 units.
    root->SetLocalRotation(engine::Quaternion::Identity);
    if (rest) root->SetPosition(rest->GetPosition());
    if (blocking) m_tractorBeam->SetBlockingItem(m_grabbableObject.Get());
    DebugLogWrapper::Log("[TRACTOR] " + m_grabbableObject->GetGameObject().GetName() + " is aboard");
}

// --- the eject warning

TractorBeamInstructionEjectTargetStart::TractorBeamInstructionEjectTargetStart(TractorBeam* beam,
                                                                               InstructionRunner* runner,
                                                                               TractorBeamGrabbableObject* object,
                                                                               TractorBeamDeposit* deposit)
    : TractorBeamInstructionBase(beam, runner, object), m_depositTarget(deposit) {}

// The object itself is not touched during the warning, so finishing or calling it off needs only
// the alert undone.
void TractorBeamInstructionEjectTargetStart::DoBegin() {
    m_begun = true;
    m_timer = 4.0f;
    if (m_tractorBeam && m_tractorBeam->GetCargoBayRoom()) {
        m_tractorBeam->GetCargoBayRoom()->SetAlert();
        m_alertRaised = true;
    }
}

InstructionBaseRunResult TractorBeamInstructionEjectTargetStart::Run() {
    if (IsBroken()) return InstructionBaseRunResult::IsFinished;
    m_timer -= Dt();
    // The warning ends below zero, not at it: with 0.25 s frames, 16 ticks bring 4 s to 0 and the
    // 17th ends it.
    if (m_timer >= 0.0f) return InstructionBaseRunResult::IsStillRunning;
    if (m_instructionRunner)
        m_instructionRunner->QueueAction(
            std::make_shared<TractorBeamInstructionEjectTarget>(m_tractorBeam.Get(), m_instructionRunner.Get(),
                                                                m_grabbableObject.Get(), m_depositTarget.Get()),
            false);
    return InstructionBaseRunResult::IsFinished;
}

// Lowers only an alert this step raised, and clears the flag first so that a second call does
// nothing.
void TractorBeamInstructionEjectTargetStart::RemoveAlert() {
    if (!m_alertRaised) return;
    m_alertRaised = false;
    if (m_tractorBeam && m_tractorBeam->GetCargoBayRoom()) m_tractorBeam->GetCargoBayRoom()->RemoveAlert();
}

void TractorBeamInstructionEjectTargetStart::DoFinish() { RemoveAlert(); }
void TractorBeamInstructionEjectTargetStart::DoCancel() { RemoveAlert(); }

// --- the eject: lifted off the resting point, then pushed out

TractorBeamInstructionEjectTarget::TractorBeamInstructionEjectTarget(TractorBeam* beam, InstructionRunner* runner,
                                                                     TractorBeamGrabbableObject* object,
                                                                     TractorBeamDeposit* deposit)
    : TractorBeamInstructionBase(beam, runner, object), m_depositTarget(deposit) {}

void TractorBeamInstructionEjectTarget::DoBegin() {
    // With m_begun left false, Run ends at its first tick and DoFinish leaves doors, beam and
    // deposit untouched.
    if (IsBroken()) return;
    m_begun = true;
    m_tractorBeam->Post("TRACTORBEAM_START");
    m_grabbableObject->SetGrabbed(m_tractorBeam->GetShipHierarchyTransform());
    if (ShipExternalDoor* door = m_tractorBeam->GetExternalDoor()) door->RequestOpen();
    if (ShipOpenableDoor* door = m_tractorBeam->GetInternalDoor()) door->SetLocked(true);
    if (m_grabbableObject->FocusEjection()) {
        TractorBeamServices::Get().SetEjectionCameraFocus(true);
        // Remembered here rather than asked of the object again, so the camera is given back even
        // if the object is lost on the way out.
        m_cameraFocused = true;
    }
}

InstructionBaseRunResult TractorBeamInstructionEjectTarget::Run() {
    if (!m_begun || IsBroken()) return InstructionBaseRunResult::IsFinished;
    Transform* root = m_grabbableObject->GetBaseTransform();
    const float dt = Dt();
    // Lifts until the delay passes 0.75 s: with 0.25 s frames the ticks at 0, 0.25, 0.5 and 0.75
    // lift, and the fifth starts the push.
    if (m_startDelay <= 0.75f) {
        if (Transform* rest = m_tractorBeam->GetMainObjectTransform()) {
            const Vector3 lifted = rest->GetPosition() + rest->GetUp() * 0.25f;
            // Closes a share of the remaining gap each tick, so the lift starts quickly and slows:
            // at 0.02 s a gap of 0.25 becomes 0.225.
            root->SetPosition(Vector3::Lerp(root->GetPosition(), lifted, 5.0f * dt));
        }
        m_startDelay += dt;
        TipFollowsObject();
        return InstructionBaseRunResult::IsStillRunning;
    }
    Transform* aimTransform = nullptr;
    if (m_depositTarget) {
        aimTransform = m_depositTarget->GetReparentTransform();
        m_depositTarget->SetEngaged(true);
    } else {
        aimTransform = m_tractorBeam->GetEjectPosition();
    }
    // With nowhere to aim the eject still ends normally, and DoFinish releases the object where it
    // is.
    if (!aimTransform) return InstructionBaseRunResult::IsFinished;
    const Vector3 aim = aimTransform->GetPosition();
    const Vector3 offset = aim - root->GetPosition();
    const float distance = offset.Magnitude();
    // The step is capped at 1 unit but not at the distance left. From 0.6 units a full step lands
    // 0.4 past the aim, and the next tick finds it within 0.5 and finishes.
    root->SetPosition(root->GetPosition() + offset.Normalized() * Mathf::Clamp01(5.0f * dt));
    TipFollowsObject();
    return distance < 0.5f ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
}

void TractorBeamInstructionEjectTarget::DoFinish() {
    if (!m_begun || !m_tractorBeam) return;
    // The doors are given back here, so that an object lost on the way cannot keep them.
    if (ShipExternalDoor* door = m_tractorBeam->GetExternalDoor()) door->EndOpenRequest();
    if (ShipOpenableDoor* door = m_tractorBeam->GetInternalDoor()) door->SetLocked(false);
    m_tractorBeam->Post("TRACTORBEAM_END");
    m_tractorBeam->HideBeam();
    if (m_grabbableObject) {
        m_grabbableObject->SetGrabbable(true, false);
        m_grabbableObject->SetReleased(nullptr, false);
    }
    // Cleared even when the object is gone, so the beam does not keep a blocking item that has
    // left.
    m_tractorBeam->SetBlockingItem(nullptr);
    if (m_depositTarget) {
        m_depositTarget->SetEngaged(false);
        // Handed over after SetReleased has moved the object to the space hierarchy, so the
        // deposit takes an object the beam no longer holds.
        m_depositTarget->SetDepositedItem(m_grabbableObject.Get());
    }
    if (m_cameraFocused) {
        m_cameraFocused = false;
        TractorBeamServices::Get().SetEjectionCameraFocus(false);
    }
}
