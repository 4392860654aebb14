/*
 * Switches the landed ship into its staged state and back through the door, the feature blocks and
 * the embark services. The holding flag pairs the two calls, so repeating either does nothing and
 * each pushed mask is popped once.
 */
#include "game/missions/passengers/StationSceneHold.h"

#include "game/control/services/MissionSceneParts.h"
#include "game/crew/hub/CharacterEmbarkServices.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/systems/ShipSystems.h"

namespace {
ShipExternalDoor* Door() {
    const ShipSystems* ship = MissionSceneParts::Ship();
    return ship ? ship->GetCargoBayDoor() : nullptr;
}
}  // namespace

void StationSceneHold::Hold() {
    if (m_holding) return;
    m_holding = true;
    // Without a ship or door only this part is skipped; the blocks and the staging still apply.
    if (ShipExternalDoor* door = Door()) {
        door->SetBreachBlocked(true);
        door->RequestOpen();
    }
    if (GameFeatureBlockSettings* settings = GameFeatureBlockSettings::Instance()) settings->PushSettings(m_mask);
    CharacterEmbarkServices::Get().SetEmbarkStaging(true);
}

void StationSceneHold::Release() {
    if (!m_holding) return;
    m_holding = false;
    if (ShipExternalDoor* door = Door()) {
        door->SetBreachBlocked(false);
        door->EndOpenRequest();
    }
    if (GameFeatureBlockSettings* settings = GameFeatureBlockSettings::Instance()) settings->PopSettings(m_mask);
    CharacterEmbarkServices::Get().SetEmbarkStaging(false);
    CharacterEmbarkServices::Get().SetInteriorCamera();
}
