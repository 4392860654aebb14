// The first campaign mission's unscripted encounters as the executable plays them headless: the
// areas on the way carry a balance evaluator each; entering one follows the mission's break-event
// schedule, and a scheduled entry meets a random event of the main mode's list (an empty sector or
// a battle whose fighters arrive), whose choice is kept in the campaign save; an entry without one
// gets the area's own patrol once its timer runs out. Now and then a champion is announced, waits
// for the ship in its area and flies in with its own objective, greeting the crew and calling in
// its escort.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/frame/persistence/SaveData.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/missions/encounters/EnemyChampionInMission.h"
#include "game/missions/encounters/MissionBreakNonSpawnEvent.h"
#include "game/missions/encounters/MissionObjectiveDefeatChampion.h"
#include "game/missions/encounters/ReravidChampionSpawner.h"
#include "game/missions/encounters/TopBarSpeakerChampion.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/encounters/MissionEventEvaluateBalanceState.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/spawners/FighterSpawner.h"

namespace {

class ShippedEncounters : public HeadlessMissionFixture {
protected:
    ShippedEncounters() : HeadlessMissionFixture("veltranix-shipped-encounters") {}

    void StartAndTakeOff() {
        ASSERT_NO_FATAL_FAILURE(StartMissionAndWaitUntilLoaded("C01_M01", 5));
        Seconds(3.0f);
        ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
        ASSERT_NE(ship, nullptr);
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        mission = dynamic_cast<const MissionDataDynamic*>(MissionManager::Instance()->GetCurrentMission());
        ASSERT_NE(mission, nullptr);
        for (const auto& spawn : mission->GetSpawnSetUps())
            if (spawn.m_forArea && !spawn.m_forArea->SameAreaAs(mission->GetTargetArea()) &&
                !spawn.m_prefabSoftReference.empty())
                middle.push_back(spawn.m_forArea);
        ASSERT_FALSE(middle.empty()) << "areas on the way with generated contents";
    }
    void Enter(AreaData* area) {
        AreaManager::Instance()->JumpToArea(area);
        AreaManager::Instance()->SetPlaceInformation(area);
        runtime.Step(kFrame);
    }
    // The evaluator of the area shown (the hidden areas' are inactive).
    MissionEventEvaluateBalanceState* CurrentEvaluator() const {
        std::vector<MissionEventEvaluateBalanceState*> found;
        runtime.FindObjectsOfType(found);
        return found.size() == 1 ? found.front() : nullptr;
    }
    // Announcements of a champion on the top bar, shown or queued.
    static int AnnouncementsOnBar() {
        const TopBarInfoQueue* bar = TopBarInfoQueue::Instance();
        if (!bar) return 0;
        std::vector<const TopBarRequest*> lines;
        if (const TopBarRequest* shown = bar->GetCurrentlyShownRequest()) lines.push_back(shown);
        for (const auto& active : bar->GetQueue()) lines.push_back(active.m_linkedRequest.get());
        std::sort(lines.begin(), lines.end());
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());  // the shown one is queued too
        int n = 0;
        for (const TopBarRequest* line : lines)
            if (line && line->GetText() && line->GetText()->GetString().starts_with(u"Heads up:")) ++n;
        return n;
    }
    static size_t Enemies() {
        return TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam).size();
    }

    const MissionDataDynamic* mission = nullptr;
    std::vector<AreaData*> middle;
};

TEST_F(ShippedEncounters, EntriesOnTheWayFollowTheScheduleAndMeetRandomEventsOfTheMainList) {
    ASSERT_NO_FATAL_FAILURE(StartAndTakeOff());
    MissionManager* manager = MissionManager::Instance();
    ASSERT_NE(MissionManager::EventList(), nullptr) << "the main mode names its random events";
    AreaData* start = mission->GetStartArea();
    int events = 0;
    bool battle = false;
    for (int entry = 0; entry < 24 && !battle; ++entry) {
        AreaData* area = middle[static_cast<size_t>(entry) % middle.size()];
        // An area where an announced champion waits gets no break event.
        const bool scheduled = manager->GetRandomEvents().ShouldDoEventThisTime() &&
                               !AreaManager::Instance()->WillChampionSpawnInArea(area);
        Enter(area);
        MissionEventEvaluateBalanceState* evaluator = CurrentEvaluator();
        ASSERT_NE(evaluator, nullptr) << "every area on the way carries an evaluator";
        ASSERT_NE(evaluator->m_nonStandardEvent.Get(), nullptr);
        EXPECT_EQ(evaluator->m_didBreakEventOnEntry, scheduled) << "entry " << entry;
        if (scheduled) ++events;
        EXPECT_EQ(manager->GetNumEventsThisMission(), events);
        const auto& spawned = manager->GetRandomEvents().GetEventsSpawnedThisMission();
        ASSERT_EQ(static_cast<int>(spawned.size()), events);
        if (scheduled && spawned.back() == "Battle") {
            battle = true;
            engine::GameObject* temporary = AreaManager::Instance()->GetCurrentSpawningHierarchy(false);
            ASSERT_NE(temporary, nullptr);
            EXPECT_NE(temporary->GetTransform().Find("BreakEvent_Battle"), nullptr)
                << "the battle is spawned under the area's temporary objects";
            for (int s = 0; s < 10 && Enemies() == 0; ++s) Seconds(1.0f);
            EXPECT_GE(Enemies(), 2u) << "the ambush's fighters arrive";
        }
        Enter(start);
    }
    EXPECT_TRUE(battle) << "a battle among the events met";
    SaveData* save = MissionSceneParts::CampaignSave();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->GetTimesSinceSelected("Battle"), 0) << "the choices are kept in the campaign save";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ShippedEncounters, AnEntryWithoutAnEventGetsTheAreasPatrolOnItsTimer) {
    ASSERT_NO_FATAL_FAILURE(StartAndTakeOff());
    MissionManager* manager = MissionManager::Instance();
    AreaData* start = mission->GetStartArea();
    // Scheduled entries spend themselves in another area, whose first standard spawn they replace.
    ASSERT_GE(middle.size(), 2u);
    for (int entry = 0; entry < 16 && manager->GetRandomEvents().ShouldDoEventThisTime(); ++entry) {
        Enter(middle.back());
        Enter(start);
    }
    ASSERT_FALSE(manager->GetRandomEvents().ShouldDoEventThisTime());
    Enter(middle[0]);
    MissionEventEvaluateBalanceState* evaluator = CurrentEvaluator();
    ASSERT_NE(evaluator, nullptr);
    EXPECT_FALSE(evaluator->m_didBreakEventOnEntry);
    auto* patrol = evaluator->GetGameObject().GetComponentInChildren<FighterSpawner>();
    ASSERT_NE(patrol, nullptr);
    Seconds(30.0f);
    EXPECT_FALSE(evaluator->m_hasDoneInitialTime) << "the patrol waits for its timer";
    EXPECT_TRUE(patrol->GetLastActionSpawnedFighters().empty());
    int waited = 30;
    for (; waited < 60 && !evaluator->m_hasDoneInitialTime; ++waited) Seconds(1.0f);
    EXPECT_LE(waited, 53) << "within the timer's randomness";
    EXPECT_FALSE(patrol->GetLastActionSpawnedFighters().empty()) << "the area's patrol arrives";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The research a fresh campaign needs before its first champion can turn up.
constexpr int32_t kFirstChampionResearch = 3000;

TEST_F(ShippedEncounters, AChampionIsAnnouncedWaitsInItsAreaAndFliesInWithItsOwnObjective) {
    ASSERT_NO_FATAL_FAILURE(StartAndTakeOff());
    SaveData* save = MissionSceneParts::CampaignSave();
    ASSERT_NE(save, nullptr);
    save->ModifyResearch(kFirstChampionResearch);
    MissionManager* manager = MissionManager::Instance();
    // Every area on the way may hold the champion; the mission's one draw decides. Here the
    // second area's spawner is sure to act.
    Enter(middle.back());
    std::vector<ReravidChampionSpawner*> spawners;
    runtime.FindObjectsOfType(spawners);
    ASSERT_EQ(spawners.size(), 1u);
    ReravidChampionSpawner* spawner = spawners.front();
    EXPECT_LT(spawner->GetChanceOfSpawn(), 1.0f) << "by chance";
    Enter(mission->GetStartArea());
    spawner->m_chanceOfSpawn = 1.0f;
    spawner->PerformAction();
    runtime.Step(kFrame);
    EXPECT_EQ(AnnouncementsOnBar(), 1);
    EXPECT_TRUE(manager->HasChampionBeenAnnounced());
    ASSERT_NE(manager->GetSelectedChampionForMission(), nullptr);
    Seconds(8.0f);
    EXPECT_EQ(spawner->m_outcome, ReravidChampionSpawner::Outcome::Waiting) << "it waits for the ship in its area";
    EXPECT_FALSE(manager->HasChampionSpawned());

    BalanceReactionState::Instance()->SetTracerForTesting(-1.0f);  // going well: the champion comes
    Enter(middle.back());
    for (int f = 0; f < 5 && spawner->m_outcome == ReravidChampionSpawner::Outcome::Waiting; ++f) runtime.Step(kFrame);
    ASSERT_EQ(spawner->m_outcome, ReravidChampionSpawner::Outcome::Spawned);
    EXPECT_TRUE(manager->HasChampionSpawned());
    std::vector<EnemyChampionInMission*> champions;
    runtime.FindObjectsOfType(champions);
    ASSERT_EQ(champions.size(), 1u);
    EnemyChampionInMission* champion = champions.front();
    EXPECT_EQ(champion->GetChampionData(), manager->GetSelectedChampionForMission());
    ASSERT_NE(champion->GetObjective(), nullptr);
    EXPECT_TRUE(champion->GetObjective()->CategoriseAsOptional());
    EXPECT_EQ(champion->GetObjective()->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    bool listed = false;
    for (const auto& o : ObjectiveManager::Instance()->GetAllObjectives())
        listed = listed || o == champion->GetObjective();
    EXPECT_TRUE(listed);
    Seconds(1.0f);
    ASSERT_FALSE(champion->m_linesSaid.empty());
    EXPECT_EQ(champion->m_linesSaid.front(), "champion_vhorask01_greeting");
    // Its lines go out under its own name, as an enemy.
    ASSERT_NE(champion->m_speaker.Get(), nullptr);
    EXPECT_EQ(champion->m_speaker.Get(), champion->GetComponent<TopBarSpeakerChampion>());
    const TopBarInfoQueue* bar = TopBarInfoQueue::Instance();
    ASSERT_NE(bar, nullptr);
    std::vector<const TopBarRequest*> lines;
    if (const TopBarRequest* shown = bar->GetCurrentlyShownRequest()) lines.push_back(shown);
    for (const auto& active : bar->GetQueue()) lines.push_back(active.m_linkedRequest.get());
    const TopBarRequest* greeting = nullptr;
    for (const TopBarRequest* line : lines)
        if (line && line->GetSpeaker() == champion->m_speaker.Get()) greeting = line;
    ASSERT_NE(greeting, nullptr) << "the greeting is on the bar with its speaker";
    ASSERT_NE(greeting->m_titleName, nullptr);
    EXPECT_EQ(greeting->m_titleName->GetString(), u"Vhorask the Hollow");
    EXPECT_FALSE(greeting->m_isGoodGuy);
    EXPECT_EQ(save->GetTimesChampionEncountered("Champion_Vhorask"), 1) << "the encounter is in the save";
    for (int s = 0; s < 60 && champion->m_spawnedFighters.empty(); ++s) Seconds(1.0f);
    EXPECT_FALSE(champion->m_spawnedFighters.empty()) << "it calls in its escort";

    Enter(mission->GetStartArea());
    EXPECT_EQ(champion->GetObjective()->GetCurrentObjectiveState(), MissionObjectiveState::Failed)
        << "away from its area";

    // Another area's spawner, performed now, takes the mission's champion without announcing it
    // again, and brings no second one.
    ASSERT_GE(middle.size(), 2u);
    Enter(middle.front());
    std::vector<ReravidChampionSpawner*> others;
    runtime.FindObjectsOfType(others);
    ASSERT_EQ(others.size(), 1u);
    ReravidChampionSpawner* other = others.front();
    ASSERT_NE(other, spawner);
    Seconds(20.0f);  // the first announcement is long gone
    ASSERT_EQ(AnnouncementsOnBar(), 0);
    other->m_chanceOfSpawn = 1.0f;
    other->PerformAction();
    runtime.Step(kFrame);
    EXPECT_EQ(AnnouncementsOnBar(), 0) << "announced once a mission";
    Until([&] { return other->m_outcome != ReravidChampionSpawner::Outcome::Waiting; }, 10.0f);
    EXPECT_EQ(other->m_outcome, ReravidChampionSpawner::Outcome::AlreadySpawned);
    champions.clear();
    runtime.FindObjectsOfType(champions);
    EXPECT_LE(champions.size(), 1u) << "one champion a mission";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
