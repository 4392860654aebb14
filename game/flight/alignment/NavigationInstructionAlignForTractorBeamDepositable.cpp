/*
 * Parks the ship at a tractor beam deposit, facing the way its parking node faces, and holds it
 * there in parented mode until the beam's work is done. Each Run gathers the positions and
 * headings into a Geometry, lets Decide pick a steering step from it, and carries that step out.
 * The parented and aligned states feed into the next step's decision. A finish event from the beam
 * sets a flag that Run weighs against the deposit's state, so a report alone does not end the
 * instruction.
 */
#include "game/flight/alignment/NavigationInstructionAlignForTractorBeamDepositable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/crew/speech/CrewMiscSpeechTriggers.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/ship/stations/LockerStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"

using engine::Vector3;

NavigationInstructionAlignForTractorBeamDepositable::NavigationInstructionAlignForTractorBeamDepositable(
    ShipSystems* playerShip, NavigationObject* relatedObject, float targetDistance, TractorBeamDeposit* targetItem)
    : NavigationInstructionBase(playerShip, relatedObject),
      m_targetDistance(targetDistance),
      m_tractorBeamDeposit(targetItem) {}

// Covers an instruction destroyed without End: the handler holds this and would otherwise be
// called on a dead object.
NavigationInstructionAlignForTractorBeamDepositable::~NavigationInstructionAlignForTractorBeamDepositable() {
    if (TractorBeam* subscribed = m_subscribedBeam.Get())
        subscribed->OnTractorBeamFinish.Unsubscribe(m_finishSubscription);
}

// Reads nothing but the geometry and gives no orders, so a decision can be checked without a ship.
// The order of the tests matters: wrong side first, then too far, and heading only once the ship
// is near the node.
NavigationInstructionAlignForTractorBeamDepositable::Step NavigationInstructionAlignForTractorBeamDepositable::Decide(
    const Geometry& g) {
    Step step;
    step.aligned = g.wasAligned;
    const Vector3 toNode = g.node - g.ship;
    // Zero when the ship sits exactly on the node; the test below checks for that before dividing.
    const float c = toNode.Magnitude();
    const Vector3 forward = g.nodeForward.Normalized();
    // Node and deposit both ahead along the node's forward: the ship is on the wrong side and goes
    // over the top of the deposit rather than through it.
    if (c > 0.0f && Vector3::Dot(forward, toNode / c) > 0.2f && Vector3::Dot(g.deposit - g.ship, forward) > 0.2f) {
        // The climb point lies 30 units above the deposit. With a target distance of 20, the ship
        // flies to it while more than 40 away, and nearer than that turns to the node's heading
        // and accelerates.
        step.climbPoint = g.deposit + Vector3::Up * 30.0f;
        step.steer = Vector3::Distance(step.climbPoint, g.ship) > 2.0f * g.targetDistance ? Steer::ClimbOver
                                                                                          : Steer::TurnAndAccelerate;
        step.leaveParented = g.parented;
        step.aligned = false;
        return step;
    }
    // With a target distance of 20, a node more than 40 away means flying up to it. Being this far
    // off also ends parenting and clears the alignment.
    if (c > 2.0f * g.targetDistance) {
        step.steer = Steer::Approach;
        step.leaveParented = g.parented;
        step.aligned = false;
        return step;
    }
    // Compares headings, not positions: 1 means the ship faces the same way as the node. At 0.5 it
    // turns, at 0.7 it parents without yet gaining alignment, and at 0.85 it is aligned too.
    const float lined = Vector3::Dot(forward, g.shipForward.Normalized());
    if (lined <= 0.6f) {
        step.steer = Steer::TurnToNode;
    } else {
        step.steer = g.parented ? Steer::Hold : Steer::Parent;
    }
    // Sets but does not clear: a ship already aligned that slips to 0.5 turns back and still
    // counts as aligned. Alignment is lost through the two early returns above.
    if (lined > 0.8f) step.aligned = true;
    return step;
}

// An occupied deposit is done if it requires a deposit and holds its target grabbable. An empty
// one is done if it requires none, or cannot take the item that the beam reports as blocking. An
// empty deposit that still needs that item and can take it keeps the instruction running.
bool NavigationInstructionAlignForTractorBeamDepositable::FinishesOnReport(const TractorBeamDeposit& deposit,
                                                                           const TractorBeam* beam) {
    if (deposit.GetOccupiedBy()) return deposit.RequiresDeposit() && deposit.IsOccupiedByTargetGrabbable();
    return !deposit.RequiresDeposit() || !deposit.IsAvailableForDeposit(beam ? beam->GetBlockingItem() : nullptr);
}

TractorBeam* NavigationInstructionAlignForTractorBeamDepositable::Beam() const {
    const ShipSystems* ship = m_playerShip.Get();
    return ship ? ship->GetTractorBeam() : nullptr;
}

static TractorBeamStation* BeamStation(const ShipSystems* ship) {
    const ShipStations* stations = ship ? ship->GetShipStations() : nullptr;
    return stations ? dynamic_cast<TractorBeamStation*>(stations->GetTractorBeamStation()) : nullptr;
}

void NavigationInstructionAlignForTractorBeamDepositable::DoBegin() {
    m_tractorBeamFinished = false;
    if (TractorBeam* beam = Beam()) {
        // End unsubscribes through this handle, not through the ship's beam at that time.
        m_subscribedBeam = beam;
        m_finishSubscription = beam->OnTractorBeamFinish.Subscribe([this] { m_tractorBeamFinished = true; });
    }
    if (TractorBeamStation* station = BeamStation(m_playerShip.Get()))
        station->SetCurrentAlignTarget(m_tractorBeamDeposit.Get());
}

void NavigationInstructionAlignForTractorBeamDepositable::LeaveParented() {
    // Makes repeated calls harmless, so End can call this whether or not the ship ever parented.
    if (!m_isInParentedMode) return;
    if (PlayerShipMotionControl* motion = Motion()) motion->ExitParentedMode();
    m_isInParentedMode = false;
}

void NavigationInstructionAlignForTractorBeamDepositable::End() {
    TractorBeam* beam = Beam();
    if (TractorBeamDeposit* deposit = m_tractorBeamDeposit.Get()) deposit->SetAligned(false, beam);
    if (beam) beam->SetIsAligning(false);
    if (TractorBeam* subscribed = m_subscribedBeam.Get())
        subscribed->OnTractorBeamFinish.Unsubscribe(m_finishSubscription);
    m_subscribedBeam = nullptr;
    // Another instruction may have named its own target since; that one is left alone.
    if (TractorBeamStation* station = BeamStation(m_playerShip.Get()))
        if (station->GetCurrentAlignTarget() == m_tractorBeamDeposit.Get()) station->SetCurrentAlignTarget(nullptr);
    // Needed here because a finish or cancel can come while parked, and the ship would otherwise
    // stay parented to the node.
    LeaveParented();
}

InstructionBaseRunResult NavigationInstructionAlignForTractorBeamDepositable::Run() {
    PlayerShipMotionControl* motion = Motion();
    TractorBeamDeposit* deposit = m_tractorBeamDeposit.Get();
    // With the deposit gone there is nothing to park at, so the instruction finishes instead of
    // waiting for a report.
    if (!motion || !deposit) return InstructionBaseRunResult::IsFinished;
    // A deposit without a parking node is parked on at the deposit itself.
    engine::Transform* node = deposit->GetParkingNode();
    if (!node) node = &deposit->GetTransform();
    const engine::Transform& ship = motion->GetShipTransform();
    Geometry g;
    g.ship = ShipPosition();
    g.shipForward = ship.GetForward();
    g.node = node->GetPosition();
    g.nodeForward = node->GetForward();
    g.deposit = deposit->GetTransform().GetPosition();
    g.targetDistance = m_targetDistance;
    g.parented = m_isInParentedMode;
    g.wasAligned = m_isAligned;
    const Step step = Decide(g);
    switch (step.steer) {
        case Steer::ClimbOver:
            motion->FlyTowardsReckless(step.climbPoint);
            break;
        case Steer::TurnAndAccelerate:
            motion->RotateToDirection(g.nodeForward);
            motion->JustAccelerate();
            break;
        case Steer::Approach:
            motion->FlyDirectionBrakeNear((g.node - g.ship).Normalized(), g.node);
            break;
        case Steer::TurnToNode:
            motion->RotateToDirection(g.nodeForward);
            break;
        case Steer::Parent:
            motion->EnterParentedMode(node);
            // Fed back through Geometry, this turns the next step's Parent into Hold, so parented
            // mode is entered once per parking.
            m_isInParentedMode = true;
            break;
        case Steer::Hold:
            break;
    }
    if (step.leaveParented) LeaveParented();
    const bool wasAligned = m_isAligned;
    // Replaces the old value, since Decide already carried it over where it should last. A ship
    // that loses alignment and regains it triggers the speech again.
    m_isAligned = step.aligned;
    TractorBeam* beam = Beam();
    if (beam) beam->SetIsAligning(!m_isAligned);
    deposit->SetAligned(m_isAligned, beam);
    if (m_isAligned && !wasAligned)
        if (CrewMiscSpeechTriggers* speech = CrewMiscSpeechTriggers::Instance())
            speech->DoExternalTrigger(SpeechExternalTrigger::TractorBeamAligned, nullptr, nullptr);
    if (m_tractorBeamFinished) {
        if (FinishesOnReport(*deposit, beam)) return InstructionBaseRunResult::IsFinished;
        // The report did not settle the deposit, so it is used up and the ship keeps its place
        // until the beam reports again.
        m_tractorBeamFinished = false;
    }
    return InstructionBaseRunResult::IsStillRunning;
}
