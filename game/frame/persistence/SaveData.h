// The record of one campaign save slot: the crew, the two currencies, the gear stock, mission and
// champion progress, rescue lists, news items, the recent debriefing history, counters other
// systems keep, the ship and the campaign options. Members are saved in declaration order, ahead
// of the base record's. Members a file may hold as null are optional and made on first use.
//
// The progress operations live in SaveDataProgress.cpp, the rescue lists, imported crew and seed
// pools in SaveDataRescue.cpp.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/GameplayStatistics.h"
#include "game/frame/persistence/GenericDataSaveable.h"
#include "game/frame/persistence/SaveDataRecords.h"

class CampaignMissionDataBase;
class TVStudioCatalogueItemBase;

class SaveData : public GenericDataSaveable {
public:
    enum class CrewSize : int32_t { Classic = 0, Increased = 1 };
    enum class Difficulty : int32_t { Classic = 0, Casual = 1, PanicStation = 2 };
    enum class TaggingMode : int32_t { Classic = 0, SemiAutomatic = 1, Automatic = 2 };
    enum class CheatMode : int32_t { None = 0, ShipAndCrew = 1, ShipOnly = 2, CrewOnly = 3 };
    enum class SlowTimeMode : int32_t { Normal = 0, NoSlowTime = 1, UnlimitedSlowTime = 2 };

    static constexpr size_t c_maxTVItems = 5;
    static constexpr size_t c_maxDebriefingHistory = 5;
    static constexpr size_t c_maxInitialShipNames = 16;
    static constexpr size_t c_maxRescuable = 5;
    static constexpr size_t c_maxRescued = 12;
    static constexpr size_t c_maxImportedNames = 100;

    SaveData();

    void SetUpNew() override;
    void Upgrade(int32_t fromVersion, int32_t toVersion) override;

    // --- Accessors --------------------------------------------------------------------------------
    CrewList& GetAllCrew() { return m_allCrewMembers; }
    int32_t GetCredits() const { return m_creditsCurrency; }
    int32_t GetResearch() const { return m_researchCurrency; }
    // Made when a file held none.
    ShipUpgradeData& GetShipUpgradeData();
    std::vector<SerialisedTVItem>& GetTVItems() { return m_currentTVItems; }
    std::vector<FirstCompletionDetails>& GetAllFirstCompletions() { return m_allFirstCompletions; }
    const std::vector<std::string>& GetDefeatedChampions() const { return m_defeatedChampions; }
    CrewList& GetRescuableList() { return m_missingCrewMembersRescuable; }
    CrewList& GetRescuedList() { return m_rescuedCrew; }
    bool GetNewRescuesToView() const { return m_newRescuedToView; }
    int32_t GetTimesHacked() const { return m_numTimesHacked; }
    void SetSavedStations(std::map<int32_t, int32_t> layout) { m_savedStationLayout = std::move(layout); }
    void SetCurrentRecruits(CrewList list) { m_currentRecruits = std::move(list); }
    int32_t GetAndIncreaseRecruitCounter();
    int32_t PeekRecruitCounter() const { return m_recruitCounter; }
    GameplayStatistics& GetStats();

    // --- Campaign options -------------------------------------------------------------------------
    CheatMode GetCurrentCheatMode() const { return m_currentCheatMode; }
    void SetCheatMode(CheatMode mode) { m_currentCheatMode = mode; }
    SlowTimeMode GetSlowTimeMode() const { return m_slowTimeMode; }
    void SetSlowTimeMode(SlowTimeMode mode) { m_slowTimeMode = mode; }
    Difficulty GetCurrentGameDifficulty() const { return m_difficultyOption; }
    void SetDifficulty(Difficulty difficulty) { m_difficultyOption = difficulty; }
    CrewSize GetCurrentCrewSize() const { return m_crewSizeOption; }
    void SetCrewSize(CrewSize size) { m_crewSizeOption = size; }
    TaggingMode GetTaggingMode() const { return m_taggingModeOption; }
    void SetTaggingMode(TaggingMode mode) { m_taggingModeOption = mode; }
    bool IsChicken() const { return m_currentCheatMode != CheatMode::None; }

    // --- Crew -------------------------------------------------------------------------------------
    // Takes the member in and keeps the crew in role order.
    CrewMemberData* AddCrewMember(std::unique_ptr<CrewMemberData> cmd);
    // By identity; hands the record back (nullptr when it is not in the crew).
    std::unique_ptr<CrewMemberData> RemoveCrewMember(const CrewMemberData* cmd);
    void ClearCrew() { m_allCrewMembers.clear(); }
    // Stable: members of one role keep their order.
    void SortCrewOrder();
    // Position of a's primary role in the current mode's required roles minus b's; a role not in
    // the list counts as -1.
    static int SortCrewFunction(const CrewMemberData& a, const CrewMemberData& b);

    // --- Currencies (unclamped; gains also count into the statistics) --------------------------
    void ModifyCredits(int32_t mod);
    void ModifyResearch(int32_t mod);

    // --- Gear stock -------------------------------------------------------------------------------
    int32_t GetNumberInStock(const std::string& item) const;
    // Only for items that can be kept as spares.
    void ModifyStock(const std::string& item, int32_t stockModify);

    // --- Missions, by unique reference ------------------------------------------------------------
    void AddMissionCompleted(const std::string& missionReference);
    void AddMissionCompleted(const CampaignMissionDataBase& mission);
    const std::vector<std::string>& GetCompletedMissions() const { return m_completedMissions; }
    // 0, with an error logged, for no mission.
    int32_t GetTimesCompleted(const CampaignMissionDataBase* mission) const;
    int32_t GetTimesCompleted(const std::string& missionReference) const;
    // Completions of other missions since its last one; the largest int32 when never completed.
    int32_t GetNumMissionsSince(const std::string& missionReference) const;

    // --- Champions, by unique identifier ----------------------------------------------------------
    void AddChampionEncountered(const std::string& champion);
    int32_t GetTimesChampionEncountered(const std::string& champion) const;
    bool HasChampionBeenEncountered(const std::string& champion) const;
    bool HasChampionBeenDefeated(const std::string& champion) const;
    void AddChampionDefeated(const std::string& champion);
    int32_t GetNumberOfDefeatedChampions() const { return static_cast<int32_t>(m_defeatedChampions.size()); }

    // --- News items -------------------------------------------------------------------------------
    // Keeps the newest five. `crew` and `champion` may be absent.
    void AddTVItem(const TVStudioCatalogueItemBase& item, const CrewMemberData* crew,
                   const std::optional<std::string>& champion, int32_t expiry, bool storeFullCrew);
    void AddTVItem(const std::string& itemIdentifier, const CrewMemberData* crew,
                   const std::optional<std::string>& champion, int32_t expiry, bool storeFullCrew);
    void UpdateSerialisedTVItems();
    // Removes expired items, but never the last remaining one.
    void RemoveExpiredTVItems();
    void RemoveTVItems(const std::string& itemIdentifier);

    // --- Debriefing history -----------------------------------------------------------------------
    void AddDebriefingHistory(DebriefingState ds);
    int32_t GetHistoryLength() const { return static_cast<int32_t>(m_debriefingHistory.size()); }
    int32_t GetWinsInHistory() const;
    int32_t GetCrewLossesInLastMissions(int32_t historyMax) const;
    int32_t GetShipLossesInLastMissions(int32_t historyMax) const;
    // A difficulty offset from -2 to 1 weighing recent results most.
    int32_t GetHistoryOffset() const;

    // --- Newly-unlocked marks ---------------------------------------------------------------------
    void UnlockCrewGear(int32_t category);
    void UnlockShipUpgrades(int32_t category);
    void ClearCrewGearCategory(int32_t category);
    void ClearShipUpgradeCategory(int32_t category);
    bool IsCrewGearCategoryUnlocked(int32_t category) const;
    bool IsShipUpgradeCategoryUnlocked(int32_t category) const;
    bool IsAnyCrewGearCategoryUnlocked() const { return !m_recentlyUnlockedCrewGearCategories.empty(); }
    bool IsAnyShipUpgradeCategoryUnlocked() const { return !m_recentlyUnlockedShipUpgradeCategories.empty(); }

    // --- Hints and tutorials ----------------------------------------------------------------------
    void AddTimeHintShownFor(const std::string& identifier, float time) { m_hintsShownForTime[identifier] = time; }
    float GetTimeHintShownFor(const std::string& identifier) const;
    bool HasCompletedExtraTutorial(const std::string& tutorial) const;
    void SetExtraTutorialCompleted(const std::string& tutorial) { m_completedExtraTutorials.push_back(tutorial); }
    bool HasShownHazardousWarning(const std::string& forArea) const;
    void SetHazardousWarningShown(const std::string& forArea);
    void SetMultiSelectActive() { m_hasDoneMultiSelect = true; }
    void SetMultiSelectCommandActive() { m_hasDoneMultiSelectCommand = true; }
    bool HasDoneMultiSelect() const { return m_hasDoneMultiSelect && m_hasDoneMultiSelectCommand; }

    // --- Counters ---------------------------------------------------------------------------------
    int32_t GetNumTimesRandomEventFired(const std::string& s) const;
    void IncreaseRandomEventCounter(const std::string& s) { ++m_numTimesRandomChanceFired[s]; }
    void IncreaseHackCounter() { ++m_numTimesHacked; }
    int32_t GetTimesSinceSelected(const std::string& reference) const;
    void UpdateTimesSinceSelected(const std::string& reference, bool selected);

    // --- Ship and stations ------------------------------------------------------------------------
    // A new ship, valid for the current game mode, with new player livery.
    void ResetShip();
    // Counts a use of an initial ship name; the history keeps fewer than 16 names, forgetting the
    // one used first.
    void AddInitialShipName(const std::string& p);
    int32_t GetNumberOfTimesInitialShipNameUsed(const std::string& p) const;
    // -1 when none is saved.
    int32_t GetSavedStationFor(int32_t crewmemberIndex) const;
    CrewList& GetCurrentRecruits();

    // --- Rescue lists, imported crew and seeds (SaveDataRescue.cpp) -------------------------------
    CrewMemberData* AddToRescuedList(std::unique_ptr<CrewMemberData> cmd);
    std::unique_ptr<CrewMemberData> RemoveFromRescuedList(const CrewMemberData* cmd);
    CrewMemberData* AddToRescuableList(std::unique_ptr<CrewMemberData> cmd);
    std::unique_ptr<CrewMemberData> RemoveFromRescuableList(const CrewMemberData* cmd);
    void ClearRescueViewedFlag() { m_newRescuedToView = false; }
    // Adds a seeded legendary member to the rescuable list once research has grown enough.
    void CheckForAddLegendaryRescuable();
    // An unused seed of the batch, marked used; -1 when the batch has none left.
    int32_t GetAndUseRandomSeed(int32_t maxValue, int32_t batch);
    std::vector<std::string>& GetPreviouslyImportedCrew() { return m_previouslyImportedCrewNames; }
    void SetCrewMemberImported(const CrewMemberData& cmd);
    // The highest primary-role XP of the crew and the role of the member with the lowest total XP
    // (a required role of the current mode for an empty crew; empty when there is none).
    std::pair<int32_t, std::string> GetRescueCrewData() const;

protected:
    void VisitRecordFields(SaveFieldVisitor& v) override;

private:
    void AddFirstCompletion(std::optional<std::string> mission, std::optional<std::string> champion);
    // Nothing when there is no current game mode.
    static const std::vector<CrewRoleTypeDataBase*>* CurrentRequiredRoles();

    CrewList m_allCrewMembers;
    int32_t m_creditsCurrency = 0;
    int32_t m_researchCurrency = 0;
    std::map<std::string, int32_t> m_crewGearStockStorage;
    std::vector<std::string> m_completedMissions;
    std::map<std::string, int32_t> m_missionCompletedCount;
    std::map<std::string, int32_t> m_completedMissionTime;
    int32_t m_missionCompletionCounter = 0;
    std::vector<std::string> m_encounteredChampions;
    std::map<std::string, int32_t> m_encounteredChampionsCount;
    std::vector<std::string> m_defeatedChampions;
    std::map<std::string, float> m_hintsShownForTime;
    std::unique_ptr<ShipUpgradeData> m_shipUpgradeData;
    CrewList m_missingCrewMembersRescuable;
    CrewList m_rescuedCrew;
    std::vector<std::string> m_previouslyImportedCrewNames;
    std::optional<GameplayStatistics> m_stats;
    bool m_newCrewGearToDisplay = false;      // reserved
    bool m_newShipUpgradesToDisplay = false;  // reserved
    std::vector<int32_t> m_recentlyUnlockedCrewGearCategories;
    std::vector<int32_t> m_recentlyUnlockedShipUpgradeCategories;
    std::vector<SerialisedTVItem> m_currentTVItems;
    std::vector<DebriefingState> m_debriefingHistory;
    // In true insertion order (a file's order once loaded), so the oldest name is the one forgotten.
    std::vector<std::pair<std::string, int32_t>> m_previousInitialShipNames;
    std::vector<FirstCompletionDetails> m_allFirstCompletions;
    std::vector<std::string> m_completedExtraTutorials;
    bool m_hasShownDifficultyPopup = false;  // reserved
    std::vector<std::string> m_hazardousAreaWarningPopupsShow;
    CheatMode m_currentCheatMode = CheatMode::None;
    std::map<std::string, int32_t> m_numTimesRandomChanceFired;
    int32_t m_numTimesHacked = 0;
    std::map<std::string, int32_t> m_timesSinceEventSelected;
    std::map<int32_t, int32_t> m_savedStationLayout;
    int32_t m_recruitCounter = 0;
    std::optional<std::map<int32_t, std::vector<uint64_t>>> m_seedLookup;
    int32_t m_lastRescuedOrRescuableResearch = 0;
    bool m_newRescuedToView = false;
    std::optional<CrewList> m_currentRecruits;
    bool m_hasDoneMultiSelect = false;
    bool m_hasDoneMultiSelectCommand = false;
    SlowTimeMode m_slowTimeMode = SlowTimeMode::Normal;
    CrewSize m_crewSizeOption = CrewSize::Classic;
    Difficulty m_difficultyOption = Difficulty::Classic;
    TaggingMode m_taggingModeOption = TaggingMode::Classic;
};
