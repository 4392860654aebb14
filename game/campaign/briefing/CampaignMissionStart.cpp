/*
 * Turns a choice of campaign mission into a running one: check, save, record, load, in that order.
 * One Start takes a reference and looks it up in the current campaign; it then calls the other,
 * which does the work. The checks that return false come before the first save, so a refused start
 * writes no save, records no mission and requests no scene.
 */
#include "game/campaign/briefing/CampaignMissionStart.h"

#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameSceneLoader.h"

bool CampaignMissionStart::Start(CampaignMissionData* mission, int32_t seed, bool simulate,
                                 const std::string& missionScene) {
    CurrentGameState* state = CurrentGameState::Instance();
    GameSceneLoader* loader = GameSceneLoader::Instance();
    if (!mission || !state || !loader) {
        DebugLogWrapper::LogError(std::string("[MISSION START] Cannot start ") +
                                  (mission ? mission->GetUniqueReference() : std::string("no mission")) +
                                  (!state    ? ": no game state"
                                   : !loader ? ": no scene loader"
                                             : ""));
        return false;
    }
    // A null here is a refusal like the ones above: logged, with nothing saved.
    MissionDataBase* missionData = mission->GetMissionData(seed);
    if (!missionData) {
        DebugLogWrapper::LogError("[MISSION START] " + mission->GetUniqueReference() + " gives no mission for seed " +
                                  std::to_string(seed));
        return false;
    }

    // Campaign first: the system data's completion flags never run ahead of the campaign.
    if (SaveTypeAccess* access = SaveTypeAccess::Instance()) {
        // A failed save is logged and does not stop the mission from starting.
        if (SaveDataContainer* campaign = access->GetCampaignData(); campaign && campaign->GetData()) {
            const auto result = campaign->Save();
            if (result != SaveDataContainer::SaveError::NoError)
                DebugLogWrapper::LogError(std::string("[MISSION START] The campaign save was not written: ") +
                                          (result == SaveDataContainer::SaveError::NothingToSave
                                               ? "nothing to save"
                                               : "it could not be written"));
        }
        if (SystemDataContainer* system = access->GetSystemData()) system->Save();  // only when changed
    }

    // Recorded before the load is requested, so that code in the mission scene finds the mission,
    // its seed and the simulate flag already set.
    state->SetCurrentMissionData(mission, missionData, seed, simulate);
    state->SetModeHint(CurrentGameState::ModeHint::InMission);
    DebugLogWrapper::Log("[MISSION START] " + mission->GetUniqueReference() + " with seed " + std::to_string(seed) +
                         (simulate ? " (simulated)" : ""));
    // The mission's manager holds the loading screen while its content loads: one more hold here
    // would never be released, and a loading screen swallows every touch.
    loader->LoadToScene(missionScene);
    return true;
}

// A missing campaign and an unknown reference give the same log line and false. The scene is the
// default, c_missionScene.
bool CampaignMissionStart::Start(const std::string& uniqueReference, int32_t seed, bool simulate) {
    CampaignData* campaign = campaign_context::CurrentCampaign();
    CampaignMissionData* mission = campaign ? campaign->GetMission(uniqueReference) : nullptr;
    if (!mission) {
        DebugLogWrapper::LogError("[MISSION START] The current campaign holds no mission " + uniqueReference);
        return false;
    }
    return Start(mission, seed, simulate);
}
