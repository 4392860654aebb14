/*
 * Looks each part up afresh on every call and stores nothing, so callers should test the result
 * each time rather than keep it.
 */
#include "game/control/services/MissionSceneParts.h"

#include "game/control/hub/ContextControl.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/ship/navigation/PositionConverter.h"

namespace MissionSceneParts {

ShipSystems* Ship() { return PositionConverter::GetShipSystems(); }

// Goes through Ship(), so it follows whichever ship that returns.
OnBoardFireManager* Fires() { return OnBoardFireManager::FromShip(Ship()); }

CrewSpawner* Crew() {
    const ContextControl* hub = ContextControl::Instance();
    return hub ? hub->GetCrewSpawner() : nullptr;
}

SaveData* CampaignSave() {
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    // Both the access object and its campaign data must exist before the save is read.
    return access && access->GetCampaignData() ? access->GetCampaignData()->GetData() : nullptr;
}

}  // namespace MissionSceneParts
