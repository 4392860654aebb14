// What both tip tables do with their tips: step them each frame (the full check for one tip in
// four, a light one for the rest, so the cost is spread), withdraw them all while hints are
// blocked, and at the mission's end add each shown tip's seconds to the campaign save.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/control/tips/TopBarMissionTip.h"

class SaveData;

namespace MissionTipList {

using Tips = std::vector<std::unique_ptr<TopBarMissionTip>>;

SaveData* CampaignSave();
void Step(const Tips& tips, int32_t& frameCounter);
void RemoveAll(const Tips& tips);
// A tip not shown in this mission keeps what the campaign had.
void StoreShownSeconds(const Tips& tips);

}  // namespace MissionTipList
