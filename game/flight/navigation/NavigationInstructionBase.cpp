/*
 * Looks the player ship up through its handle on every call, so no instruction keeps a raw pointer
 * to it between runs.
 */
#include "game/flight/navigation/NavigationInstructionBase.h"

#include "engine/core/Transform.h"
#include "game/flight/PlayerShipMotionControl.h"

PlayerShipMotionControl* NavigationInstructionBase::Motion() const {
    const ShipSystems* ship = m_playerShip.Get();
    // Also null when the ship's controller is of another type.
    return ship ? dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
}

// Without a flight controller the ship's own transform answers, and without a ship the origin.
engine::Vector3 NavigationInstructionBase::ShipPosition() const {
    if (const PlayerShipMotionControl* motion = Motion()) return motion->GetShipTransform().GetPosition();
    const ShipSystems* ship = m_playerShip.Get();
    return ship ? ship->GetTransform().GetPosition() : engine::Vector3::Zero;
}
