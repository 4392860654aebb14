// The one running mission of the mission scene. At start it reads the mission the base (or the
// --mission road) armed, queues every piece of content the mission can need, waits for it, sets
// the mission up (areas, objects or generated spawns, the start area), releases the loading screen
// and fires OnMissionLoaded once. While the mission runs it keeps the mission-wide facts: the
// campaign mission, data and seed, the difficulty tier (looked up once) and multipliers, which
// areas belong to the mission, and the champion's flags and draw.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/frame/content/AssetReference.h"
#include "game/frame/core/Singleton.h"
#include "game/missions/encounters/MissionRandomEvents.h"

namespace engine {
class Asset;
}
class AreaData;
class AreaManager;
class CampaignMissionDataBase;
class GameDifficultySettingsBase;
class MissionData;
class MissionEventEvaluateBalanceState;
class MissionSectorSetUp;

class MissionManager : public OstervaineCommon::Singleton<MissionManager> {
public:
    static constexpr const char* c_baseScene = "InGameBase";
    static constexpr const char* c_exitSound = "SCENE_EXIT";
    // Starts the log line that names the mission set up, its seed, target and areas.
    static constexpr const char* c_setUpLog = "[MISSION] Set up ";

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDisable() override;
    void Start() override;

    // The start-up routine (started by Start).
    engine::Routine PreLoadThenStartMission();
    // Sets the mission up; false, with `error` naming the file and field, when it cannot run.
    bool SetMission(CampaignMissionDataBase* cm, MissionData* md, int32_t seed, std::string* error = nullptr);
    // Only the facts of SetMission's first step (test worlds that build their areas themselves).
    void SetMissionFacts(CampaignMissionDataBase* cm, MissionData* md, int32_t seed);

    engine::Event<> OnMissionLoaded;
    bool IsMissionLoaded() const { return m_missionLoaded; }
    // The content the start-up queued, in the order queued.
    const std::vector<std::string>& GetQueuedContent() const { return m_queuedContent; }

    MissionData* GetCurrentMission() const { return m_currentMission; }
    CampaignMissionDataBase* GetCampaignData() const { return m_campaignData; }
    int32_t GetCurrentSeed() const { return m_currentSeed; }

    // The difficulty tier's index, looked up once per mission from the campaign save's history.
    int32_t GetCurrentDifficultySetting();
    float GetDifficultyEnemyHealthMultiplier();
    float GetDifficultyPassengerHealthMultiplier();
    int32_t GetDifficultyMaxGroupAlign();
    int32_t GetDifficultyMaxWingsDirect();
    float GetEnemyHealthMultiplier(bool isDocker) const;
    float GetEnemyDamageMultiplier() const;
    // The current tier's enemy turret damage where the dynamic difficulty stands (its adjust 0..1).
    float GetDifficultyEnemyDamageMultiplier(float difficultyAdjust01);
    float GetBoarderDamageMultiplier() const;

    bool IsAreaReachableForward(const AreaData* ad) const;
    // Reachable as above; `isCloserToObjective` tells whether `ad` is fewer jumps from an
    // in-progress objective's area than the current area is.
    bool IsAreaReachable(const AreaData* ad, bool& isCloserToObjective) const;

    // Drawn once from the shared random source; the same value for the rest of the mission.
    float GetChampionSpawnChance();
    bool HasChampionBeenAnnounced() const { return m_hasChampionBeenAnnounced; }
    void SetChampionHasBeenAnnounced() { m_hasChampionBeenAnnounced = true; }
    bool HasChampionSpawned() const { return m_hasChampionSpawned; }
    void SetChampionHasSpawned() { m_hasChampionSpawned = true; }
    const engine::Asset* GetSelectedChampionForMission() const { return m_selectedChampion; }
    void SetSelectedChampion(const engine::Asset* champion) { m_selectedChampion = champion; }

    // The break-event schedule: whether this balance evaluation may fire a random event, and
    // what it did (the schedule moves on only when that matches its head).
    bool ShouldDoEventThisTime() { return m_randomEvents.ShouldDoEventThisTime(); }
    void MoveEventCounterOn(bool didEvent) { m_randomEvents.MoveEventCounterOn(didEvent); }
    int GetNumEventsThisMission() const { return m_randomEvents.GetNumEventsThisMission(); }
    MissionRandomEvents& GetRandomEvents() { return m_randomEvents; }
    // Chooses one random event of the game mode's list and spawns it under the current area (with
    // an environmental add-on when it combines); the text says what was spawned.
    std::string SpawnRandomEvent(const MissionRandomEvents::Request& request,
                                 MissionEventEvaluateBalanceState* fromSpawner);

    // The current game mode's difficulty table; none outside a game mode.
    static GameDifficultySettingsBase* DifficultySettings();
    // The current game mode's random events; none outside a game mode.
    static const MissionManagerEventList* EventList();

    engine::Handle<AreaManager> m_areaManager;
    engine::Handle<MissionSectorSetUp> m_sectorSetUp;

private:
    void QueueMissionContent(const MissionData& md);
    void Queue(const std::string& path);
    void StopMission(const std::string& error);
    // Instantiates a break event's template under the current area and wires its standard
    // spawns and locators; its name, empty when nothing was spawned.
    std::string SpawnEventTemplate(const std::string& path, MissionEventEvaluateBalanceState* fromSpawner);

    MissionRandomEvents m_randomEvents;

    MissionData* m_currentMission = nullptr;
    bool m_hasChampionSpawned = false;
    CampaignMissionDataBase* m_campaignData = nullptr;
    int32_t m_currentDifficultySetting = 0;
    bool m_difficultyLookedUp = false;
    const engine::Asset* m_selectedChampion = nullptr;
    bool m_hasChampionBeenAnnounced = false;
    bool m_championChanceCalculated = false;
    float m_championSpawnChance = 0.0f;
    int32_t m_currentSeed = 0;
    bool m_missionLoaded = false;
    std::vector<std::string> m_queuedContent;
    // The loader keeps queued references by address: they live here for the scene.
    std::deque<AssetReference> m_queuedReferences;
};
