/*
 * Runs a hyperspace charge as a check repeated on each Run against PlayerShipMotionControl, which
 * holds the hyperspace state and the gate request. DoBegin registers the gate and queues an
 * alignment on the navigation system. Run then starts the charge once the request is Ready, steps
 * the navigation work, and queues another alignment when that work has run out with the ship off
 * position. It ends without touching the charge when the state is already Off or JumpRequested;
 * its other endings, as long as there is a motion control, cancel the charge.
 */
#include "game/flight/hyperspace/PlayerShipMotionInstructionChargeHyperSpace.h"

#include <memory>

#include "engine/core/Transform.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/hyperspace/HyperspaceWaypointQueue.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/flight/hyperspace/NavigationInstructionAlignForHyperSpaceJump.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/stations/PilotStation.h"

using engine::Vector3;

namespace {

// Re-aligned when the ship has drifted off the gate's line this far.
constexpr float c_realignDot = 0.95f;
constexpr float c_realignDistance = 0.1f;

// A ship without a reactor, or a reactor without a health status, counts as healthy, so a missing
// part does not cancel the charge.
bool IsReactorHealthy(const ShipSystems* ship) {
    const ShipReactor* reactor = ship ? ship->GetShipReactor() : nullptr;
    const ShipSystemHealthReactor* health = reactor ? reactor->GetHealthStatus() : nullptr;
    return !health || health->GetCurrentState() == ShipSystemHealthReactor::CurrentState::Normal;
}

}  // namespace

PlayerShipMotionInstructionChargeHyperSpace::PlayerShipMotionInstructionChargeHyperSpace(ShipSystems* playerShip,
                                                                                         JumpGate* waypoint)
    : PlayerShipMotionInstructionBase(playerShip), m_hyperspaceWaypoint(waypoint) {}

void PlayerShipMotionInstructionChargeHyperSpace::DoBegin() {
    PlayerShipMotionControl* motion = Motion();
    if (!motion) return;
    motion->SetCurrentHyperspaceWaypoint(m_hyperspaceWaypoint.Get());
    motion->SetChargeRequested();
    // Comes last because it looks up the request that the motion control holds by then.
    QueueAlign();
}

void PlayerShipMotionInstructionChargeHyperSpace::QueueAlign() {
    PlayerShipMotionControl* motion = Motion();
    ShipNavigationSystem* navigation = Navigation();
    JumpGate* gate = m_hyperspaceWaypoint.Get();
    if (!motion || !navigation || !gate) return;
    // The motion control gives out a plain pointer, but the alignment needs shared ownership, so
    // the queue is searched for the shared_ptr to the same object. With no match the request stays
    // null and the alignment just circles.
    std::shared_ptr<HyperspaceRequest> request;
    for (const auto& r : gate->GetQueue().GetRequests())
        if (r.get() == motion->GetHyperspaceWaypointRequest()) request = r;
    navigation->AddInstruction(
        std::make_shared<NavigationInstructionAlignForHyperSpaceJump>(GetPlayerShip(), gate, gate, std::move(request)),
        true);
}

void PlayerShipMotionInstructionChargeHyperSpace::CancelAndOrbit() {
    if (PlayerShipMotionControl* motion = Motion()) motion->CancelHyperspaceCharge();
    JumpGate* gate = m_hyperspaceWaypoint.Get();
    if (ShipSystems* ship = GetPlayerShip(); gate && ship) gate->StartNavigateUsing(*ship);
}

InstructionBaseRunResult PlayerShipMotionInstructionChargeHyperSpace::Run() {
    PlayerShipMotionControl* motion = Motion();
    JumpGate* gate = m_hyperspaceWaypoint.Get();
    if (!motion) return InstructionBaseRunResult::IsFinished;
    const HyperspaceState state = motion->GetHyperspaceState();
    // JumpRequested means the charge has done its work, so it must not be cancelled on the way
    // out.
    if (state == HyperspaceState::Off || state == HyperspaceState::JumpRequested)
        return InstructionBaseRunResult::IsFinished;
    if (!gate) {
        // The gate went with its area: nothing left to charge at.
        motion->CancelHyperspaceCharge();
        return InstructionBaseRunResult::IsFinished;
    }
    const HyperspaceRequest* request = motion->GetHyperspaceWaypointRequest();
    // m_hasStartedCharge limits this to one start per instruction, however long the request stays
    // Ready.
    if (!m_hasStartedCharge && request && request->GetState() == HyperspaceRequest::State::Ready) {
        motion->StartHyperspaceCharge();
        m_hasStartedCharge = true;
    }
    if (ShipNavigationSystem* navigation = Navigation()) {
        InstructionRunner* runner = navigation->GetInstructionRunner();
        if (runner && !runner->IsIdle()) {
            // Tested before the navigation is stepped. Unlike CancelAndOrbit, this exit leaves the
            // new destination in place instead of sending the ship back to the gate.
            if (navigation->GetCurrentlyTaggedNavigationOption() != gate) {
                // The player sent the ship elsewhere.
                motion->CancelHyperspaceCharge();
                return InstructionBaseRunResult::IsFinished;
            }
            navigation->PilotUsingInstructions();
        } else {
            const engine::Transform& ship = motion->GetShipTransform();
            // Either miss is enough: 0.95 is the cosine of about 18 degrees, so a ship 0.05 units
            // from the gate's position but turned 20 degrees off (0.94) is aligned again.
            if (Vector3::Dot(ship.GetForward(), gate->GetForwardDirection()) <= c_realignDot ||
                Vector3::Distance(ship.GetPosition(), gate->GetTransform().GetPosition()) > c_realignDistance)
                QueueAlign();
        }
    }
    const PilotStation* pilot = motion->m_pilotStation.Get();
    // Missing power counts only once the charge has started, so a ship waiting its turn is not
    // dropped for it; reactor and pilot station count from the first Run.
    if ((m_hasStartedCharge && motion->IsHyperspaceChargePowerMissing()) || !IsReactorHealthy(GetPlayerShip()) ||
        (pilot && pilot->IsDisabledByHack())) {
        CancelAndOrbit();
        return InstructionBaseRunResult::IsFinished;
    }
    return InstructionBaseRunResult::IsStillRunning;
}
