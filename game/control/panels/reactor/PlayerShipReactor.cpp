/*
 * Walks from the control hub through its ship spawner and ship systems to the reactor, giving null
 * as soon as one link is absent.
 */
#include "game/control/panels/reactor/PlayerShipReactor.h"

#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/systems/ShipSystems.h"

ShipReactor* FindPlayerShipReactor() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    return ship ? ship->GetShipReactor() : nullptr;
}

ReactorDrivenSystem* FindReactorSystem(const ShipReactor* reactor, int index) {
    // The size is cast so that index is compared as a signed number; index 3 of 3 systems gives
    // null.
    if (!reactor || index < 0 || index >= static_cast<int>(reactor->GetAllSystems().size())) return nullptr;
    return reactor->GetAllSystems()[index].Get();
}
