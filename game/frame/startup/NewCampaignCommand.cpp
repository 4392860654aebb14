/*
 * Boots the InitialLoad scene in a headless runtime, steps it at a fixed rate until the loader,
 * file system and save containers all report ready, then has the current game state create a
 * campaign in the requested slot. A callback, when given, edits that campaign in place and causes
 * a second save. Each failure writes one line to `out` and returns 1. The data path and the
 * headless switch are set through statics and are not put back here, so a caller that needs the
 * old path must restore it.
 */
#include "game/frame/startup/NewCampaignCommand.h"

#include <ostream>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSlot.h"
#include "engine/platform/Application.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/persistence/SaveTypeAccess.h"

namespace {
// Start-up on the virtual clock takes a few seconds of splash screens; a minute is plenty.
constexpr int c_maxStartupFrames = 30 * 60;
constexpr double c_frameStep = 1.0 / 30.0;

// The managers appear while the scene loads, so each pointer is tested before it is followed and a
// null one means "not ready yet", not an error. The campaign container belongs to the test because
// StartNewCampaign later uses it without a null check.
bool StartupIsReady(engine::Runtime& runtime) {
    SystemLoader* loader = engine::SceneSlot<SystemLoader>::FindActive();
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    return loader && loader->IsLoadComplete() && OstervaineCommon::FileSystem::IsReady() && access &&
           access->GetSystemData() && access->GetSystemData()->GetData() && access->GetCampaignData();
}
}  // namespace

int StartNewCampaign(const std::string& contentDir, const std::string& dataDir, int slot, std::ostream& out) {
    // An empty function tests false, so the shaping step and its extra save are skipped.
    return StartNewCampaign(contentDir, dataDir, slot, out, {});
}

int StartNewCampaign(const std::string& contentDir, const std::string& dataDir, int slot, std::ostream& out,
                     const std::function<void(SaveData&)>& shape) {
    if (!dataDir.empty()) engine::Application::SetPersistentDataPath(dataDir);
    engine::Application::SetHeadless(true);
    // The content outlives the runtime: objects taken down with their scenes still read assets.
    engine::ContentLibrary content(contentDir);
    engine::Runtime runtime;
    engine::AudioLayer audio;
    runtime.SetContent(&content);
    runtime.LoadScene("InitialLoad");

    int frame = 0;
    // Readiness is tested before each step. The cap is 30 * 60 = 1800 frames, which at 1/30 s each
    // is 60 virtual seconds.
    for (; frame < c_maxStartupFrames && !StartupIsReady(runtime); ++frame) runtime.Step(c_frameStep);
    // Asked again because the loop also ends at the cap, and the very last step may have completed
    // start-up.
    if (!StartupIsReady(runtime)) {
        out << "New campaign: start-up did not finish within " << frame << " frames\n";
        return 1;
    }
    CurrentGameState* state = CurrentGameState::Instance();
    if (!state || !state->GetCurrentGameMode()) {
        out << "New campaign: no current game mode\n";
        return 1;
    }
    SaveDataContainer* campaign = SaveTypeAccess::Instance()->GetCampaignData();
    // Without a shape nothing below saves, so creation itself writes the file and the slot has to
    // be chosen first.
    campaign->SetCurrentSlot(slot);
    if (!state->CreateNewSaveGameStandard()) {
        out << "New campaign: the campaign could not be created\n";
        return 1;
    }
    SaveData* save = campaign->GetData();
    if (shape) {
        shape(*save);
        // The unshaped campaign is already written by now; this save replaces it in the same slot.
        if (campaign->Save() != SaveDataContainer::SaveError::NoError) {
            out << "New campaign: the shaped campaign could not be saved\n";
            return 1;
        }
    }
    out << "New campaign of " << state->GetCurrentGameMode()->GetIdentifierName() << " written to "
        << (engine::Application::GetPersistentDataPath() / SaveDataContainer::GetSlotFilename(slot)).string() << " ("
        << save->GetAllCrew().size() << " crew, " << save->GetCredits() << " credits, " << save->GetResearch()
        << " research)\n";
    runtime.SendApplicationQuit();
    return 0;
}
