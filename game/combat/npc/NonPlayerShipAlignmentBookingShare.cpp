/*
 * Hands the held slot back to the player ship's booking, reached from the hub through the spawner
 * and ship systems.
 */
#include "game/combat/npc/NonPlayerShipAlignmentBookingShare.h"

#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(NonPlayerShipAlignmentBookingShare);

void NonPlayerShipAlignmentBookingShare::ReturnCurrentAlignment() {
    if (!m_currentAlignment) return;
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    if (auto* booking = ship ? dynamic_cast<ShipAlignmentSlotBooking*>(ship->GetAlignmentBooking()) : nullptr)
        booking->ReturnAlignment(m_currentAlignment);
    // Cleared even when no booking was found, so OnDestroy after OnDisable finds nothing left to
    // return.
    m_currentAlignment = nullptr;
}
