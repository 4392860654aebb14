/*
 * Steers the ship into station at a followed transform on each run. Velocity and heading come from
 * the target ship if one was given, otherwise the velocity is zero and the heading is the
 * transform's own forward.
 */
#include "game/flight/navigation/NavigationInstructionAlignWithShip.h"

#include "game/flight/PlayerShipMotionControl.h"

// A component that does not answer INavigationTargetShip is dropped and counts as no ship given.
// The flag is read from the handle, so the handle has to be declared before it.
NavigationInstructionAlignWithShip::NavigationInstructionAlignWithShip(ShipSystems* playerShip,
                                                                       NavigationObject* relatedObject,
                                                                       engine::Transform* targetPosition,
                                                                       engine::Component* targetShip,
                                                                       float toleranceDistance, float getNearDistance)
    : NavigationInstructionBase(playerShip, relatedObject),
      m_targetPosition(targetPosition),
      m_targetShip(dynamic_cast<INavigationTargetShip*>(targetShip) ? targetShip : nullptr),
      m_wasAligningToShip(static_cast<bool>(m_targetShip)),
      m_toleranceDistance(toleranceDistance),
      m_getNearDistance(getNearDistance) {}

InstructionBaseRunResult NavigationInstructionAlignWithShip::Run() {
    const engine::Transform* target = m_targetPosition.Get();
    const auto* ship = dynamic_cast<const INavigationTargetShip*>(m_targetShip.Get());
    // The flag tells a ship that has vanished, which ends the instruction, from one never given.
    if (!target || (m_wasAligningToShip && !ship)) return InstructionBaseRunResult::IsFinished;
    if (PlayerShipMotionControl* motion = Motion())
        motion->DoAlign(target->GetPosition(), ship ? ship->GetVelocity() : engine::Vector3::Zero, m_toleranceDistance,
                        m_getNearDistance, ship ? ship->GetForward() : target->GetForward());
    return InstructionBaseRunResult::IsStillRunning;
}
