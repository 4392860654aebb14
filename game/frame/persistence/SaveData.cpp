/*
 * Builds the campaign record, hands out the members that may be null, and passes the record's
 * fields to a visitor that either reads or writes. A new record goes through the constructor and
 * then SetUpNew, while Upgrade patches the ship and the crew of an existing one. Loading can leave
 * the ship, statistics or recruits empty, so other code should reach them through the getters,
 * which create what is missing.
 */
#include "game/frame/persistence/SaveData.h"

#include <algorithm>

// These four members start out present but empty, so a fresh record differs from one whose file
// held null for them.
SaveData::SaveData()
    : m_shipUpgradeData(std::make_unique<ShipUpgradeData>()),
      m_stats(std::in_place),
      m_seedLookup(std::in_place),
      m_currentRecruits(std::in_place) {}

// The constructor only allocates the ship data; this step fills it in, and the other members keep
// their initial values.
void SaveData::SetUpNew() { ResetShip(); }

// Neither version number is consulted: the ship patch and the crew pass run on each upgrade, so
// both must tolerate data that is already current.
void SaveData::Upgrade(int32_t fromVersion, int32_t toVersion) {
    // Goes through the getter because the record may hold no ship data at this point.
    GetShipUpgradeData().SetUpNewOrPatch();
    for (auto& member : m_allCrewMembers)
        if (member) member->GenerateBaseStats(false);
}

ShipUpgradeData& SaveData::GetShipUpgradeData() {
    if (!m_shipUpgradeData) m_shipUpgradeData = std::make_unique<ShipUpgradeData>();
    return *m_shipUpgradeData;
}

GameplayStatistics& SaveData::GetStats() {
    if (!m_stats) m_stats.emplace();
    return *m_stats;
}

// Returns the value from before the increase: a new record hands out 0 and then holds 1.
int32_t SaveData::GetAndIncreaseRecruitCounter() {
    int32_t counter = m_recruitCounter;
    // Adding as unsigned avoids signed overflow, which is undefined: after 2147483647 the counter
    // continues at -2147483648.
    m_recruitCounter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
    return counter;
}

CrewList& SaveData::GetCurrentRecruits() {
    if (!m_currentRecruits) m_currentRecruits.emplace();
    return *m_currentRecruits;
}

// Replaces the whole object, so references obtained earlier from GetShipUpgradeData dangle after
// this call.
void SaveData::ResetShip() {
    m_shipUpgradeData = std::make_unique<ShipUpgradeData>();
    m_shipUpgradeData->SetUpNewOrPatch();
    m_shipUpgradeData->SetNewLiverySettings(false);
}

namespace {
// The ship-name history is a JSON object kept in the order of first use, which a sorted map
// would lose.
void OrderedCountMapField(SaveFieldVisitor& v, const char* name, std::vector<std::pair<std::string, int32_t>>& map) {
    using Presence = SaveFieldVisitor::Presence;
    // Carries the entry count in when writing and brings the file's count back when reading.
    size_t size = map.size();
    Presence presence = v.BeginMap(name, size);
    // Null empties the history, whereas a field that is neither null nor present leaves it as it
    // was. Both return without reaching EndMap.
    if (presence == Presence::Null) map.clear();
    if (presence != Presence::Present) return;
    if (v.IsReading()) {
        // Entries collect in a separate list that replaces the history only after the loop, so old
        // names are not mixed with loaded ones.
        std::vector<std::pair<std::string, int32_t>> read;
        for (size_t i = 0; i < size; ++i) {
            std::string key;
            v.MapKey(key);
            int32_t count = 0;
            // The value has no name of its own, since the key visited just before identifies it.
            SaveField(v, nullptr, count);
            // A repeated key keeps its first position and takes the last count: A=1, B=2, A=5
            // becomes A=5, B=2.
            auto existing = std::find_if(read.begin(), read.end(), [&](const auto& e) { return e.first == key; });
            if (existing != read.end())
                existing->second = count;
            else
                read.emplace_back(std::move(key), count);
        }
        map = std::move(read);
    } else {
        for (auto& [key, count] : map) {
            // MapKey takes a string it can write to, so it gets a copy and the stored name cannot
            // change.
            std::string text = key;
            v.MapKey(text);
            SaveField(v, nullptr, count);
        }
    }
    v.EndMap();
}
}  // namespace

// One list serves both directions, so a field added here is both saved and loaded. The quoted
// names are the keys in the file; renaming one would cut existing saves off from that value.
void SaveData::VisitRecordFields(SaveFieldVisitor& v) {
    SaveField(v, "m_allCrewMembers", m_allCrewMembers);
    SaveField(v, "m_creditsCurrency", m_creditsCurrency);
    SaveField(v, "m_researchCurrency", m_researchCurrency);
    SaveField(v, "m_crewGearStockStorage", m_crewGearStockStorage);
    SaveField(v, "m_completedMissions", m_completedMissions);
    SaveField(v, "m_missionCompletedCount", m_missionCompletedCount);
    SaveField(v, "m_completedMissionTime", m_completedMissionTime);
    SaveField(v, "m_missionCompletionCounter", m_missionCompletionCounter);
    SaveField(v, "m_encounteredChampions", m_encounteredChampions);
    SaveField(v, "m_encounteredChampionsCount", m_encounteredChampionsCount);
    SaveField(v, "m_defeatedChampions", m_defeatedChampions);
    SaveField(v, "m_hintsShownForTime", m_hintsShownForTime);
    SaveField(v, "m_shipUpgradeData", m_shipUpgradeData);
    SaveField(v, "m_missingCrewMembersRescuable", m_missingCrewMembersRescuable);
    SaveField(v, "m_rescuedCrew", m_rescuedCrew);
    SaveField(v, "m_previouslyImportedCrewNames", m_previouslyImportedCrewNames);
    SaveField(v, "m_stats", m_stats);
    SaveField(v, "m_newCrewGearToDisplay", m_newCrewGearToDisplay);
    SaveField(v, "m_newShipUpgradesToDisplay", m_newShipUpgradesToDisplay);
    SaveField(v, "m_recentlyUnlockedCrewGearCategories", m_recentlyUnlockedCrewGearCategories);
    SaveField(v, "m_recentlyUnlockedShipUpgradeCategories", m_recentlyUnlockedShipUpgradeCategories);
    SaveField(v, "m_currentTVItems", m_currentTVItems);
    SaveField(v, "m_debriefingHistory", m_debriefingHistory);
    OrderedCountMapField(v, "m_previousInitialShipNames", m_previousInitialShipNames);
    SaveField(v, "m_allFirstCompletions", m_allFirstCompletions);
    SaveField(v, "m_completedExtraTutorials", m_completedExtraTutorials);
    SaveField(v, "m_hasShownDifficultyPopup", m_hasShownDifficultyPopup);
    SaveField(v, "m_hazardousAreaWarningPopupsShow", m_hazardousAreaWarningPopupsShow);
    SaveField(v, "m_currentCheatMode", m_currentCheatMode);
    SaveField(v, "m_numTimesRandomChanceFired", m_numTimesRandomChanceFired);
    SaveField(v, "m_numTimesHacked", m_numTimesHacked);
    SaveField(v, "m_timesSinceEventSelected", m_timesSinceEventSelected);
    SaveField(v, "m_savedStationLayout", m_savedStationLayout);
    SaveField(v, "m_recruitCounter", m_recruitCounter);
    SaveField(v, "m_seedLookup", m_seedLookup);
    SaveField(v, "m_lastRescuedOrRescuableResearch", m_lastRescuedOrRescuableResearch);
    SaveField(v, "m_newRescuedToView", m_newRescuedToView);
    SaveField(v, "m_currentRecruits", m_currentRecruits);
    SaveField(v, "m_hasDoneMultiSelect", m_hasDoneMultiSelect);
    SaveField(v, "m_hasDoneMultiSelectCommand", m_hasDoneMultiSelectCommand);
    SaveField(v, "m_slowTimeMode", m_slowTimeMode);
    SaveField(v, "m_crewSizeOption", m_crewSizeOption);
    SaveField(v, "m_difficultyOption", m_difficultyOption);
    SaveField(v, "m_taggingModeOption", m_taggingModeOption);
}
