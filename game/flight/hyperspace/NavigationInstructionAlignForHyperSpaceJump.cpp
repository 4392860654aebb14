/*
 * Steers the ship to a jump gate in stages, chosen afresh on each Run from the shared request's
 * state and the ship's place relative to the entry locator. The outer stages send steering
 * commands to PlayerShipMotionControl, while the last hands the ship to parented mode and sends
 * none. m_isParented records that hand-over, so that Run, DoCancel and DoFinish can undo it
 * through LeaveParented.
 */
#include "game/flight/hyperspace/NavigationInstructionAlignForHyperSpaceJump.h"

#include "engine/core/Transform.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/hyperspace/HyperspaceWaypointQueue.h"
#include "game/flight/hyperspace/JumpGate.h"

using engine::Vector3;

NavigationInstructionAlignForHyperSpaceJump::NavigationInstructionAlignForHyperSpaceJump(
    ShipSystems* playerShip, NavigationObject* relatedObject, JumpGate* waypoint,
    std::shared_ptr<HyperspaceRequest> request)
    : NavigationInstructionBase(playerShip, relatedObject),
      m_waypoint(waypoint),
      m_hyperspaceRequest(std::move(request)) {}

// The flag makes repeated calls harmless and keeps this instruction from ending a parented mode it
// did not enter.
void NavigationInstructionAlignForHyperSpaceJump::LeaveParented() {
    if (!m_isParented) return;
    m_isParented = false;
    if (PlayerShipMotionControl* motion = Motion()) motion->ExitParentedMode();
}

InstructionBaseRunResult NavigationInstructionAlignForHyperSpaceJump::Run() {
    JumpGate* gate = m_waypoint.Get();
    PlayerShipMotionControl* motion = Motion();
    if (!gate || !motion) return InstructionBaseRunResult::IsStillRunning;
    const Vector3 gatePos = gate->GetTransform().GetPosition();
    const Vector3 ship = ShipPosition();
    // Without a request the state reads as Queued, so the ship keeps circling.
    const HyperspaceRequest::State state =
        m_hyperspaceRequest ? m_hyperspaceRequest->GetState() : HyperspaceRequest::State::Queued;
    engine::Transform* entry = gate->GetShipLocatorEnterHyperspace();
    if ((state != HyperspaceRequest::State::Charging && state != HyperspaceRequest::State::Charged) || !entry) {
        motion->AimTowardsOrbit(gatePos, JumpGate::c_orbitMin, JumpGate::c_orbitMax, gate, false,
                                motion->GetShipTransform().GetForward(), false);
        return InstructionBaseRunResult::IsStillRunning;
    }
    const Vector3 locator = entry->GetPosition();
    const float a = Vector3::Distance(ship, locator);
    const Vector3 u = (gatePos - ship).Normalized();
    const float along = Vector3::Dot(u, entry->GetForward());
    // Close to the locator a looser alignment is enough: at 20 units an along of 0.5 parents the
    // ship, while at 30 units the same 0.5 also fails c_approachAlignment and sends it round the
    // gate.
    if (a < c_parentDistance && along > c_parentAlignment) {
        if (!m_isParented) {
            motion->EnterParentedMode(entry);
            m_isParented = true;
        }
        return InstructionBaseRunResult::IsStillRunning;
    }
    LeaveParented();
    if (along > c_approachAlignment) {
        motion->RotateToDirection(locator - ship);
        if (a > c_accelerateBeyond) motion->JustAccelerate();
        motion->DoRCSMoveTowards(locator - ship, locator);
    } else {
        motion->AimTowardsOrbit(gatePos, 100.0f, 150.0f, gate, true, locator - ship, false);
    }
    return InstructionBaseRunResult::IsStillRunning;
}
