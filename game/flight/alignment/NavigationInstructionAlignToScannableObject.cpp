/*
 * Outside the radius the ship flies to the navigate-toward node with nothing offered for scanning;
 * inside it, the ship turns to the align-to node and the object is offered to the comms station
 * while the facing is good enough. Run reassesses this from scratch each step and keeps no state
 * between steps. It never reports finished, so the cleanup depends on the order being cancelled or
 * finished from outside.
 */
#include "game/flight/alignment/NavigationInstructionAlignToScannableObject.h"

#include "engine/core/Transform.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/alignment/ScannableObject.h"
#include "game/ship/comms/CommsStation.h"
#include "game/ship/stations/ShipStations.h"

using engine::Vector3;

NavigationInstructionAlignToScannableObject::NavigationInstructionAlignToScannableObject(ShipSystems* playerShip,
                                                                                         ScannableObject* scannable,
                                                                                         float radius)
    : NavigationInstructionBase(playerShip, scannable), m_scannable(scannable), m_radius(radius) {}

// Both limits are inclusive: with a radius of 100, a distance of 100 and a dot of 0.2 pass, while
// a dot of 0.19 fails at any distance.
bool NavigationInstructionAlignToScannableObject::CanScanFrom(float distance, float radius, float facingDot) {
    return !(distance > radius) && facingDot >= c_facingDot;
}

CommsStation* NavigationInstructionAlignToScannableObject::Comms() const {
    const ShipSystems* ship = m_playerShip.Get();
    const ShipStations* stations = ship ? ship->GetShipStations() : nullptr;
    return stations ? dynamic_cast<CommsStation*>(stations->GetCommsStation()) : nullptr;
}

void NavigationInstructionAlignToScannableObject::End() {
    if (CommsStation* comms = Comms()) comms->SetScannable(nullptr);
    // Run switches avoidance off inside the radius, so it has to be switched back on when the
    // order ends.
    if (PlayerShipMotionControl* motion = Motion()) motion->SetSkipAvoidCheck(false);
}

InstructionBaseRunResult NavigationInstructionAlignToScannableObject::Run() {
    PlayerShipMotionControl* motion = Motion();
    ScannableObject* scannable = m_scannable.Get();
    CommsStation* comms = Comms();
    if (!motion || !scannable) {
        // The offer is withdrawn even when the step can do nothing else, so the station does not
        // keep one from an earlier step.
        if (comms) comms->SetScannable(nullptr);
        return InstructionBaseRunResult::IsStillRunning;
    }
    const Vector3 ship = ShipPosition();
    const Vector3 towards = scannable->GetNavigateTowardNode().GetPosition();
    const float d = Vector3::Distance(ship, towards);
    if (d > m_radius) {
        // The ship may have drifted back out after being inside, so both the avoidance setting and
        // the offer are reset before flying.
        motion->SetSkipAvoidCheck(false);
        if (comms) comms->SetScannable(nullptr);
        motion->FlyTowards(towards);
        return InstructionBaseRunResult::IsStillRunning;
    }
    motion->SetSkipAvoidCheck(true);
    const Vector3 facing = (scannable->GetAlignToNode().GetPosition() - ship).Normalized();
    motion->RotateToDirection(facing);
    const float dot = Vector3::Dot(motion->GetShipTransform().GetForward(), facing);
    // Passing null takes back the offer as soon as the ship's nose leaves the line.
    if (comms) comms->SetScannable(CanScanFrom(d, m_radius, dot) ? scannable : nullptr);
    return InstructionBaseRunResult::IsStillRunning;
}
