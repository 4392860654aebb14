#include "game/frame/startup/GameMode.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/SaveTypeAccess.h"

VX_REGISTER_ASSET(GameMode);

void GameMode::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_roleRequirements", m_roleRequirements);
    engine::Field(v, "m_roleRequirementsLarge", m_roleRequirementsLarge);
    engine::Field(v, "m_startingCredits", m_startingCredits);
    engine::Field(v, "m_startingResearch", m_startingResearch);
    engine::Field(v, "m_campaignData", m_campaignData);
    engine::Field(v, "m_shipPrefab", m_shipPrefab);
    engine::Field(v, "m_shipUpgradeLayout", m_shipUpgradeLayout);
    engine::Field(v, "m_difficultySettings", m_difficultySettings);
    engine::Field(v, "m_startingNewsItems", m_startingNewsItems);
    engine::Field(v, "m_startingCrewLevel0Based", m_startingCrewLevel0Based);
    engine::Field(v, "m_startingShipUpgradeExtra", m_startingShipUpgradeExtra);
    engine::Field(v, "m_startingCrewPresets", m_startingCrewPresets);
    engine::Field(v, "m_researchRewardMultiplier", m_researchRewardMultiplier);
    engine::Field(v, "m_saveGameFormat", m_saveGameFormat);
    engine::Field(v, "m_startScreenIndex", m_startScreenIndex);
    engine::Field(v, "m_validDebrisCategories", m_validDebrisCategories);
    engine::Field(v, "m_randomEventList", m_randomEventList);
    engine::Field(v, "m_hasTutorial", m_hasTutorial);
    engine::IdentifierField<CampaignMissionDataBase>(v, "m_completionMissionIdentifier", m_completionMissionIdentifier,
                                                     "campaign mission");
    engine::Field(v, "m_hasChallengeMissions", m_hasChallengeMissions);
    engine::Field(v, "m_goStraightToMissionOnNewGame", m_goStraightToMissionOnNewGame);
    engine::Field(v, "m_newGameCutscene", m_newGameCutscene);
}

void GameMode::AddToCatalogue() {
    // CurrentGameState keeps the bare pointer without owning it, so this asset has to stay alive
    // while it is listed there.
    if (CurrentGameState* state = CurrentGameState::Instance())
        state->AddGameMode(this);
    else
        DebugLogWrapper::LogError("No CurrentGameState to add game mode " + GetIdentifierName() + " to");
}

const std::vector<CrewRoleTypeDataBase*>& GameMode::GetRequiredRoles() const {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* data = campaign ? campaign->GetData() : nullptr;
    // With no record the size counts as 0, which picks the standard list like any other value
    // except c_crewSizeIncreased.
    return GetRequiredRoles(data ? static_cast<int32_t>(data->GetCurrentCrewSize()) : 0);
}

const std::vector<CrewRoleTypeDataBase*>& GameMode::GetRequiredRoles(int32_t crewSize) const {
    return crewSize == c_crewSizeIncreased ? m_roleRequirementsLarge : m_roleRequirements;
}

float GameMode::GetResearchMultiplier(int32_t timesPlayed) const {
    // Also keeps size() - 1 below from wrapping around on an empty table.
    if (m_researchRewardMultiplier.empty()) return 1.0f;
    size_t last = m_researchRewardMultiplier.size() - 1;
    // With the default five entries, 2 earlier plays give index 2 and a factor of 0.25, while 9
    // are held to index 4 and give 0. Negatives are caught before the cast, which would turn -1
    // into a huge number and pick the last entry instead of the first.
    size_t index = timesPlayed < 0 ? 0 : std::min(static_cast<size_t>(timesPlayed), last);
    return m_researchRewardMultiplier[index];
}

const GameMode* GameMode::GetOtherMainMode() const {
    CurrentGameState* state = CurrentGameState::Instance();
    // Asked through HasGameMode first because GetMainGameMode logs an error for an unknown name,
    // and a main mode that has not been added yet just means there is no fallback.
    if (!state || !state->HasGameMode(state->GetGameModeNameMainCampaign())) return nullptr;
    GameMode* main = state->GetMainGameMode();
    // The main mode gets null here, as it has no other mode to fall back on.
    return main && !AreEqual(main, this) ? main : nullptr;
}

ShipUpgradeLayoutBase* GameMode::GetUpgradeLayout() const {
    if (m_shipUpgradeLayout) return m_shipUpgradeLayout;
    const GameMode* main = GetOtherMainMode();
    // Reads the main mode's field directly, so the fallback goes one step at most; the result is
    // null when neither mode has a layout.
    return main ? main->m_shipUpgradeLayout : nullptr;
}

engine::Template* GameMode::GetShipPrefab() const {
    // Falls back independently of the upgrade layout: a mode may bring its own ship and still use
    // the main mode's layout.
    if (m_shipPrefab) return m_shipPrefab;
    const GameMode* main = GetOtherMainMode();
    return main ? main->m_shipPrefab : nullptr;
}
