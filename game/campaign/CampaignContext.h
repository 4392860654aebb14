// Where campaign logic finds what it reads: the campaign save of the current slot, the current
// game mode and its campaign, and language texts. Each answers nothing (or the missing text) while
// the game has none, as in a test world.
#pragma once

#include <string>
#include <vector>

#include "game/interface/localisation/ProcessedString.h"

class CampaignData;
class GameDifficultySettings;
class GameMode;
class SaveData;

namespace campaign_context {

SaveData* CurrentSave();
GameMode* CurrentMode();
CampaignData* CurrentCampaign();
GameDifficultySettings* CurrentDifficultySettings();
// The text of a language key, filled with `substitutions` in order.
ProcessedStringPtr Text(const std::string& key, const std::vector<ProcessedStringPtr>& substitutions = {});

}  // namespace campaign_context
