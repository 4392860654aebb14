/*
 * Reads the target's position afresh on each run, so a waypoint that moves is followed to its new
 * place.
 */
#include "game/flight/navigation/NavigationInstructionReachPosition.h"

#include "game/flight/PlayerShipMotionControl.h"

InstructionBaseRunResult NavigationInstructionReachPosition::Run() {
    const engine::Transform* target = m_targetPosition.Get();
    if (!target) return InstructionBaseRunResult::IsFinished;
    const engine::Vector3 point = target->GetPosition();
    // Tested before steering: a ship that starts within 30 units finishes without an order.
    if (engine::Vector3::Distance(ShipPosition(), point) < c_reachedDistance)
        return InstructionBaseRunResult::IsFinished;
    if (PlayerShipMotionControl* motion = Motion()) motion->FlyTowards(point);
    return InstructionBaseRunResult::IsStillRunning;
}
