/*
 * Looks each part up afresh on every call, testing each link on the way from the hub or the save
 * access, so no pointer is kept past the scene it came from.
 */
#include "game/control/MissionSceneParts.h"

#include "game/control/ContextControl.h"
#include "game/control/PlayerShipSource.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/frame/persistence/SaveTypeAccess.h"

namespace MissionSceneParts {

ShipSystems* Ship() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* spawner = hub ? hub->GetShipSpawner() : nullptr;
    return spawner ? spawner->GetShipSystems() : nullptr;
}

OnBoardFireManager* Fires() { return OnBoardFireManager::FromShip(Ship()); }

CrewSpawner* Crew() {
    const ContextControl* hub = ContextControl::Instance();
    return hub ? hub->GetCrewSpawner() : nullptr;
}

// Null when the access, its campaign holder or the holder's data is missing.
SaveData* CampaignSave() {
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    return access && access->GetCampaignData() ? access->GetCampaignData()->GetData() : nullptr;
}

}  // namespace MissionSceneParts
