/*
 * Turns the armed mission into a running one, then answers for it while the scene lasts. Start
 * launches a routine that queues content, waits for it and hands over to SetMission, ending either
 * in OnMissionLoaded or, through StopMission, in the base scene. During play, SpawnRandomEvent
 * gathers save, ship and area state, lets m_randomEvents choose and instantiates the choice. The
 * difficulty getters share one cached tier index, while the settings table and event list are
 * fetched from the current game mode on each call.
 */
#include "game/missions/manager/MissionManager.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/content/AddressedContentManager.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/areas/MissionSectorSetUp.h"
#include "game/missions/encounters/MissionEventActionAreaStandardSpawns.h"
#include "game/missions/encounters/MissionEventEvaluateBalanceState.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/manager/MissionGenerationCampaign.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/TractorBeam.h"

VX_REGISTER_COMPONENT(MissionManager);

// Both are handles that may be empty, so code using them takes Get() and tests the result for
// null.
void MissionManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_areaManager", m_areaManager);
    engine::Field(v, "m_sectorSetUp", m_sectorSetUp);
}

// Posted on every disable, whether or not a mission finished loading.
void MissionManager::OnDisable() { engine::Audio::PostEvent(c_exitSound, this); }

// The routine can outlast this call; IsMissionLoaded or OnMissionLoaded tells when the mission is
// ready.
void MissionManager::Start() { StartRoutine(PreLoadThenStartMission()); }

// Records the path and its reference together, even when no loader exists. Repeats are not
// filtered: a path named by two sources is queued twice.
void MissionManager::Queue(const std::string& path) {
    // Empty references stand for "nothing here": there is nothing to load.
    if (path.empty()) return;
    m_queuedContent.push_back(path);
    // The loader receives the address of this element. Adding at the end of a deque leaves earlier
    // elements in place, whereas a vector could reallocate and leave the loader with dangling
    // pointers.
    m_queuedReferences.emplace_back(path);
    if (AddressedContentManager* loader = AddressedContentManager::Instance())
        loader->QueueLoadAsset(&m_queuedReferences.back());
}

// Must run before the loader's wait begins, as PreLoadThenStartMission does. Null areas are
// skipped, and so are empty paths, inside Queue.
void MissionManager::QueueMissionContent(const MissionData& md) {
    Queue(md.GetMissionObjectsPath());
    for (AreaData* area : md.GetAreas())
        if (area) Queue(area->m_areaPrefabSoftReference);
    if (const AreaManager* areas = m_areaManager.Get())
        for (AreaData* area : areas->GetAlwaysLoadAreas())
            if (area) Queue(area->m_areaPrefabSoftReference);
    // Every template in the list is queued, because the random choice is only made later, in
    // SpawnRandomEvent.
    if (const MissionManagerEventList* events = EventList())
        for (const std::string& path : events->GetAllTemplatePaths()) Queue(path);
    // Only a generated mission carries extra prefabs; for other mission data the cast gives null
    // and this step is skipped.
    if (const auto* generated = dynamic_cast<const MissionDataDynamic*>(&md))
        for (const std::string& path : generated->GetAdditionalMissionPrefabsSoftReferencePaths()) Queue(path);
}

// Returns the bare prefix "MissionEvent: " when no event list exists or nothing is chosen. With a
// main event named Raid and an add-on named Fog, the text becomes "MissionEvent: Raid: Fog".
std::string MissionManager::SpawnRandomEvent(const MissionRandomEvents::Request& request,
                                             MissionEventEvaluateBalanceState* fromSpawner) {
    const MissionManagerEventList* events = EventList();
    std::string description = "MissionEvent: ";
    if (!events) return description;
    MissionRandomEvents::Situation situation;
    SaveData* save = MissionSceneParts::CampaignSave();
    // A record the content cannot play is never offered, so it does not count.
    situation.m_hasRescuableCrew = MissionGenerationCampaign::HasRescuableMissingCrew();
    // Without a ship or a tractor beam the flag keeps its default; otherwise the bay counts as
    // full while the beam reports a blocking item.
    if (const ShipSystems* ship = MissionSceneParts::Ship())
        if (const TractorBeam* beam = ship->GetTractorBeam())
            situation.m_cargoBayFull = beam->GetBlockingItem() != nullptr;
    AreaManager* areas = m_areaManager.Get();
    AreaData* current = areas ? areas->GetCurrentArea() : nullptr;
    AreaData* start = m_currentMission ? m_currentMission->GetStartArea() : nullptr;
    // False also when either area is unknown, which is why the route step below tests both
    // pointers again.
    situation.m_inStartArea = current && start && current->SameAreaAs(start);
    // The jump count is filled in only for a known area other than the start; in other cases it
    // keeps the default from Situation.
    if (areas && current && start && !situation.m_inStartArea)
        areas->GetFastestRoute(current, start, situation.m_jumpsToStart);
    const auto* chosen = m_randomEvents.ChooseRandomEvent(*events, request, situation, save);
    // Nothing passes the filters: nothing is spawned and nothing recorded.
    if (!chosen || !chosen->m_spawnPrefab) return description;
    description += SpawnEventTemplate(chosen->m_prefabSoftReferenceToSpawn, fromSpawner);
    if (!chosen->m_canCombineWithEnvironmentalType) return description;
    // A second, separate choice, made only after the main event allows combining. It takes the
    // request and save but not the situation.
    const auto* environmental = m_randomEvents.ChooseEnvironmental(*events, request, save);
    if (environmental && environmental->m_spawnPrefab) {
        const std::string name = SpawnEventTemplate(environmental->m_prefabSoftReferenceToSpawn, fromSpawner);
        if (!name.empty()) description += ": " + name;
    }
    return description;
}

// Callers tell success by the returned name. A missing library, an empty path, a failed load or
// the lack of a parent in the current area is logged and gives an empty string.
std::string MissionManager::SpawnEventTemplate(const std::string& path, MissionEventEvaluateBalanceState* fromSpawner) {
    engine::ContentLibrary* library = engine::ContentLibrary::Current();
    engine::Template* source = library && !path.empty() ? library->Load<engine::Template>(path) : nullptr;
    AreaManager* areas = m_areaManager.Get();
    engine::GameObject* parent = areas ? areas->GetCurrentSpawningHierarchy(false) : nullptr;
    if (!source || !parent) {
        engine::Log::Error("Random event: the template \"" + path + "\" cannot be spawned");
        return {};
    }
    // The check above also covers library and areas: source is non-null only with a library, and
    // parent only with an area manager.
    engine::GameObject* spawned = library->Instantiate(*source, parent);
    if (!spawned) return {};
    std::vector<MissionEventActionAreaStandardSpawns*> standard;
    spawned->GetComponentsInChildren(standard, true);
    // Tells each standard spawn action which balance evaluator caused it; fromSpawner is passed on
    // as it came, without a null check.
    for (MissionEventActionAreaStandardSpawns* action : standard) action->SetSpawnedFrom(fromSpawner);
    std::vector<MissionObjectLocator*> locators;
    spawned->GetComponentsInChildren(locators, true);
    // Locators inside the template get the area that is current at spawn time, since the template
    // is instantiated during play.
    for (MissionObjectLocator* locator : locators) locator->SetCurrentAreaData(areas->GetCurrentArea());
    return spawned->GetName();
}

// Everything needed from info is copied into locals before the wait, so the mission info is not
// read again afterwards. With no mission armed it leaves early: the loading screen is not extended
// and OnMissionLoaded does not fire.
engine::Routine MissionManager::PreLoadThenStartMission() {
    const CurrentGameState* state = CurrentGameState::Instance();
    const CurrentGameState::CurrentMissionInfo* info = state ? state->GetCurrentMissionData() : nullptr;
    auto* md = info ? dynamic_cast<MissionData*>(info->m_missionData) : nullptr;
    if (!md) co_return;  // a scene opened without a mission (tests of the scene alone)
    if (GameSceneLoader* loader = GameSceneLoader::Instance()) loader->ExtendLoadingScreen();
    CampaignMissionDataBase* cm = info->m_campaignMissionData;
    const int32_t seed = info->m_seed;
    QueueMissionContent(*md);
    // The manager can be destroyed while the routine is suspended. The handle is tested after the
    // wait, before any member is touched.
    engine::Handle<MissionManager> self(this);
    if (AddressedContentManager* loader = AddressedContentManager::Instance()) {
        engine::Routine load = loader->LoadQueueAssetsCoroutine();
        co_await load;
    }
    if (!self) co_return;
    std::string error;
    // Set-up comes after the wait so that the queued content has been through the loader first.
    // Both outcomes remove the loading screen; on failure that happens before StopMission changes
    // the scene.
    if (!SetMission(cm, md, seed, &error)) {
        if (GameSceneLoader* loader = GameSceneLoader::Instance()) loader->RemoveLoadingScreen();
        StopMission(error);
        co_return;
    }
    if (GameSceneLoader* loader = GameSceneLoader::Instance()) loader->RemoveLoadingScreen();
    // Set before the event fires, so a listener that asks IsMissionLoaded already gets true.
    m_missionLoaded = true;
    OnMissionLoaded.Invoke();
}

// Gives null at any missing link: no game state, no mode, or a mode whose list is of another type.
const MissionManagerEventList* MissionManager::EventList() {
    const CurrentGameState* state = CurrentGameState::Instance();
    const GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    return mode ? dynamic_cast<const MissionManagerEventList*>(mode->GetEventList()) : nullptr;
}

void MissionManager::SetMissionFacts(CampaignMissionDataBase* cm, MissionData* md, int32_t seed) {
    m_campaignData = cm;
    m_currentMission = md;
    m_currentSeed = seed;
}

// The facts are stored first, so they are in place while the sector set-up runs and remain set if
// it fails. Null mission data, or an empty handle to the area manager or sector set-up, skips the
// set-up and still returns true.
bool MissionManager::SetMission(CampaignMissionDataBase* cm, MissionData* md, int32_t seed, std::string* error) {
    SetMissionFacts(cm, md, seed);
    std::string message;
    AreaManager* areas = m_areaManager.Get();
    MissionSectorSetUp* sector = m_sectorSetUp.Get();
    // A mission that flies no sector (the ship-only test missions) has nothing more to set up.
    if (md && areas && sector && !md->GetMissionAreas().empty() && !sector->SetUp(*md, *areas, message)) {
        if (error) *error = message;
        return false;
    }
    if (md) {
        // Target and route in the log: a seed's mission can be told from another's by it.
        std::string route;
        // A null area shows as a dash, so positions stay readable: areas A, null and C give "A, -,
        // C".
        for (const AreaData* area : md->GetAreas())
            route += (route.empty() ? "" : ", ") + (area ? area->GetName() : "-");
        DebugLogWrapper::Log(
            std::string(c_setUpLog) + md->GetName() + " with seed " + std::to_string(seed) + ": target " +
                (md->GetTargetArea() ? md->GetTargetArea()->GetName() : std::string("none")) + ", areas " + route,
            this);
    }
    return true;
}

// Goes through the scene loader when there is one and otherwise asks the runtime directly, so a
// failed mission still leads back to the base scene.
void MissionManager::StopMission(const std::string& error) {
    engine::Log::Error("Mission set-up stopped: " + error);
    if (GameSceneLoader* loader = GameSceneLoader::Instance())
        loader->LoadToScene(c_baseScene);
    else
        engine::Runtime::Current().LoadScene(c_baseScene);
}

GameDifficultySettingsBase* MissionManager::DifficultySettings() {
    const CurrentGameState* state = CurrentGameState::Instance();
    const GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    return mode ? mode->GetDifficultySettings() : nullptr;
}

// The first call fixes the tier for this manager's lifetime; later changes to the save's history
// do not move it. Without settings the tier is 0, and without a campaign save the history offset
// passed on is 0.
int32_t MissionManager::GetCurrentDifficultySetting() {
    if (!m_difficultyLookedUp) {
        const SaveTypeAccess* access = SaveTypeAccess::InstanceDontFetch();
        const SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
        const SaveData* save = campaign ? campaign->GetData() : nullptr;
        const GameDifficultySettingsBase* settings = DifficultySettings();
        m_currentDifficultySetting =
            settings ? settings->GetCurrentDifficultySettingIndex(save ? save->GetHistoryOffset() : 0) : 0;
        m_difficultyLookedUp = true;
    }
    return m_currentDifficultySetting;
}

// Reads the row of the current tier, unlike GetEnemyHealthMultiplier, which takes the mode's
// overall value and needs no tier. The getters that use the tier are non-const because the first
// of them to run fills the cache.
float MissionManager::GetDifficultyEnemyHealthMultiplier() {
    const GameDifficultySettingsBase* settings = DifficultySettings();
    const int32_t tier = GetCurrentDifficultySetting();
    return settings ? settings->GetDifficultySettingEnemyHealthMultiplier(tier) : 1.0f;
}

float MissionManager::GetDifficultyPassengerHealthMultiplier() {
    const GameDifficultySettingsBase* settings = DifficultySettings();
    const int32_t tier = GetCurrentDifficultySetting();
    return settings ? settings->GetDifficultySettingPassengerHealthMultiplier(tier) : 1.0f;
}

// A limit has no neutral 1.0, so this getter and the next fall back to named defaults of the
// settings class.
int32_t MissionManager::GetDifficultyMaxGroupAlign() {
    const GameDifficultySettingsBase* settings = DifficultySettings();
    const int32_t tier = GetCurrentDifficultySetting();
    return settings ? settings->GetDifficultySettingMaxGroupAlign(tier)
                    : GameDifficultySettingsBase::c_defaultMaxGroupAlign;
}

int32_t MissionManager::GetDifficultyMaxWingsDirect() {
    const GameDifficultySettingsBase* settings = DifficultySettings();
    const int32_t tier = GetCurrentDifficultySetting();
    return settings ? settings->GetDifficultySettingMaxWingsDirect(tier)
                    : GameDifficultySettingsBase::c_defaultMaxWingsDirect;
}

// Without settings the counts are those of a default-constructed DifficultyBoarderCounts.
DifficultyBoarderCounts MissionManager::GetDifficultyBoarderCounts() {
    const GameDifficultySettingsBase* settings = DifficultySettings();
    return settings ? settings->GetDifficultySettingBoarders(GetCurrentDifficultySetting()) : DifficultyBoarderCounts{};
}

// The adjust value is handed to the settings without clamping, so callers must keep it within 0 to
// 1.
float MissionManager::GetDifficultyEnemyDamageMultiplier(float difficultyAdjust01) {
    const GameDifficultySettingsBase* settings = DifficultySettings();
    const int32_t tier = GetCurrentDifficultySetting();
    return settings ? settings->GetDifficultySettingEnemyDamageMultiplier(tier, difficultyAdjust01) : 1.0f;
}

// Dockers have an overall multiplier of their own, used instead of the general one and not on top
// of it.
float MissionManager::GetEnemyHealthMultiplier(bool isDocker) const {
    const GameDifficultySettingsBase* settings = DifficultySettings();
    if (!settings) return 1.0f;
    return isDocker ? settings->GetOverallEnemyHealthMultiplierDocker() : settings->GetOverallEnemyHealthMultiplier();
}

float MissionManager::GetEnemyDamageMultiplier() const {
    const GameDifficultySettingsBase* settings = DifficultySettings();
    return settings ? settings->GetOverallDamageMultiplier() : 1.0f;
}

float MissionManager::GetBoarderDamageMultiplier() const {
    const GameDifficultySettingsBase* settings = DifficultySettings();
    return settings ? settings->GetBoarderDamageMultiplier() : 1.0f;
}

// False while no mission is set; otherwise the mission data decides by membership alone, with no
// look at routes.
bool MissionManager::IsAreaReachableForward(const AreaData* ad) const {
    return m_currentMission && m_currentMission->AreaExistsInMission(ad);
}

// The flag is cleared first, so it is defined on every return. Without an objective manager or
// area manager the area still counts as reachable, just never as closer.
bool MissionManager::IsAreaReachable(const AreaData* ad, bool& isCloserToObjective) const {
    isCloserToObjective = false;
    if (!IsAreaReachableForward(ad)) return false;
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    const AreaManager* areas = m_areaManager.Get();
    if (!objectives || !areas) return true;
    const AreaData* current = areas->GetCurrentArea();
    for (const auto& objective : objectives->GetAllObjectives()) {
        if (objective->GetCurrentObjectiveState() != MissionObjectiveState::InProgress) continue;
        const AreaData* goal = objective->GetAssociatedArea();
        if (!goal) continue;
        // A negative distance for the candidate is ruled out first, as it would otherwise compare
        // as closer. If the candidate is 2 jumps from the goal and the current area 3, the flag is
        // set; at 3 and 3 it is not. One qualifying objective is enough, and later ones never
        // clear it.
        const int from = areas->GetJumpDistance(ad, goal);
        if (from >= 0 && from < areas->GetJumpDistance(current, goal)) isCloserToObjective = true;
    }
    return true;
}

// A separate flag marks the draw as done, so a drawn 0 is not mistaken for a missing value.
// Repeated calls take nothing more from the shared random source.
float MissionManager::GetChampionSpawnChance() {
    if (!m_championChanceCalculated) {
        m_championSpawnChance = engine::SharedRandom::Value();
        m_championChanceCalculated = true;
    }
    return m_championSpawnChance;
}
