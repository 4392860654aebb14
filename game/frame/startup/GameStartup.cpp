/*
 * Takes the game from its first scene to the one it should open with. RunStartup waits for the
 * system loader, then follows one of three ways: a requested mission, a requested base slot, or
 * the normal scene. Requests are stored by SetSkipMission and SetSkipToBase and are read after
 * that wait, so they have to be made before it ends. The mission way picks the game mode, prepares
 * a save and records the mission before asking GameSceneLoader for the scene; the base way loads
 * its slot first and gives up if that fails.
 */
#include "game/frame/startup/GameStartup.h"

#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"

VX_REGISTER_COMPONENT(GameStartup);

void GameStartup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_postLoadSceneToLoad", m_postLoadSceneToLoad);
    engine::Field(v, "m_postLoadSceneToLoadSkip", m_postLoadSceneToLoadSkip);
    engine::Field(v, "m_defaultTestMission", m_defaultTestMission);
}

void GameStartup::Start() { StartRoutine(RunStartup()); }

// Clears what the campaign overload sets, and that one clears the mission and overlay, so the last
// call decides which kind of mission is flown. A null mission means the default test mission.
void GameStartup::SetSkipMission(MissionDataBase* mission, std::optional<int32_t> saveSlot, bool useSaveBalance,
                                 ShipUpgradeLayoutBase* upgradeOverlay) {
    m_skipMissionSet = true;
    m_skipMission = mission;
    m_skipMissionCampaign = nullptr;
    m_skipChampion.reset();
    m_skipMissionSaveSlot = saveSlot;
    m_useSaveBalance = useSaveBalance;
    m_upgradeOverlay = upgradeOverlay;
}

void GameStartup::SetSkipMission(CampaignMissionDataBase* cmd, std::optional<int32_t> champion, int32_t seed,
                                 std::optional<int32_t> saveSlot, bool useSaveBalance) {
    m_skipMissionSet = true;
    m_skipMission = nullptr;
    m_skipMissionCampaign = cmd;
    m_skipChampion = champion;
    m_seed = seed;
    m_skipMissionSaveSlot = saveSlot;
    m_useSaveBalance = useSaveBalance;
    m_upgradeOverlay = nullptr;
}

engine::Routine GameStartup::RunStartup() {
    engine::Time::SetTimeScale(1.0);

    // A game without a SystemLoader goes on at once instead of waiting for one that never comes.
    auto loaded = engine::WaitUntil([] {
        SystemLoader* loader = SystemLoader::Instance();
        return !loader || loader->IsLoadComplete();
    });
    co_await loaded;

    engine::Time::SetFixedDeltaTime(c_fixedStep);
    engine::Time::SetTargetFrameRate(c_targetFrameRate);
    engine::Audio::SetGlobalParameter("TIME_SCALE", 1.0f);

    // A mission request wins over a base request when both were made.
    if (m_skipMissionSet) {
        RunSkipMission();
        co_return;
    }
    if (m_skipToBaseSlot) {
        RunSkipToBase();
        co_return;
    }
    if (CurrentGameState* state = CurrentGameState::Instance())
        state->SetModeHint(CurrentGameState::ModeHint::BaseOrMenu);
    if (GameSceneLoader* sceneLoader = GameSceneLoader::Instance())
        sceneLoader->LoadToScene(m_postLoadSceneToLoad);
    else
        DebugLogWrapper::LogError("[GAMEFLOW] No GameSceneLoader to load " + m_postLoadSceneToLoad + " with", this);
}

// The steps depend on each other: the mode gives the campaign to search, the save has to be there
// before a champion is prepared, and the mission record must be set before the scene load is asked
// for.
void GameStartup::RunSkipMission() {
    CurrentGameState* state = CurrentGameState::Instance();
    MissionDataBase* mission = m_skipMission ? m_skipMission : m_defaultTestMission;
    if (state) {
        // A campaign mission is looked up as itself, which also finds generated ones; plain
        // mission data is looked up among fixed missions only.
        if (m_skipMissionCampaign)
            state->TrySetGameModeForMission(m_skipMissionCampaign);
        else
            state->TrySetGameModeForMission(mission);
    }
    PrepareSkipMissionSave();

    CampaignMissionDataBase* campaignMission = m_skipMissionCampaign;
    // The search below reads the campaign from this mode, so it has to come after the selection
    // above. Without a state or a campaign nothing is found and the mission is flown without a
    // campaign mission.
    GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    // Several campaign missions may fly one mission's data: the first in campaign order is meant.
    if (!campaignMission && mode && mode->GetCampaignData())
        for (CampaignMissionDataBase* cmd : mode->GetCampaignData()->GetAllMissionData())
            if (!campaignMission && cmd && !cmd->IsDynamic() && cmd->GetMissionData(0) == mission)
                campaignMission = cmd;

    SaveTypeAccess* access = SaveTypeAccess::Instance();
    // Read after PrepareSkipMissionSave, which creates or loads the data. It can still be null,
    // and the uses below test for that.
    SaveData* save = access && access->GetCampaignData() ? access->GetCampaignData()->GetData() : nullptr;
    if (m_skipMissionCampaign) {
        // A champion hunt generates only for a champion the save has met.
        if (m_skipChampion) {
            // A champion that cannot be prepared costs a warning, not the start: the mission is
            // still asked for below.
            const CampaignDataBase* campaign = mode ? mode->GetCampaignData() : nullptr;
            if (!save || !campaign || !campaign->PrepareChampionForSkipMission(*save, *m_skipChampion))
                DebugLogWrapper::LogWarning(
                    "[SKIP MISSION] The campaign has no champion " + std::to_string(*m_skipChampion) + " to prepare",
                    this);
        }
        // Replaces the default test mission chosen at the top, which stands in mission whenever a
        // campaign mission was requested. It comes after the champion step because what is
        // generated can depend on it.
        mission = m_skipMissionCampaign->GetMissionData(m_seed);
        if (!mission) {
            DebugLogWrapper::LogError("[SKIP MISSION] The campaign mission has no mission for seed " +
                                          std::to_string(m_seed) + ": back to the menu",
                                      this);
            // Falls back to what a normal start does, and returns before a mission is recorded or
            // the mission hint is set.
            if (state) state->SetModeHint(CurrentGameState::ModeHint::BaseOrMenu);
            if (GameSceneLoader* sceneLoader = GameSceneLoader::Instance())
                sceneLoader->LoadToScene(m_postLoadSceneToLoad);
            return;
        }
    }
    // Needs loaded save data to write to; only the plain mission overload can have set an overlay.
    if (m_upgradeOverlay && save) save->GetShipUpgradeData().ApplyOverlay(m_upgradeOverlay);

    if (!campaignMission)
        DebugLogWrapper::LogError("[SKIP MISSION] mission not found in campaign - debrief will not function!", this);
    else if (m_useSaveBalance)
        // The play path's research needs the campaign's research rewards, which are not there yet.
        DebugLogWrapper::LogWarning("[SKIP MISSION] The save's balance is not worked out yet: the save stays as it is",
                                    this);

    // LoadToScene returns before the scene is there, but the record is set first so that it is in
    // place whenever the scene's objects ask for it. The campaign mission in it may be null.
    if (state) {
        state->SetCurrentMissionData(campaignMission, mission, m_seed, false);
        state->SetModeHint(CurrentGameState::ModeHint::InMission);
    }
    if (GameSceneLoader* sceneLoader = GameSceneLoader::Instance())
        sceneLoader->LoadToScene(m_postLoadSceneToLoadSkip);
    else
        DebugLogWrapper::LogError("[GAMEFLOW] No GameSceneLoader to load " + m_postLoadSceneToLoadSkip + " with", this);
    // Posted as soon as the load has been asked for, not when it is done, and also when there was
    // no scene loader.
    engine::Audio::PostEvent("LOADING_DRONE_STOP");
}

// Having a slot value is itself the request, so slot 0 counts as one too. Either callback may be
// left empty.
void GameStartup::SetSkipToBase(int32_t slot, std::function<void()> onLoaded,
                                std::function<void(const std::string&)> onFailed) {
    m_skipToBaseSlot = slot;
    m_onBaseLoaded = std::move(onLoaded);
    m_onBaseFailed = std::move(onFailed);
}

void GameStartup::RunSkipToBase() {
    const int32_t slot = *m_skipToBaseSlot;
    // Logs the reason, tells the caller and then asks the runtime to quit. It does not leave
    // RunSkipToBase by itself, so the callers return after it where more steps would follow.
    // Capturing by reference is fine as it is not kept beyond this call.
    auto fail = [&](const std::string& why) {
        DebugLogWrapper::LogError("[BASE] " + why, this);
        if (m_onBaseFailed) m_onBaseFailed(why);
        engine::Runtime::Current().RequestQuit();
    };
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    if (!campaign) {
        fail("slot " + std::to_string(slot) + ": there is no campaign save container to load it into");
        return;
    }
    // Loads the system data only when its container exists and is still empty, so data read during
    // start-up is not read twice.
    if (access->GetSystemData() && !access->GetSystemData()->GetData()) access->LoadSystemData();
    // Load takes no slot of its own and reads the current one, so this has to come first.
    campaign->SetCurrentSlot(slot);
    // Used for the messages alone; the container finds its file through the slot.
    const std::string file =
        (engine::Application::GetPersistentDataPath() / SaveDataContainer::GetSlotFilename(slot)).string();
    const SaveDataContainer::LoadError error = campaign->Load();
    // Both are tested, since the code below needs data and not just the absence of an error. A
    // missing file is reported in plain words: for slot 3 the message ends in "cannot be opened:
    // the slot is empty".
    if (error != SaveDataContainer::LoadError::NoError || campaign->GetData() == nullptr) {
        fail("slot " + std::to_string(slot) + " (file " + file + ") cannot be opened: " +
             (error == SaveDataContainer::LoadError::FileNotFound
                  ? std::string("the slot is empty")
                  : std::string(GenericSaveDataContainerBase::ToString(error))));
        return;
    }
    DebugLogWrapper::Log("[BASE] Opening the home base with slot " + std::to_string(slot) + " (" + file + ")", this);
    // A route that has been set takes the place of everything below, the mode hint and
    // m_onBaseLoaded included.
    if (m_baseRoute) {
        m_baseRoute();
        engine::Audio::PostEvent("LOADING_DRONE_STOP");
        return;
    }
    if (CurrentGameState* state = CurrentGameState::Instance())
        state->SetModeHint(CurrentGameState::ModeHint::BaseOrMenu);
    // The loader runs m_onBaseLoaded once the scene is up, just before its finish event, and skips
    // an empty one.
    if (GameSceneLoader* sceneLoader = GameSceneLoader::Instance())
        sceneLoader->LoadToScene(c_baseScene, m_onBaseLoaded);
    else
        fail("no GameSceneLoader to load " + std::string(c_baseScene) + " with");
    engine::Audio::PostEvent("LOADING_DRONE_STOP");
}

// Makes sure the skipped-to mission has a campaign save to work with. Without save access or a
// campaign container it logs an error and returns, and the mission starts all the same.
void GameStartup::PrepareSkipMissionSave() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    if (!access) {
        DebugLogWrapper::LogError("[SKIP MISSION] No save access: the mission starts without a campaign save", this);
        return;
    }
    // Start-up has loaded the system data already when the storage was ready in time.
    if (access->GetSystemData() && !access->GetSystemData()->GetData()) access->LoadSystemData();
    SaveDataContainer* campaign = access->GetCampaignData();
    if (!campaign) {
        DebugLogWrapper::LogError("[SKIP MISSION] No campaign container: the mission starts without a campaign save",
                                  this);
        return;
    }
    // Without a requested slot the one reserved for skipped missions is used, so the player's
    // current slot is not the one written to.
    campaign->SetCurrentSlot(m_skipMissionSaveSlot.value_or(c_skipMissionSlot));
    // An existing save is loaded only when a slot was given and the save's balance was not asked
    // for. With slot 2 and the balance flag, slot 2 becomes current but a new standard game is
    // made instead of loading it.
    if (!m_skipMissionSaveSlot || m_useSaveBalance) {
        if (CurrentGameState* state = CurrentGameState::Instance()) state->CreateNewSaveGameStandard();
        return;
    }
    // A failed load is logged and start-up goes on, which is why RunSkipMission tests the save
    // data before using it.
    const SaveDataContainer::LoadError error = campaign->Load();
    if (error != SaveDataContainer::LoadError::NoError)
        DebugLogWrapper::LogError(std::string("Save Data Corruption: ") + SaveDataContainer::ToString(error), this);
}
