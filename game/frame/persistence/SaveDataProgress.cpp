// The campaign record's progress operations: crew order, currencies, stock, missions, champions,
// news items, history, marks, hints, counters, ship names and stations.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/frame/startup/GameModeData.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/persistence/SaveData.h"

namespace {
// Looks the key up with find, so reading never inserts an entry. A key that is absent and a key
// stored with 0 both give 0.
template <class Map>
int32_t CountOf(const Map& map, const typename Map::key_type& key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Index of the member's primary role in the required-role list, used as the sort key. Missing
// roles or services, no primary role, and a role outside the list all give -1, which sorts ahead
// of the first listed role at 0.
int32_t RolePosition(const CrewMemberData& member, const std::vector<CrewRoleTypeDataBase*>* roles,
                     CrewMemberServices* services) {
    if (!roles || !services || !member.GetRolePrimary()) return -1;
    CrewRoleTypeDataBase* role = services->GetCrewRole(member.GetRolePrimary()->GetRoleType());
    if (!role) return -1;
    auto it = std::find(roles->begin(), roles->end(), role);
    return it == roles->end() ? -1 : static_cast<int32_t>(it - roles->begin());
}

// Adds through uint32_t because signed overflow is undefined behaviour. The sum wraps instead: the
// largest int32_t plus 1 becomes the smallest.
int32_t AddWrapping(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
}  // namespace

// Null when there is no game state or no current mode. RolePosition then answers -1 for every
// member, so they all compare as equal.
const std::vector<CrewRoleTypeDataBase*>* SaveData::CurrentRequiredRoles() {
    CurrentGameState* state = CurrentGameState::Instance();
    GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    return mode ? &mode->GetRequiredRoles() : nullptr;
}

// --- Crew -----------------------------------------------------------------------------------------

CrewMemberData* SaveData::AddCrewMember(std::unique_ptr<CrewMemberData> cmd) {
    if (!cmd) return nullptr;
    // Taken before the move empties cmd. Sorting moves the owning pointers and not the members
    // themselves, so this address stays valid for the caller although the member's index may
    // change.
    CrewMemberData* added = cmd.get();
    m_allCrewMembers.push_back(std::move(cmd));
    SortCrewOrder();
    return added;
}

// Finds the member by address, not by contents, and hands ownership to the caller; ignoring the
// result destroys the member. An unknown or null pointer that matches no entry gives null and
// leaves the list's size unchanged.
std::unique_ptr<CrewMemberData> SaveData::RemoveCrewMember(const CrewMemberData* cmd) {
    std::unique_ptr<CrewMemberData> removed;
    auto it =
        std::find_if(m_allCrewMembers.begin(), m_allCrewMembers.end(), [&](const auto& m) { return m.get() == cmd; });
    if (it != m_allCrewMembers.end()) {
        removed = std::move(*it);
        m_allCrewMembers.erase(it);
    }
    SortCrewOrder();
    return removed;
}

// Three-way comparison: negative when a comes first, 0 for equal positions, positive when b comes
// first. It asks the mode for its roles without passing this record's crew size, so its order can
// differ from the one SortCrewOrder makes.
int SaveData::SortCrewFunction(const CrewMemberData& a, const CrewMemberData& b) {
    const auto* roles = CurrentRequiredRoles();
    CrewMemberServices* services = CrewMemberServices::Find();
    return RolePosition(a, roles, services) - RolePosition(b, roles, services);
}

void SaveData::SortCrewOrder() {
    // This record's own crew size chooses the list, which is the campaign's while it is played.
    CurrentGameState* state = CurrentGameState::Instance();
    GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    const auto* roles = mode ? &mode->GetRequiredRoles(static_cast<int32_t>(m_crewSizeOption)) : nullptr;
    CrewMemberServices* services = CrewMemberServices::Find();
    // The sort must be stable: members with the same role keep their relative order, so a new
    // engineer lands behind the engineers already there. Without a mode or services every position
    // is -1 and the order stays as it was.
    std::stable_sort(m_allCrewMembers.begin(), m_allCrewMembers.end(), [&](const auto& a, const auto& b) {
        // Null entries go to the front. Two nulls compare as equal, which keeps this a valid
        // strict ordering for the sort.
        if (!a || !b) return !a && b;
        return RolePosition(*a, roles, services) < RolePosition(*b, roles, services);
    });
}

// --- Currencies -----------------------------------------------------------------------------------

void SaveData::ModifyCredits(int32_t mod) {
    m_creditsCurrency = AddWrapping(m_creditsCurrency, mod);
    // Only gains reach the statistic, and spending never lowers it. The balance has no floor: +30
    // followed by -50 leaves -20 credits and 30 earnt.
    if (mod > 0) GetStats().GetTotalCreditsEarnt().IncrementBy(mod);
}

void SaveData::ModifyResearch(int32_t mod) {
    m_researchCurrency = AddWrapping(m_researchCurrency, mod);
    if (mod > 0) GetStats().GetTotalResearchEarnt().IncrementBy(mod);
}

// --- Gear stock -----------------------------------------------------------------------------------

int32_t SaveData::GetNumberInStock(const std::string& item) const { return CountOf(m_crewGearStockStorage, item); }

void SaveData::ModifyStock(const std::string& item, int32_t stockModify) {
    CrewMemberServices* services = CrewMemberServices::Find();
    // This check comes before the map access below, because operator[] would create a zero entry
    // for a refused item and that entry would then be part of the record.
    if (!services || !services->GetCanStoreExtras(item)) return;
    int32_t& count = m_crewGearStockStorage[item];
    // The count may go below zero: 2 in stock changed by -5 is stored as -3.
    count = AddWrapping(count, stockModify);
}

// --- Missions -------------------------------------------------------------------------------------

void SaveData::AddFirstCompletion(std::optional<std::string> mission, std::optional<std::string> champion) {
    // Snapshot of the ship and crew at the moment of a first success. The callers here pass either
    // a mission or a champion and leave the other empty; the presence of a champion sets the flag.
    FirstCompletionDetails details;
    details.m_isChampionDefeat = champion.has_value();
    details.m_missionReference = std::move(mission);
    details.m_championReference = std::move(champion);
    details.m_shipUsedToComplete = GetShipUpgradeData();
    // The crew list is copied, so members who join, leave or change later do not alter the
    // snapshot.
    details.m_crewUsedToComplete = CopyCrewList(m_allCrewMembers);
    m_allFirstCompletions.push_back(std::move(details));
}

// Four records change together. The completed list and the first-completion snapshot are written
// only the first time, while the count, the time stamp and the running counter change on each
// call.
void SaveData::AddMissionCompleted(const std::string& missionReference) {
    if (!Contains(m_completedMissions, missionReference)) {
        m_completedMissions.push_back(missionReference);
        AddFirstCompletion(missionReference, std::nullopt);
    }
    ++m_missionCompletedCount[missionReference];
    // The stamp takes the counter's value before it is raised; GetNumMissionsSince relies on that
    // order when it subtracts 1. Repeating a mission overwrites its older stamp.
    m_completedMissionTime[missionReference] = m_missionCompletionCounter;
    ++m_missionCompletionCounter;
}

void SaveData::AddMissionCompleted(const CampaignMissionDataBase& mission) {
    AddMissionCompleted(mission.GetIdentifierName());
}

int32_t SaveData::GetTimesCompleted(const CampaignMissionDataBase* mission) const {
    if (!mission) {
        DebugLogWrapper::LogError("Trying to get times completed for null mission...");
        return 0;
    }
    return GetTimesCompleted(mission->GetIdentifierName());
}

int32_t SaveData::GetTimesCompleted(const std::string& missionReference) const {
    return CountOf(m_missionCompletedCount, missionReference);
}

// Number of completions recorded after this mission's latest one. If the first mission is stamped
// 0 and the counter is now 1, the result is 1 - 0 - 1 = 0; one more completion of another mission
// makes it 2 - 0 - 1 = 1.
int32_t SaveData::GetNumMissionsSince(const std::string& missionReference) const {
    auto it = m_completedMissionTime.find(missionReference);
    // A mission never completed reads as the largest possible distance, so a test for "at least n
    // missions ago" passes for it. Adding to this result would overflow.
    if (it == m_completedMissionTime.end()) return std::numeric_limits<int32_t>::max();
    return m_missionCompletionCounter - it->second - 1;
}

// --- Champions ------------------------------------------------------------------------------------

void SaveData::AddChampionEncountered(const std::string& champion) {
    // The list holds each champion once, in order of first meeting, while the count below grows
    // with every meeting.
    if (!Contains(m_encounteredChampions, champion)) m_encounteredChampions.push_back(champion);
    ++m_encounteredChampionsCount[champion];
}

int32_t SaveData::GetTimesChampionEncountered(const std::string& champion) const {
    return CountOf(m_encounteredChampionsCount, champion);
}

bool SaveData::HasChampionBeenEncountered(const std::string& champion) const {
    return Contains(m_encounteredChampions, champion);
}

bool SaveData::HasChampionBeenDefeated(const std::string& champion) const {
    return Contains(m_defeatedChampions, champion);
}

void SaveData::AddChampionDefeated(const std::string& champion) {
    // Returning early keeps one snapshot per champion, taken at the first defeat. A defeat does
    // not mark the champion as encountered; that needs its own call to AddChampionEncountered.
    if (Contains(m_defeatedChampions, champion)) return;
    m_defeatedChampions.push_back(champion);
    AddFirstCompletion(std::nullopt, champion);
}

// --- News items -----------------------------------------------------------------------------------

void SaveData::AddTVItem(const TVStudioCatalogueItemBase& item, const CrewMemberData* crew,
                         const std::optional<std::string>& champion, int32_t expiry, bool storeFullCrew) {
    AddTVItem(item.GetIdentifierName(), crew, champion, expiry, storeFullCrew);
}

void SaveData::AddTVItem(const std::string& itemIdentifier, const CrewMemberData* crew,
                         const std::optional<std::string>& champion, int32_t expiry, bool storeFullCrew) {
    SerialisedTVItem entry;
    entry.m_catalogueItemIdentifier = itemIdentifier;
    entry.m_championIdentifier = champion;
    // The item owns its own copy, so it keeps showing the crew member as they were when the news
    // was made. Without a crew member the pointer stays null.
    if (crew) entry.m_crewMemberDataSubstitute = std::make_unique<CrewMemberData>(*crew);
    entry.m_expiry = expiry;
    entry.m_shipDataSubstitute = GetShipUpgradeData();
    // Left unset when not requested, which readers can tell apart from a stored but empty crew.
    if (storeFullCrew) entry.m_fullCrewDataSubstitute = CopyCrewList(m_allCrewMembers);
    m_currentTVItems.push_back(std::move(entry));
    // New items go to the back, so the front one is the oldest. Each call adds one item, so one
    // removal is enough to hold the limit.
    if (m_currentTVItems.size() > c_maxTVItems) m_currentTVItems.erase(m_currentTVItems.begin());
}

void SaveData::UpdateSerialisedTVItems() {
    // Only counts down; items that reach 0 stay in the list until RemoveExpiredTVItems runs.
    for (auto& item : m_currentTVItems) item.m_expiry = AddWrapping(item.m_expiry, -1);
}

void SaveData::RemoveExpiredTVItems() {
    // The size test ends the loop when one item is left, so the list is never emptied here even if
    // that item has expired. With A, B and C all at 0, A and B go and C stays. After a removal i
    // is not advanced, because the next item has moved into its place.
    for (size_t i = 0; i < m_currentTVItems.size() && m_currentTVItems.size() >= 2;) {
        if (m_currentTVItems[i].m_expiry <= 0)
            m_currentTVItems.erase(m_currentTVItems.begin() + i);
        else
            ++i;
    }
}

void SaveData::RemoveTVItems(const std::string& itemIdentifier) {
    // Removes every item with this identifier, whatever its expiry, and may leave the list empty.
    std::erase_if(m_currentTVItems,
                  [&](const SerialisedTVItem& item) { return item.m_catalogueItemIdentifier == itemIdentifier; });
}

// --- Debriefing history ---------------------------------------------------------------------------

void SaveData::AddDebriefingHistory(DebriefingState ds) {
    // Entries are kept oldest first; the loss counts and GetHistoryOffset depend on that order.
    // Adding past the limit drops entries from the front.
    m_debriefingHistory.push_back(std::move(ds));
    while (m_debriefingHistory.size() > c_maxDebriefingHistory) m_debriefingHistory.erase(m_debriefingHistory.begin());
}

int32_t SaveData::GetWinsInHistory() const {
    return static_cast<int32_t>(std::count_if(m_debriefingHistory.begin(), m_debriefingHistory.end(),
                                              [](const DebriefingState& d) { return d.m_missionComplete; }));
}

int32_t SaveData::GetCrewLossesInLastMissions(int32_t historyMax) const {
    // Must come before the cast below, where a negative number would turn into a huge size_t and
    // select the whole history.
    if (historyMax <= 0) return 0;
    // Asking for more entries than are stored counts all of them.
    size_t take = std::min(m_debriefingHistory.size(), static_cast<size_t>(historyMax));
    int32_t losses = 0;
    // Starts at the first of the last entries. With deaths of 1, 2 and 3 stored and historyMax 2,
    // it reads indices 1 and 2 and returns 5.
    for (size_t i = m_debriefingHistory.size() - take; i < m_debriefingHistory.size(); ++i)
        losses += static_cast<int32_t>(m_debriefingHistory[i].m_deadCrew.size());
    return losses;
}

int32_t SaveData::GetShipLossesInLastMissions(int32_t historyMax) const {
    // Same window over the newest entries as in GetCrewLossesInLastMissions, counting destroyed
    // ships instead of dead crew.
    if (historyMax <= 0) return 0;
    size_t take = std::min(m_debriefingHistory.size(), static_cast<size_t>(historyMax));
    int32_t losses = 0;
    for (size_t i = m_debriefingHistory.size() - take; i < m_debriefingHistory.size(); ++i)
        if (m_debriefingHistory[i].m_shipDestroyed) ++losses;
    return losses;
}

int32_t SaveData::GetHistoryOffset() const {
    float weight = 0.1f;
    float sum = 0.0f;
    for (const DebriefingState& d : m_debriefingHistory) {
        // Raised before use, so five entries weigh 0.4, 0.7, 1.0, 1.3 and 1.6 from oldest to
        // newest, 5.0 in total.
        weight += 0.3f;
        float value = (d.m_shipDestroyed ? -5.0f : 0.0f) + -0.5f * static_cast<float>(d.m_deadCrew.size()) +
                      (d.m_missionComplete ? 4.1f : -2.0f);
        sum += weight * value;
    }
    // The divisor stays 5 for a shorter history, which pulls its result towards zero. Floor rounds
    // negative values down, where a plain cast would turn -0.72 into 0.
    int32_t offset = static_cast<int32_t>(std::floor(sum / 5.0f));
    return std::clamp(offset, -2, 1);
}

// --- Newly-unlocked marks -------------------------------------------------------------------------

namespace {
// Keeps a category in the list at most once, so marking it again changes nothing.
void AddAbsent(std::vector<int32_t>& list, int32_t category) {
    if (std::find(list.begin(), list.end(), category) == list.end()) list.push_back(category);
}
bool Has(const std::vector<int32_t>& list, int32_t category) {
    return std::find(list.begin(), list.end(), category) != list.end();
}
}  // namespace

void SaveData::UnlockCrewGear(int32_t category) { AddAbsent(m_recentlyUnlockedCrewGearCategories, category); }
void SaveData::UnlockShipUpgrades(int32_t category) { AddAbsent(m_recentlyUnlockedShipUpgradeCategories, category); }
// Clearing a category that is not marked has no effect.
void SaveData::ClearCrewGearCategory(int32_t category) { std::erase(m_recentlyUnlockedCrewGearCategories, category); }
void SaveData::ClearShipUpgradeCategory(int32_t category) {
    std::erase(m_recentlyUnlockedShipUpgradeCategories, category);
}
bool SaveData::IsCrewGearCategoryUnlocked(int32_t category) const {
    return Has(m_recentlyUnlockedCrewGearCategories, category);
}
bool SaveData::IsShipUpgradeCategoryUnlocked(int32_t category) const {
    return Has(m_recentlyUnlockedShipUpgradeCategories, category);
}

// --- Hints and tutorials --------------------------------------------------------------------------

float SaveData::GetTimeHintShownFor(const std::string& identifier) const {
    auto it = m_hintsShownForTime.find(identifier);
    // A hint that was never shown reads as 0 seconds.
    return it == m_hintsShownForTime.end() ? 0.0f : it->second;
}

bool SaveData::HasCompletedExtraTutorial(const std::string& tutorial) const {
    return Contains(m_completedExtraTutorials, tutorial);
}

bool SaveData::HasShownHazardousWarning(const std::string& forArea) const {
    return Contains(m_hazardousAreaWarningPopupsShow, forArea);
}

void SaveData::SetHazardousWarningShown(const std::string& forArea) {
    if (!HasShownHazardousWarning(forArea)) m_hazardousAreaWarningPopupsShow.push_back(forArea);
}

// --- Counters -------------------------------------------------------------------------------------

int32_t SaveData::GetNumTimesRandomEventFired(const std::string& s) const {
    return CountOf(m_numTimesRandomChanceFired, s);
}

int32_t SaveData::GetTimesSinceSelected(const std::string& reference) const {
    return CountOf(m_timesSinceEventSelected, reference);
}

void SaveData::UpdateTimesSinceSelected(const std::string& reference, bool selected) {
    // Creates the entry at 0 when the reference is new, so its first unselected update gives 1.
    // GetTimesSinceSelected returns 0 both for a reference just selected and for one never
    // recorded.
    int32_t& count = m_timesSinceEventSelected[reference];
    count = selected ? 0 : count + 1;
}

// --- Ship names and stations ----------------------------------------------------------------------

void SaveData::AddInitialShipName(const std::string& p) {
    // The list is ordered by first use. Using a name again raises its count but does not move it,
    // so a frequently used name can still be the next to go. An addition that brings the size up
    // to the limit removes the front entry, so fewer than c_maxInitialShipNames names remain.
    auto it = std::find_if(m_previousInitialShipNames.begin(), m_previousInitialShipNames.end(),
                           [&](const auto& e) { return e.first == p; });
    if (it != m_previousInitialShipNames.end())
        ++it->second;
    else
        m_previousInitialShipNames.emplace_back(p, 1);
    // The name used first is forgotten, never the one just counted.
    if (m_previousInitialShipNames.size() >= c_maxInitialShipNames)
        m_previousInitialShipNames.erase(m_previousInitialShipNames.begin());
}

// A forgotten name gives 0 just like one never used, and its count starts again at 1 if it
// returns.
int32_t SaveData::GetNumberOfTimesInitialShipNameUsed(const std::string& p) const {
    for (const auto& [name, count] : m_previousInitialShipNames)
        if (name == p) return count;
    return 0;
}

int32_t SaveData::GetSavedStationFor(int32_t crewmemberIndex) const {
    auto it = m_savedStationLayout.find(crewmemberIndex);
    // No saved station is reported as -1, unlike the counters above, which fall back to 0.
    return it == m_savedStationLayout.end() ? -1 : it->second;
}
