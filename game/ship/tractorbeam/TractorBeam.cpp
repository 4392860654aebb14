/*
 * Keeps what the beam is to grab, which item blocks the bay and where that item may be deposited,
 * and turns grab and eject requests into actions queued on an InstructionRunner. The beam counts
 * as active while that runner is not idle. m_isRunning separately marks a run started here, so
 * that Update can announce its end once. Callers are expected to ask CanGrab or CanEject first,
 * since the request methods repeat only some of those checks.
 */
#include "game/ship/tractorbeam/TractorBeam.h"

#include <memory>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/SimpleBeamDisplay.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/tractorbeam/TractorBeamInstructions.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

VX_REGISTER_COMPONENT(TractorBeam);

bool TractorBeam::WillDeposit() const { return m_depositTarget.Get() != nullptr; }
TractorBeamDeposit* TractorBeam::GetDepositTarget() const { return m_depositTarget.Get(); }
TractorBeamGrabbableObject* TractorBeam::GetTarget() const { return m_toGrab.Get(); }
void TractorBeam::SetTarget(TractorBeamGrabbableObject* target) { m_toGrab = target; }
TractorBeamGrabbableObject* TractorBeam::GetBlockingItem() const { return m_blockingItem.Get(); }
void TractorBeam::SetBlockingItem(TractorBeamGrabbableObject* item) { m_blockingItem = item; }
bool TractorBeam::HasBlockingItem() const { return m_blockingItem.Get() != nullptr; }
engine::Transform* TractorBeam::GetTargetExternalTransform() const { return m_pullTowardsMainTransform.Get(); }
engine::Transform* TractorBeam::GetMainObjectTransform() const { return m_pullTowardsFinalTransform.Get(); }
ShipOpenableDoor* TractorBeam::GetInternalDoor() const { return m_internalDoor.Get(); }
ShipExternalDoor* TractorBeam::GetExternalDoor() const { return m_cargoBayDoor.Get(); }
engine::Transform* TractorBeam::GetShipHierarchyTransform() const { return m_shipHierarchyTransform.Get(); }
engine::Transform* TractorBeam::GetEjectPosition() const { return m_ejectPos.Get(); }
ShipRoomArea* TractorBeam::GetCargoBayRoom() const { return m_cargoBayRoom.Get(); }
InstructionRunner* TractorBeam::GetInstructionRunner() const { return m_instructionRunner.Get(); }

void TractorBeam::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_pullTowardsMainTransform", m_pullTowardsMainTransform);
    engine::Field(v, "m_pullTowardsFinalTransform", m_pullTowardsFinalTransform);
    engine::Field(v, "m_pullTowardsSmallTransforms", m_pullTowardsSmallTransforms);
    engine::Field(v, "m_internalDoor", m_internalDoor);
    engine::Field(v, "m_cargoBayDoor", m_cargoBayDoor);
    engine::Field(v, "m_shipHierarchyTransform", m_shipHierarchyTransform);
    engine::Field(v, "m_ejectPos", m_ejectPos);
    engine::Field(v, "m_tractorBeamDisplay", m_tractorBeamDisplay);
    engine::Field(v, "m_cargoBayRoom", m_cargoBayRoom);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_instructionRunner", m_instructionRunner);
}

void TractorBeam::Awake() {
    // The runner is the beam's own; scene data may name one, otherwise it lives beside the beam.
    if (!m_instructionRunner) {
        // An InstructionRunner already on this object is reused; one is added only when none is
        // found.
        m_instructionRunner = GetComponent<InstructionRunner>();
        if (!m_instructionRunner) m_instructionRunner = GetGameObject().AddComponent<InstructionRunner>();
    }
}

void TractorBeam::Update() {
    // The runner going idle while the flag is still set means the run has ended. The flag is
    // cleared before the event is raised, so a listener that starts another grab from its handler
    // sets it afresh and that run is announced too.
    if (m_isRunning && !IsTractorBeamActive()) {
        m_isRunning = false;
        OnTractorBeamFinish.Invoke();
    }
}

// Without a runner the beam is never active. Any work on the runner counts, whoever queued it.
bool TractorBeam::IsTractorBeamActive() const { return m_instructionRunner && !m_instructionRunner->IsIdle(); }

// An item that does not block can be taken in while the bay is occupied; a blocking one needs the
// bay to hold no other blocking item.
bool TractorBeam::CanGrab() const {
    TractorBeamGrabbableObject* target = m_toGrab.Get();
    if (!target || IsTractorBeamActive() || !TractorBeamServices::Get().IsCargoBayDockAvailable()) return false;
    return !target->IsBlockingItem() || !HasBlockingItem();
}

// Refuses while the ship is landed but does not ask whether the item can be ejected. CanEject is
// the reverse: it rejects an unejectable item and does not look at landing.
bool TractorBeam::CanEjectOrDeposit() const {
    return !ShipInteriorServices::Get().IsShipLanded() && TractorBeamServices::Get().IsCargoBayDockAvailable() &&
           HasBlockingItem() && !IsTractorBeamActive();
}

bool TractorBeam::CanEject() const {
    return TractorBeamServices::Get().IsCargoBayDockAvailable() && HasBlockingItem() && !IsTractorBeamActive() &&
           !IsUnejectable();
}

// HasBlockingItem has to come first, because the handle is dereferenced only after it is known to
// hold an item. An empty bay is not unejectable.
bool TractorBeam::IsUnejectable() const { return HasBlockingItem() && m_blockingItem->IsUnejectable(); }

// Does nothing during a run or without a target or runner. Dock availability and the
// one-blocking-item rule are not checked again here, so those rest on CanGrab.
void TractorBeam::GrabObject() {
    TractorBeamGrabbableObject* target = m_toGrab.Get();
    if (IsTractorBeamActive() || !target || !m_instructionRunner) return;
    m_isRunning = true;
    // Small items take the places in turn. With three transforms and the index at 0, the next
    // grabs use 1, 2 and then 0. The index moves only here, so GetTargetTransform keeps giving the
    // same place for the whole run. Blocking items do not use up a turn.
    if (!target->IsBlockingItem() && !m_pullTowardsSmallTransforms.empty())
        m_smallTransformIndex = (m_smallTransformIndex + 1) % static_cast<int>(m_pullTowardsSmallTransforms.size());
    m_instructionRunner->QueueAction(
        std::make_shared<TractorBeamInstructionGrabTarget>(this, m_instructionRunner.Get(), target), false);
}

void TractorBeam::EjectObject() {
    TractorBeamGrabbableObject* item = m_blockingItem.Get();
    if (IsTractorBeamActive() || !item || !m_instructionRunner) return;
    m_isRunning = true;
    // The deposit target is read as the action is queued and is null when there is none.
    m_instructionRunner->QueueAction(std::make_shared<TractorBeamInstructionEjectTargetStart>(
                                         this, m_instructionRunner.Get(), item, m_depositTarget.Get()),
                                     false);
}

// Clearing the flag first means Update finds no run to report, so a cancelled run does not raise
// OnTractorBeamFinish. Work queued on the runner by others is left alone when the beam has no run
// of its own.
void TractorBeam::Cancel() {
    if (!m_isRunning) return;
    m_isRunning = false;
    if (m_instructionRunner) m_instructionRunner->CancelAll();
}

// Ignored during a run, so the deposit cannot change under an ejection in progress. Null clears it
// when the beam is idle.
void TractorBeam::SetDepositTarget(TractorBeamDeposit* deposit) {
    if (!IsTractorBeamActive()) m_depositTarget = deposit;
}

// The comparison keeps a late call for an old target from clearing a newer one.
void TractorBeam::SetNoLongerTarget(TractorBeamGrabbableObject* target) {
    if (m_toGrab.Get() == target) m_toGrab = nullptr;
}

// Blocking items go to the final transform, as does everything else when no small places are set
// up.
engine::Transform* TractorBeam::GetTargetTransform(bool isBlocking) const {
    if (isBlocking || m_pullTowardsSmallTransforms.empty()) return m_pullTowardsFinalTransform.Get();
    // The remainder is taken again so that the index stays within the list even if it has become
    // shorter since the last grab.
    const int index = m_smallTransformIndex % static_cast<int>(m_pullTowardsSmallTransforms.size());
    return m_pullTowardsSmallTransforms[static_cast<size_t>(index)].Get();
}

// Falls back to the beam's own object, so Post has an object to play on even when no voice is set.
engine::GameObject* TractorBeam::GetVoice() const { return m_audioVoice ? m_audioVoice.Get() : &GetGameObject(); }

engine::Vector3 TractorBeam::GetTractorBeamWorldSpace() const {
    // The end point is stored relative to the beam, so it moves and turns with the beam's object
    // between calls to SetTractorBeamWorldSpace.
    return GetTransform().TransformPoint(m_tractorBeamLocalPosition);
}

void TractorBeam::SetTractorBeamWorldSpace(const engine::Vector3& world) {
    m_tractorBeamLocalPosition = GetTransform().InverseTransformPoint(world);
}

// The display gets both world positions as they are now, so an end point changed later reaches it
// only through another call. m_beamShown is set even if there is no display.
void TractorBeam::ShowBeam() {
    m_beamShown = true;
    if (SimpleBeamDisplay* display = m_tractorBeamDisplay.Get())
        display->SetUp(GetTransform().GetPosition(), GetTractorBeamWorldSpace(), 1.0f);
}

void TractorBeam::HideBeam() {
    m_beamShown = false;
    if (SimpleBeamDisplay* display = m_tractorBeamDisplay.Get()) display->Hide();
}

void TractorBeam::Post(const char* event) const { engine::Audio::PostEvent(event, GetVoice()); }
