/*
 * Moves the object each late update to its start position plus the ship's position, and leaves it
 * in place while there is no ship.
 */
#include "game/flight/backdrop/TrackOffsetToPlayer.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(TrackOffsetToPlayer);

// Used as the offset itself: started at (0, 0, 100), with the ship at (5, 0, 0), the object goes
// to (5, 0, 100).
void TrackOffsetToPlayer::Start() { m_initialPosition = GetTransform().GetPosition(); }

void TrackOffsetToPlayer::LateUpdate() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* spawner = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = spawner ? spawner->GetShipSystems() : nullptr;
    if (ship) GetTransform().SetPosition(m_initialPosition + ship->GetTransform().GetPosition());
}
