/*
 * Each run first tests the distance to the target and finishes inside the stop distance; otherwise
 * it orders a braking flight there, in the ultra strict form when the flag is set.
 */
#include "game/flight/navigation/NavigationInstructionAlignWithPositionStop.h"

#include "game/flight/PlayerShipMotionControl.h"

InstructionBaseRunResult NavigationInstructionAlignWithPositionStop::Run() {
    const engine::Vector3 ship = ShipPosition();
    if (engine::Vector3::Distance(ship, m_targetPosition) < c_stopDistance) return InstructionBaseRunResult::IsFinished;
    if (PlayerShipMotionControl* motion = Motion()) {
        if (m_ultraStrict) {
            motion->FlyDirectionBrakeNearUltraStrict(m_targetPosition - ship, m_targetPosition);
        } else {
            motion->FlyDirectionBrakeNear(m_targetPosition - ship, m_targetPosition);
        }
    }
    return InstructionBaseRunResult::IsStillRunning;
}
