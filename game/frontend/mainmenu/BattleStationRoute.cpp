/*
 * Decides how a campaign save leaves the main menu and carries that out. Go reads the current save
 * and mode, asks Choose for a route, logs it, and then loads the home base, shows a popup that
 * leads there, or starts a mission. The base routes meet in LoadBase, which opens the scene and,
 * once the loader calls back, tells the base's game flow which opening to run. Missing services
 * are logged or worked around, so no route assumes they exist.
 */
#include "game/frontend/mainmenu/BattleStationRoute.h"

#include <algorithm>
#include <vector>

#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/briefing/CampaignMissionStart.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemDataContainer.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/interface/screens/StandardPopupHelper.h"

// Completed missions are looked at first, so the straight-to-mission setting counts only for a
// save with none. With C01_M01 done and C01_M02 as the completion mission the result is Base; once
// C01_M02 is in the list, in any position, it is the popup route.
BattleStationRoute::Route BattleStationRoute::Choose(const SaveData& save, const GameMode& mode) {
    const std::vector<std::string>& done = save.GetCompletedMissions();
    if (!done.empty()) {
        const bool complete = std::find(done.begin(), done.end(), mode.GetCompletionMission()) != done.end();
        return complete ? Route::CompletionPopupThenBase : Route::Base;
    }
    return mode.GetGoStraightToNewMission() ? Route::StraightToMission : Route::NewGameBase;
}

std::string BattleStationRoute::Describe(const SaveData& save) {
    const std::vector<std::string>& done = save.GetCompletedMissions();
    std::string text = std::to_string(done.size()) + " mission(s) complete";
    // The first name opens the bracket and later ones add a comma, so an empty list gets no
    // brackets: "0 mission(s) complete, 1200 credits, 40 research".
    for (size_t i = 0; i < done.size(); ++i) text += (i == 0 ? " (" : ", ") + done[i];
    if (!done.empty()) text += ")";
    return text + ", " + std::to_string(save.GetCredits()) + " credits, " + std::to_string(save.GetResearch()) +
           " research";
}

const char* BattleStationRoute::ToString(Route route) {
    switch (route) {
        case Route::CompletionPopupThenBase:
            return "completion popup, then the home base";
        case Route::Base:
            return "the home base";
        case Route::StraightToMission:
            return "straight to the first offered mission";
        case Route::NewGameBase:
            return "the home base's new-game opening";
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets a
    // compiler warn when a new route is not named here.
    return "?";
}

void BattleStationRoute::Go(const Scenes& scenes, bool allowStraightToMission) {
    SaveData* save = campaign_context::CurrentSave();
    GameMode* mode = campaign_context::CurrentMode();
    if (!save || !mode) {
        DebugLogWrapper::LogError("[MENU] There is no campaign save or game mode to leave the menu with");
        return;
    }
    Route route = Choose(*save, *mode);
    // Applied before logging, so the log names the route really taken.
    if (route == Route::StraightToMission && !allowStraightToMission) route = Route::NewGameBase;
    DebugLogWrapper::Log(std::string("[MENU] Route: ") + ToString(route));
    DebugLogWrapper::Log("[MENU] Campaign: " + Describe(*save));
    switch (route) {
        case Route::CompletionPopupThenBase: {
            // Copied because the popup's callback can run after Go has returned, when the caller's
            // Scenes may no longer exist.
            const std::string base = scenes.m_base;
            auto goOn = [base] { LoadBase(base, true); };
            StandardPopupHelper* popups = StandardPopupHelper::Instance();
            // With no popup helper the message is dropped and the base opens at once, so a
            // finished campaign can still leave the menu.
            if (!popups) {
                goOn();
                return;
            }
            popups->ShowStandardPopupOKOnly(
                campaign_context::Text("main_menu_complete_popup_text_title"),
                campaign_context::Text(mode->HasChallengeMissions() ? "main_menu_complete_popup_text_challenge"
                                                                    : "main_menu_complete_popup_text_basic"),
                campaign_context::Text("ui_general_ok"), goOn);
            return;
        }
        case Route::Base:
            LoadBase(scenes.m_base, true);
            return;
        case Route::StraightToMission: {
            CampaignData* campaign = campaign_context::CurrentCampaign();
            // A missing campaign becomes an empty list, so it shares the fallback below with a
            // campaign that has nothing to offer or whose first offer is null.
            const std::vector<CampaignMissionData*> offers =
                campaign ? campaign->GetMissionSelection() : std::vector<CampaignMissionData*>{};
            if (offers.empty() || !offers.front()) {
                // Nothing to fly: the home base shows its sky for a finished campaign instead.
                DebugLogWrapper::LogWarning("[MENU] The campaign offers no mission: opening the home base instead");
                LoadBase(scenes.m_base, true);
                return;
            }
            StartMission(*offers.front(), 0, scenes.m_mission);
            return;
        }
        case Route::NewGameBase:
            // False makes the base run OpenFromSlot, the new-game opening, instead of StartNormal.
            LoadBase(scenes.m_base, false);
            return;
    }
}

bool BattleStationRoute::StartMission(CampaignMissionData& mission, int seed, const std::string& missionScene) {
    // The briefing's road: the campaign is saved before the mission scene loads.
    return CampaignMissionStart::Start(&mission, seed, false, missionScene);
}

void BattleStationRoute::LoadBase(const std::string& scene, bool normalStart) {
    // The hint is optional and is set before the load is requested; a missing loader, by contrast,
    // ends the attempt.
    if (CurrentGameState* state = CurrentGameState::Instance())
        state->SetModeHint(CurrentGameState::ModeHint::BaseOrMenu);
    GameSceneLoader* loader = GameSceneLoader::Instance();
    if (!loader) {
        DebugLogWrapper::LogError("[MENU] No scene loader to open " + scene + " with");
        return;
    }
    // The flow is looked up inside the callback because it belongs to the scene being loaded. Only
    // the flag is captured, by value, so nothing from this call has to outlive it.
    loader->LoadToScene(scene, [normalStart] {
        BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
        if (!flow) {
            DebugLogWrapper::LogError("[MENU] The home base scene has no BattleStationGameFlow");
            return;
        }
        if (normalStart)
            flow->StartNormal();
        else
            flow->OpenFromSlot();
    });
}
