/*
 * Turns queued instructions into calls on the flight controller and the navigation system, both
 * looked up through the ship on each use, so a missing one means the call is skipped. Idling and
 * navigation hand over on the same test: a seated pilot ends the first, an empty seat ends the
 * second.
 */
#include "game/flight/player/PlayerShipMotionInstructionBase.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"

PlayerShipMotionControl* PlayerShipMotionInstructionBase::Motion() const {
    const ShipSystems* ship = m_playerShip.Get();
    return ship ? dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
}

ShipNavigationSystem* PlayerShipMotionInstructionBase::Navigation() const {
    const ShipSystems* ship = m_playerShip.Get();
    return ship ? dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem()) : nullptr;
}

// A missing ship or controller counts as an empty seat, so idling then keeps running while
// navigation ends.
bool PlayerShipMotionInstructionBase::IsPilotSeated() const {
    const PlayerShipMotionControl* motion = Motion();
    return motion && motion->IsPilotSeated();
}

InstructionBaseRunResult PlayerShipMotionInstructionDoIdle::Run() {
    if (PlayerShipMotionControl* motion = Motion()) motion->Stop();
    return IsPilotSeated() ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
}

InstructionBaseRunResult PlayerShipMotionInstructionDoCurrentNavigation::Run() {
    if (!IsPilotSeated()) return InstructionBaseRunResult::IsFinished;
    if (ShipNavigationSystem* navigation = Navigation()) navigation->PilotUsingInstructions();
    return InstructionBaseRunResult::IsStillRunning;
}

InstructionBaseRunResult PlayerShipMotionInstructionDoEvasive::Run() {
    m_strafeT += static_cast<float>(engine::Time::DeltaTime());
    // The clock above advances even with the seat empty. Adding half pi makes this the cosine, a
    // quarter period ahead of the sine: at time 0 the pair is 1 and 0, at about 1.57 it is 0 and
    // 1.
    const float amtPre = std::sin(m_strafeT + 1.5707964f);
    const float amt = std::sin(m_strafeT);
    if (!IsPilotSeated()) return InstructionBaseRunResult::IsStillRunning;
    if (PlayerShipMotionControl* motion = Motion()) motion->DoEvasive(amtPre, amt);
    return InstructionBaseRunResult::IsStillRunning;
}

InstructionBaseRunResult PlayerShipMotionInstructionChangeState::Run() {
    if (PlayerShipMotionControl* motion = Motion()) motion->SetState(m_state);
    return InstructionBaseRunResult::IsFinished;
}
