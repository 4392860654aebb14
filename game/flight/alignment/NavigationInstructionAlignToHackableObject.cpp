/*
 * Each step measures the ship against the hackable's two nodes, has a pure decision function turn
 * those numbers into flags, and applies the flags to ship motion, comms station and tag. The
 * alignment flag is the only decision result carried from one step to the next, so that fast
 * forward is dropped once per lining up. Beginning and ending both pass the station a null
 * hackable, and ending also undoes the tag and avoidance settings.
 */
#include "game/flight/alignment/NavigationInstructionAlignToHackableObject.h"

#include "engine/core/Transform.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/alignment/FlightGameSpeedServices.h"
#include "game/ship/comms/CommsStation.h"
#include "game/ship/hacking/HackableNavigationObject.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/stations/ShipStations.h"

using engine::Vector3;

// A null navigation object is accepted: both handles are then empty and the first Run reports
// finished.
NavigationInstructionAlignToHackableObject::NavigationInstructionAlignToHackableObject(
    ShipSystems* playerShip, HackableNavigationObject* hackableNavObj, float radius)
    : NavigationInstructionBase(playerShip, nullptr),
      m_hackable(hackableNavObj ? hackableNavObj->GetHackableObject() : nullptr),
      m_hackableNavObj(hackableNavObj),
      m_radius(radius) {}

// The distance picks one of three bands. With a radius of 100, 120 only flies, 80 flies while
// turning, and 50 already counts as close in because the comparison is strict.
NavigationInstructionAlignToHackableObject::Step NavigationInstructionAlignToHackableObject::Decide(float distance,
                                                                                                    float radius,
                                                                                                    float facingDot,
                                                                                                    bool wasAligned) {
    Step s;
    // A dot of exactly 0.2 counts as facing, which allows roughly 78 degrees off the line.
    const bool facing = !(facingDot < c_facingDot);
    if (distance > radius * 0.5f) {
        s.fly = true;
        if (distance > radius) {
            s.skipAutohackRecharge = true;
        } else {
            s.skipAvoidance = s.rotate = true;
            s.offerHackable = s.show = facing;
            s.skipAutohackRecharge = !facing;
        }
        // wasAligned stays false on this path, so drifting out past half the radius and lining up
        // again close in drops fast forward once more.
        return s;
    }
    s.skipAvoidance = s.rotate = true;
    if (!facing) {
        s.skipAutohackRecharge = true;
        return s;
    }
    // True only on the change from not lined up to lined up; later lined-up steps leave the game
    // speed alone.
    s.fastForwardOff = !wasAligned;
    s.wasAligned = true;
    s.offerHackable = s.show = true;
    return s;
}

CommsStation* NavigationInstructionAlignToHackableObject::Comms() const {
    const ShipSystems* ship = m_playerShip.Get();
    const ShipStations* stations = ship ? ship->GetShipStations() : nullptr;
    // The cast gives null when the station is absent or of another type, and callers then skip the
    // comms part.
    return stations ? dynamic_cast<CommsStation*>(stations->GetCommsStation()) : nullptr;
}

void NavigationInstructionAlignToHackableObject::DoBegin() {
    if (CommsStation* comms = Comms()) comms->SetHackable(nullptr, false);
}

void NavigationInstructionAlignToHackableObject::End() {
    if (CommsStation* comms = Comms()) comms->SetHackable(nullptr, false);
    if (HackableObject* hackable = m_hackable.Get()) hackable->SetTagShouldShowIsHackable(false);
    // Run may have left avoidance switched off on its last step, so it is restored here.
    if (PlayerShipMotionControl* motion = Motion()) motion->SetSkipAvoidCheck(false);
}

InstructionBaseRunResult NavigationInstructionAlignToHackableObject::Run() {
    HackableObject* hackable = m_hackable.Get();
    const HackableNavigationObject* target = m_hackableNavObj.Get();
    if (!hackable || !target) return InstructionBaseRunResult::IsFinished;
    PlayerShipMotionControl* motion = Motion();
    // Unlike a lost target, missing motion control does not end the order; it waits and tries
    // again next step.
    if (!motion) return InstructionBaseRunResult::IsStillRunning;
    const Vector3 ship = ShipPosition();
    const Vector3 towards = target->GetNavigateTowardNode().GetPosition();
    // Distance is taken to the navigate-toward node but facing to the align-to node, so the ship
    // can fly to one point while looking at another.
    const Vector3 facing = (target->GetAlignToNode().GetPosition() - ship).Normalized();
    const Step s = Decide(Vector3::Distance(ship, towards), m_radius,
                          Vector3::Dot(motion->GetShipTransform().GetForward(), facing), m_wasAlgined);
    // Written on every step, so a value from the previous distance band never lingers.
    motion->SetSkipAvoidCheck(s.skipAvoidance);
    if (s.rotate) motion->RotateToDirection(facing);
    if (CommsStation* comms = Comms()) comms->SetHackable(s.offerHackable ? hackable : nullptr, s.skipAutohackRecharge);
    hackable->SetTagShouldShowIsHackable(s.show);
    // Close in the ship brakes: coasting on carries it through the hack radius and away again
    // long before a connection is made.
    if (s.fly)
        motion->FlyTowards(towards);
    else
        motion->Stop();
    if (s.fastForwardOff) FlightGameSpeedServices::Get().SetFastForwardActive(false);
    m_wasAlgined = s.wasAligned;
    return InstructionBaseRunResult::IsStillRunning;
}
