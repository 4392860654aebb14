/*
 * Until its time is up, flies at a point worked out anew on each run, 100 direction lengths ahead
 * of the ship.
 */
#include "game/flight/navigation/NavigationInstructionFlyInDirection.h"

#include "engine/core/Time.h"
#include "game/flight/PlayerShipMotionControl.h"

InstructionBaseRunResult NavigationInstructionFlyInDirection::Run() {
    m_timeRunning += static_cast<float>(engine::Time::DeltaTime());
    // A time of zero finishes on the first run, before any steering.
    if (m_time <= m_timeRunning) return InstructionBaseRunResult::IsFinished;
    if (PlayerShipMotionControl* motion = Motion())
        motion->FlyDirectionBrakeNearUltraStrict(m_worldDirection, ShipPosition() + m_worldDirection * 100.0f);
    return InstructionBaseRunResult::IsStillRunning;
}
