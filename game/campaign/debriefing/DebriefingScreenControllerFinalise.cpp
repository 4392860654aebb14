// The debriefing's last step: the finished mission becomes campaign progress (completion,
// champion, losses, statistics, news, a replaced ship, history), then the campaign file and the
// system file are saved, in that order, and the hub is handed back.
#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"
#include "game/campaign/difficulty/GameDifficultySettings.h"
#include "game/campaign/news/TVStudioDisplayController.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/persistence/SystemData.h"
#include "game/frame/persistence/SystemDataContainer.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/interface/screens/StandardPopupHelper.h"

namespace {

// Null when the save access, its system container or the container's data is absent, so callers
// test the result before using it.
SystemData* CurrentSystemData() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SystemDataContainer* container = access ? access->GetSystemData() : nullptr;
    return container ? container->GetData() : nullptr;
}

// A member without a primary role counts as 0 XP, so it still has a rank when the dead are
// compared for the regular story.
int32_t PrimaryXP(const CrewMemberData& member) {
    const CrewMemberRoleData* role = member.GetRolePrimary();
    return role ? role->GetXP() : 0;
}

// Tested for equality with the catalogue's zero-based level, so it means the twelfth level counted
// from one.
constexpr int32_t c_highLevelZeroBased = 11;
// The least history needed before a run of results makes news. Without it a new campaign with no
// wins yet would satisfy the "one win or fewer" test and be told of a losing run.
constexpr int32_t c_historyForNews = 5;

}  // namespace

// The configured name must be non-empty before it is compared; otherwise an unset name would match
// a mode whose identifier is also empty.
bool DebriefingScreenController::InDLC1Mode() const {
    const CurrentGameState* game = CurrentGameState::Instance();
    const GameMode* mode = campaign_context::CurrentMode();
    return game && mode && !game->GetGameModeNameDLC01().empty() &&
           mode->GetIdentifierName() == game->GetGameModeNameDLC01();
}

// The finalise step's stories are filed through here, so callers may pass a story that was left
// empty and it is dropped. An empty champion becomes "no champion" rather than an empty name.
void DebriefingScreenController::AddNews(const std::string& item, const CrewMemberData* crew,
                                         const std::string& champion, int32_t expiry, bool fullCrew) {
    SaveData* save = campaign_context::CurrentSave();
    if (!save || item.empty()) return;
    save->AddTVItem(item, crew, champion.empty() ? std::nullopt : std::optional<std::string>(champion), expiry,
                    fullCrew);
}

// Runs after the definitely dead have left the crew but before m_crewToRemove is taken out and
// before a lost ship is reset. The roster can therefore still hold members who did not come home,
// which is why the loop asks the record about each one.
void DebriefingScreenController::UpdateStats(SaveData& sd) {
    GameplayStatistics& stats = sd.GetStats();
    stats.GetCrewTotalXPEarnt().IncrementBy(m_state.m_xpGained);
    stats.GetCrewMembersDead().IncrementBy(static_cast<int32_t>(m_state.m_deadCrew.size()));
    if (m_state.m_shipDestroyed) stats.GetShipsLost().Increment();
    const bool won = m_state.m_missionComplete;
    (won ? stats.GetMissionsSuccessful() : stats.GetMissionsFailed()).Increment();
    // Only members who came back get the mission on their own record; the campaign's totals above
    // count it once, whatever happened to the crew.
    for (auto& member : sd.GetAllCrew()) {
        if (!member || m_state.IsCrewMemberDead(member.get()) || m_state.IsCrewMemberMissing(member.get())) continue;
        CrewmemberStatistics& own = member->GetStats();
        (won ? own.GetMissionsSuccessful() : own.GetMissionsFailed()).Increment();
    }
    // The ship's own record is credited only when it survived; the loss itself was counted in the
    // campaign totals.
    if (!m_state.m_shipDestroyed) {
        PlayerShipStatistics& ship = sd.GetShipUpgradeData().GetShipStatistics();
        (won ? ship.GetMissionsSuccessful() : ship.GetMissionsFailed()).Increment();
    }
}

// Expects the crew stage to have filled the two removal lists, and should run once per mission,
// because it increments counters and appends to the history. The order of steps matters: several
// read the crew, the history or the ship as they stand before a later step changes them.
void DebriefingScreenController::Finalise() {
    SaveData* save = campaign_context::CurrentSave();
    // Without a campaign save nothing is written, but the hub must still start or the player would
    // be left on the debriefing. No cutscene is allowed on this path.
    if (!save) {
        DebugLogWrapper::LogWarning("[DEBRIEF] No campaign save: nothing of the mission is recorded", this);
        StartHubAfterwards(false);
        return;
    }
    // May be null; the steps that use it test it, so campaign progress is recorded even when there
    // is no system data.
    SystemData* system = CurrentSystemData();
    CampaignMissionData* mission = GetCampaignMission();
    const bool won = m_state.m_missionComplete;
    // 1. The crew as it went out, before any removal.
    if (system) system->SetLastPlayedCrew(save->GetAllCrew(), save->GetShipUpgradeData());
    // Counted before any removal, because the lost-ship story compares the dead with the crew that
    // went out.
    const size_t crewOut = save->GetAllCrew().size();
    // 2. Every story ages by one.
    save->UpdateSerialisedTVItems();
    // The unlock stage's stories, filed after the ageing so that their one showing is not lost.
    for (const std::string& item : m_pendingUnlockNews) AddNews(item, nullptr, {}, 1, false);
    m_pendingUnlockNews.clear();
    // 3. The completion; the final mission's first win records the completion crew first.
    if (won && mission) {
        const auto& done = save->GetCompletedMissions();
        // The search for an earlier completion has to come before AddMissionCompleted; after it,
        // the mission would already be listed and its first win could not be recognised.
        if (mission->IsFinalMission() && system &&
            std::find(done.begin(), done.end(), mission->GetUniqueReference()) == done.end())
            system->SetCompletionCrew(save->GetAllCrew(), save->GetShipUpgradeData());
        save->AddMissionCompleted(*mission);
    }
    // 4.
    if (!m_state.m_championIdentifier.empty() && m_state.m_championWasDefeated)
        save->AddChampionDefeated(m_state.m_championIdentifier);
    // 5. The dead: their own news unless the ship went with them; removed either way.
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    // Collects the one regular death that gets a story: the member with the most primary XP among
    // those neither legendary nor high level. The comparison is strict, so with 120, 300 and 300
    // XP the first member at 300 is kept.
    CrewMemberData* regularCandidate = nullptr;
    for (CrewMemberData* member : m_crewToRemoveDefinitelyDead) {
        if (!m_state.m_shipDestroyed) {
            const bool highLevel = roles && roles->GetLevelZeroBased(PrimaryXP(*member)) == c_highLevelZeroBased;
            // Legendary is tested first, so a legendary member who is also high level gets one
            // story, not two.
            if (member->GetRarity() == CrewMemberData::Rarity::Legendary)
                AddNews(m_news.m_legendaryCrewDeathNews, member, {}, 2, false);
            else if (highLevel)
                AddNews(m_news.m_highLevelCrewDeathNews, member, {}, 2, false);
            else if (!regularCandidate || PrimaryXP(*member) > PrimaryXP(*regularCandidate))
                regularCandidate = member;
        }
        // The save gives up ownership and m_removedCrew takes it, so the record is not destroyed
        // here. The regular story, the statistics and the history entry below still use pointers
        // to these members.
        if (auto removed = save->RemoveCrewMember(member)) m_removedCrew.push_back(std::move(removed));
    }
    // 6.
    UpdateStats(*save);
    // 7. The regular candidate's story is written from the copy still held.
    if (regularCandidate)
        AddNews(m_crewToRemoveDefinitelyDead.size() < 2 ? m_news.m_regularCrewDeathNews
                                                        : m_news.m_regularCrewDeathNewsMulti,
                regularCandidate, {}, 1, false);
    // 8. The mission's own news.
    if (mission) {
        if (won) {
            AddNews(mission->GetNewsOnComplete(), nullptr, {}, 2, true);
            // A win withdraws the story of an earlier failure. AddNews drops an empty identifier
            // itself, but this call bypasses it and needs its own test.
            if (!mission->GetNewsOnFail().empty()) save->RemoveTVItems(mission->GetNewsOnFail());
        } else {
            AddNews(mission->GetNewsOnFail(), nullptr, {}, 1, true);
        }
    }
    // 9. A lost ship.
    if (m_state.m_shipDestroyed) {
        // Counts only the definitely dead; members in m_crewToRemove are not included. With a crew
        // of 4 and 4 dead, the second half of the test below holds and nobody came home; with 3
        // dead there are survivors; with 0 everyone survived.
        const size_t d = m_crewToRemoveDefinitelyDead.size();
        // A small crew lost to the last member has no survivors to tell of either.
        const bool noneCameHome = d >= 6 || (d > 0 && d == crewOut);
        const NewsItems& n = m_news;
        // The mission's result picks the group of three stories and the number of dead picks one
        // within it, so a lost ship files a single story at most.
        const std::string& item = won ? (d == 0          ? n.m_shipLostNewsSurvivorsAll
                                         : !noneCameHome ? n.m_shipLostNewsSurvivors
                                                         : n.m_shipLostNews)
                                      : (d == 0          ? n.m_shipLostNewsSurvivorsAllFailure
                                         : !noneCameHome ? n.m_shipLostNewsSurvivorsFailure
                                                         : n.m_shipLostNewsFailure);
        AddNews(item, nullptr, {}, 1, false);
    }
    // 10.
    // A member still on the rescue list moves over; one the mission took off it (or a survivor who
    // was never on it) comes as the mission's copy of the record.
    if (CrewMemberData* rescued = m_state.GetRescuedCrewMember()) {
        // When the save still lists the member, ownership moves and the object itself stays the
        // same, so the record's pointer is not left behind by a copy. Otherwise the new list gets
        // its own copy and the debriefing keeps the one it holds.
        if (auto member = save->RemoveFromRescuableList(rescued))
            save->AddToRescuedList(std::move(member));
        else
            save->AddToRescuedList(std::make_unique<CrewMemberData>(*rescued));
    }
    // 11. Champion news.
    if (!m_state.m_championIdentifier.empty()) {
        const bool dlc = InDLC1Mode();
        const std::string& defeated = dlc ? m_news.m_championDefeatedNewsAndroid : m_news.m_championDefeatedNews;
        const std::string& met = dlc ? m_news.m_championEncounteredNewsAndroid : m_news.m_championEncounteredNews;
        if (m_state.m_championWasDefeated) {
            AddNews(defeated, nullptr, m_state.m_championIdentifier, 2, false);
            // Once the champion is beaten, the story of having merely met it is withdrawn.
            if (!met.empty()) save->RemoveTVItems(met);
        } else {
            AddNews(met, nullptr, m_state.m_championIdentifier, 2, false);
        }
    }
    // 12. The run of recent results (this mission not yet among them).
    if (save->GetHistoryLength() >= c_historyForNews && !m_state.m_shipDestroyed) {
        // Four or more wins file the winning story and one or none the losing story; 2 or 3 wins
        // file neither. A lost ship skips both, as it has a story of its own.
        const int32_t wins = save->GetWinsInHistory();
        if (wins >= 4)
            AddNews(m_news.m_mostlyWinsNews, nullptr, {}, 1, false);
        else if (wins <= 1)
            AddNews(m_news.m_mostlyLossesNews, nullptr, {}, 1, false);
    }
    // 13. A lost ship is replaced from the current tier's default ship.
    if (m_state.m_shipDestroyed) {
        // Comes after the statistics and the last played crew have read the old ship. Without
        // difficulty settings the reset still runs, with a null default ship.
        const GameDifficultySettings* settings = campaign_context::CurrentDifficultySettings();
        const ShipUpgradeLayoutBase* defaultShip =
            settings ? settings->GetCurrentDifficultySetting(save->GetHistoryOffset()).m_defaultShip : nullptr;
        ShipUpgradeData::ResetAfterLoss(*save, defaultShip);
    }
    // 14.
    for (CrewMemberData* member : m_crewToRemove)
        if (auto removed = save->RemoveCrewMember(member)) m_removedCrew.push_back(std::move(removed));
    // 15.
    save->AddDebriefingHistory(m_state.ToHistoryEntry());
    // 16-18. The campaign file first, then the system file.
    if (system && InDLC1Mode()) system->SetDefeatedDLC01Champions(save->GetDefeatedChampions());
    // A change to the save or the system data has to be made before this call to be in the files
    // written here.
    SaveAll();
    // 19.
    engine::Audio::PostEvent("DEBRIEF_END", &GetGameObject());
    // 20.
    int32_t mostMissions = 0;
    // Both removals are done and this mission is already counted, so the figure covers the members
    // still in the crew. One with 3 successes and 2 failures gives 5.
    for (auto& member : save->GetAllCrew()) {
        if (!member) continue;
        CrewmemberStatistics& own = member->GetStats();
        mostMissions = std::max(mostMissions, own.GetMissionsSuccessful().Get() + own.GetMissionsFailed().Get());
    }
    if (AchievementSystem::UserStat* stat = AchievementSystem::GetUserStat("MostMissionsSurvived"))
        stat->SetValueHighest(mostMissions);
    // 21.
    save->RemoveExpiredTVItems();
    // The displays are refreshed after the stories and the crew have changed, so that they can
    // pick up the final state. Each may be absent from the scene and is then skipped.
    if (TVStudioDisplayController* tv = TVStudioDisplayController::Instance()) tv->Refresh();
    save->CheckForAddLegendaryRescuable();
    if (BattleStationNavigation* navigation = BattleStationNavigation::Instance()) navigation->Refresh();
    if (BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance()) spawner->Refresh();
    // 22.
    StartHubAfterwards(true);
}

// The closing half of Finalise without its bookkeeping: no completion, losses, statistics, news or
// history are recorded here. It still saves, refreshes the displays and starts the hub, without a
// cutscene.
void DebriefingScreenController::FinaliseSimulate() {
    SaveData* save = campaign_context::CurrentSave();
    SystemData* system = CurrentSystemData();
    if (save && system && InDLC1Mode()) system->SetDefeatedDLC01Champions(save->GetDefeatedChampions());
    SaveAll();
    engine::Audio::PostEvent("DEBRIEF_END", &GetGameObject());
    if (TVStudioDisplayController* tv = TVStudioDisplayController::Instance()) tv->Refresh();
    if (BattleStationNavigation* navigation = BattleStationNavigation::Instance()) navigation->Refresh();
    if (BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance()) spawner->Refresh();
    StartHubAfterwards(false);
}

// The two saves are independent: a failure of the campaign file is reported and the system file is
// still attempted.
void DebriefingScreenController::SaveAll() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    using Error = GenericSaveDataContainerBase::SaveError;
    if (SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr) {
        const Error error = campaign->Save();
        // NothingToSave is an ordinary outcome and must not be reported to the player as a
        // failure.
        if (error != Error::NoError && error != Error::NothingToSave)
            ReportSaveFailure("the campaign (" + SaveDataContainer::GetSlotFilename(campaign->GetCurrentSlot()) + ")");
    }
    if (SystemDataContainer* system = access ? access->GetSystemData() : nullptr) {
        const Error error = system->Save();
        if (error != Error::NoError && error != Error::NothingToSave) ReportSaveFailure("the system data");
    }
}

// Each failure is counted and logged, but the popup is limited to one. If both files fail, the
// count rises by 2 and the player sees a single message.
void DebriefingScreenController::ReportSaveFailure(const std::string& what) {
    ++m_saveFailures;
    DebugLogWrapper::LogWarning("[DEBRIEF] Could not save " + what + "; the game goes on with it in memory", this);
    if (m_saveFailureReported) return;
    m_saveFailureReported = true;
    // With no display there is nobody to press OK, so the log line and the count are the whole
    // report.
    if (engine::Application::IsHeadless()) return;
    if (StandardPopupHelper* popups = StandardPopupHelper::Instance())
        popups->ShowStandardPopupOKOnly(campaign_context::Text("debrief_save_failed_title"),
                                        campaign_context::Text("debrief_save_failed_message"),
                                        campaign_context::Text("ui_general_ok"), nullptr);
}

// Marks the sequence finished on either path, then plays the cutscene or starts the hub.
void DebriefingScreenController::StartHubAfterwards(bool allowCutscene) {
    m_finished = true;
    CampaignMissionData* mission = GetCampaignMission();
    // The conditions bind before the conditional operator, so a rig is chosen only when cutscenes
    // are allowed, the mission is known and it was won.
    engine::Template* rig = allowCutscene && mission && m_state.m_missionComplete ? mission->GetCutsceneRig() : nullptr;
    if (rig)
        if (engine::ContentLibrary* content = engine::ContentLibrary::Current())
            if (engine::GameObject* cutscene = content->Instantiate(*rig, nullptr, GetGameObject().GetScene())) {
                DebugLogWrapper::Log("[DEBRIEF] Finished; the mission's cutscene " + cutscene->GetName() + " plays",
                                     this);
                // Leaves before the camera is switched off and the hub started. If the cutscene
                // could not be created, control falls through to the normal start instead.
                return;
            }
    DebugLogWrapper::Log("[DEBRIEF] Finished; the hub starts", this);
    // The debriefing's camera is released before the hub's flow takes over.
    SwitchOffCamera();
    if (BattleStationGameFlow* flow = BattleStationGameFlow::Instance()) flow->StartNormal();
}
