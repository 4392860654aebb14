/*
 * Resolves the item's campaign to a game mode name, finds that mode in the current game state and
 * injects the listed missions into its campaign data in list order. The state and its modes must
 * be in place first, because a missing link anywhere in that chain ends the call with nothing
 * added.
 */
#include "game/missions/data/MissionDataInjectionCatalogueObject.h"

#include "engine/core/TypeRegistry.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/GameModeData.h"

VX_REGISTER_ASSET(MissionDataInjectionCatalogueObject);

void MissionDataInjectionCatalogueObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_campaign", m_campaign);
    engine::Field(v, "m_missionData", m_missionData);
    engine::Field(v, "m_populatePath", m_populatePath);
}

void MissionDataInjectionCatalogueObject::AddToCatalogue() {
    CurrentGameState* state = CurrentGameState::Instance();
    if (!state) return;
    std::string identifier;
    if (m_campaign == Campaign::MainCampaign)
        identifier = state->GetGameModeNameMainCampaign();
    else if (m_campaign == Campaign::DLC01)
        identifier = state->GetGameModeNameDLC01();
    if (!state->HasGameMode(identifier)) return;
    GameMode* mode = state->GetGameMode(identifier);
    // A registered mode may still have no campaign data, which also ends the call.
    CampaignDataBase* campaign = mode ? mode->GetCampaignData() : nullptr;
    if (!campaign) return;
    for (CampaignMissionDataBase* mission : m_missionData) campaign->InjectMissionData(mission);
}
