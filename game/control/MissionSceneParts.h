// The running mission's parts the mission's service answers read, through its hub: the player
// ship, its fire manager and the spawned crew; and the campaign save the mission runs on. Each is
// nullptr outside a mission or before the part exists.
#pragma once

class CrewSpawner;
class OnBoardFireManager;
class SaveData;
class ShipSystems;

namespace MissionSceneParts {
ShipSystems* Ship();
OnBoardFireManager* Fires();
CrewSpawner* Crew();
SaveData* CampaignSave();
}  // namespace MissionSceneParts
