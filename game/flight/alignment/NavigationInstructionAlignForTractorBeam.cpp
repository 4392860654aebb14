/*
 * Flies the ship to a grabbable object and turns its stern to it, one steering order per step.
 * DoBegin arranges a truce between the two soft colliders, listens for the beam's finish event and
 * names the object as the station's align target. Run switches between approaching and facing
 * away, and passes the alignment on to the beam and the item. End undoes all of this for both
 * cancel and finish, so whatever DoBegin or Run switches on needs its counterpart there.
 */
#include "game/flight/alignment/NavigationInstructionAlignForTractorBeam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/crew/speech/CrewMiscSpeechTriggers.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/softcollider/SoftCollider.h"
#include "game/ship/stations/LockerStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

using engine::Vector3;

NavigationInstructionAlignForTractorBeam::NavigationInstructionAlignForTractorBeam(
    ShipSystems* playerShip, NavigationObject* relatedObject, float targetDistance,
    TractorBeamGrabbableObject* targetItem)
    : NavigationInstructionBase(playerShip, relatedObject),
      m_targetDistance(targetDistance),
      m_relatedItem(targetItem) {}

// The event handler captures this, so it must not outlive the instruction. After End the handle is
// null and nothing is left to do.
NavigationInstructionAlignForTractorBeam::~NavigationInstructionAlignForTractorBeam() {
    if (TractorBeam* subscribed = m_subscribedBeam.Get())
        subscribed->OnTractorBeamFinish.Unsubscribe(m_finishSubscription);
}

// The gap between the two limits keeps the phase steady. With a target distance of 50, an
// approaching ship turns away below 50, a ship at 55 stays in whichever phase it is in, and one
// facing away approaches again at 65.
bool NavigationInstructionAlignForTractorBeam::NextFacingAway(bool facingAway, float distance, float targetDistance) {
    if (facingAway) return !(distance > 1.2f * targetDistance);
    return distance < targetDistance;
}

TractorBeam* NavigationInstructionAlignForTractorBeam::Beam() const {
    const ShipSystems* ship = m_playerShip.Get();
    return ship ? ship->GetTractorBeam() : nullptr;
}

static TractorBeamStation* BeamStation(const ShipSystems* ship) {
    const ShipStations* stations = ship ? ship->GetShipStations() : nullptr;
    return stations ? dynamic_cast<TractorBeamStation*>(stations->GetTractorBeamStation()) : nullptr;
}

// A truce needs both colliders and is set on both sides. If either is missing nothing changes,
// m_trucing included, so the flag tells End whether there is a truce to undo.
void NavigationInstructionAlignForTractorBeam::SetTruce(bool on) {
    const ShipSystems* ship = m_playerShip.Get();
    const TractorBeamGrabbableObject* item = m_relatedItem.Get();
    auto* own = dynamic_cast<SoftCollider*>(ship ? ship->GetSoftCollider() : nullptr);
    auto* other = dynamic_cast<SoftCollider*>(item ? item->GetSoftCollider() : nullptr);
    if (!own || !other) return;
    if (on) {
        own->ArrangeTruce(other);
        other->ArrangeTruce(own);
    } else {
        own->EndTruce(other);
        other->EndTruce(own);
    }
    m_trucing = on;
}

void NavigationInstructionAlignForTractorBeam::DoBegin() {
    SetTruce(true);
    m_tractorBeamFinished = false;
    if (TractorBeam* beam = Beam()) {
        // Remembered so that End unsubscribes from this same beam, even if the ship returns
        // another one by then.
        m_subscribedBeam = beam;
        m_finishSubscription = beam->OnTractorBeamFinish.Subscribe([this] { m_tractorBeamFinished = true; });
    }
    if (TractorBeamStation* station = BeamStation(m_playerShip.Get()))
        station->SetCurrentAlignTarget(m_relatedItem.Get());
}

void NavigationInstructionAlignForTractorBeam::End() {
    if (m_trucing) SetTruce(false);
    TractorBeam* beam = Beam();
    if (TractorBeamGrabbableObject* item = m_relatedItem.Get()) item->SetAligned(false, beam);
    if (beam) beam->SetIsAligning(false);
    if (TractorBeam* subscribed = m_subscribedBeam.Get())
        subscribed->OnTractorBeamFinish.Unsubscribe(m_finishSubscription);
    m_subscribedBeam = nullptr;
    // Cleared only while it still names this item, so a target set since by another instruction
    // survives.
    if (TractorBeamStation* station = BeamStation(m_playerShip.Get()))
        if (station->GetCurrentAlignTarget() == m_relatedItem.Get()) station->SetCurrentAlignTarget(nullptr);
    // Run may have ended while facing away, with the avoid check switched off; leaving it so would
    // carry over into later flight.
    if (PlayerShipMotionControl* motion = Motion()) motion->SetSkipAvoidCheck(false);
}

InstructionBaseRunResult NavigationInstructionAlignForTractorBeam::Run() {
    PlayerShipMotionControl* motion = Motion();
    TractorBeamGrabbableObject* item = m_relatedItem.Get();
    const NavigationObject* related = GetNavigationObject();
    // The object is gone (destroyed or taken elsewhere): nothing left to line up with.
    if (!motion || !item) return InstructionBaseRunResult::IsFinished;
    const Vector3 ship = ShipPosition();
    // Distance and direction are measured to the navigation object if there is one, otherwise to
    // the item itself.
    const Vector3 object = related ? related->GetTransform().GetPosition() : item->GetTransform().GetPosition();
    const float d = Vector3::Distance(ship, object);
    bool aligned = false;
    if (m_isFacingAway) {
        motion->SetSkipAvoidCheck(true);
        if (!NextFacingAway(true, d, m_targetDistance)) {
            // The step that changes phase gives no steering order; the new phase steers from the
            // next step on.
            m_isFacingAway = false;
        } else {
            motion->Stop();
            // An engaged item counts as aligned whatever the ship's heading, and the ship stops
            // turning.
            if (item->IsEngaged()) {
                aligned = true;
            } else {
                // Points from the object to the ship, so a nose along it puts the stern towards
                // the object. A dot product above 0.8 allows about 37 degrees of error.
                const Vector3 away = ship - object;
                motion->RotateToDirection(away);
                aligned = Vector3::Dot(motion->GetShipTransform().GetForward(), away.Normalized()) > 0.8f;
            }
        }
    } else {
        motion->SetSkipAvoidCheck(false);
        if (NextFacingAway(false, d, m_targetDistance)) {
            m_isFacingAway = true;
        } else {
            const Vector3 towards = object - ship;
            const float length = towards.Magnitude();
            // The approach narrows in bands. With a target distance of 50, the ship flies freely
            // at 150, brakes with RCS help at 90, and at 70 stops its main flight, closes in on
            // RCS and already turns its stern. Below 50 the facing-away phase takes over.
            if (length < 80.0f) {
                motion->Stop();
                motion->DoRCSMoveTowards(towards, object);
                motion->RotateToDirection(-towards);
            } else if (length < 100.0f) {
                motion->DoRCSMoveTowards(towards, object);
                motion->FlyDirectionBrakeNear(towards, object);
            } else {
                motion->FlyTowards(object);
            }
        }
    }
    const bool wasAligned = m_isAligned;
    // Once reached, alignment holds until the instruction ends, even if the ship drifts out and
    // approaches again. The speech trigger below therefore fires at most once per instruction.
    m_isAligned = m_isAligned || aligned;
    TractorBeam* beam = Beam();
    if (beam) beam->SetIsAligning(!m_isAligned);
    item->SetAligned(m_isAligned, beam);
    if (m_isAligned && !wasAligned)
        if (CrewMiscSpeechTriggers* speech = CrewMiscSpeechTriggers::Instance())
            speech->DoExternalTrigger(SpeechExternalTrigger::TractorBeamAligned, nullptr, nullptr);
    return m_tractorBeamFinished ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
}
