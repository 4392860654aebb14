/*
 * Finds the current save, game mode, campaign and difficulty through the game's singletons, and
 * looks up named text. The finders store nothing and give null as soon as a link in their chain is
 * missing, so callers must check each result.
 */
#include "game/campaign/CampaignContext.h"

#include "game/campaign/CampaignData.h"
#include "game/campaign/difficulty/GameDifficultySettings.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/interface/localisation/LanguageCatalogue.h"

namespace campaign_context {

SaveData* CurrentSave() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    return campaign ? campaign->GetData() : nullptr;
}

GameMode* CurrentMode() {
    CurrentGameState* state = CurrentGameState::Instance();
    return state ? state->GetCurrentGameMode() : nullptr;
}

// Null as well when the mode's campaign data is of another type, as the cast is checked.
CampaignData* CurrentCampaign() {
    GameMode* mode = CurrentMode();
    return mode ? dynamic_cast<CampaignData*>(mode->GetCampaignData()) : nullptr;
}

GameDifficultySettings* CurrentDifficultySettings() {
    GameMode* mode = CurrentMode();
    return mode ? dynamic_cast<GameDifficultySettings*>(mode->GetDifficultySettings()) : nullptr;
}

// Without a catalogue the Missing text stands in. With no substitutions the plain form of
// GetProcessed is used.
ProcessedStringPtr Text(const std::string& key, const std::vector<ProcessedStringPtr>& substitutions) {
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing();
    return substitutions.empty() ? text->GetProcessed() : text->GetProcessed(substitutions);
}

}  // namespace campaign_context
