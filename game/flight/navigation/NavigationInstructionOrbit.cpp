#include "game/flight/navigation/NavigationInstructionOrbit.h"

#include "engine/core/Transform.h"
#include "game/flight/PlayerShipMotionControl.h"

InstructionBaseRunResult NavigationInstructionOrbit::Run() {
    NavigationObject* related = GetNavigationObject();
    if (!related) return InstructionBaseRunResult::IsFinished;
    if (PlayerShipMotionControl* motion = Motion())
        motion->AimTowardsOrbit(related->GetTransform().GetPosition(), m_minOrbit, m_maxOrbit, related, m_strictY,
                                engine::Vector3::Zero, false);
    return InstructionBaseRunResult::IsStillRunning;
}
