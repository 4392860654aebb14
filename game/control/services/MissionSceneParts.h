// The running mission's parts the mission's service answers read: the player ship (the one the
// position converter follows) and its fire manager, the spawned crew through the mission's hub,
// and the campaign save the mission runs on. Each is nullptr outside a mission or before the part
// exists.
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
