// The champion hunt (C02_M23) as the executable plays it headless: generated for a champion the
// campaign has met, it sends that champion into the target area once the ship has been there a
// while; found, it stays and fights as the mission's goal, and its fall is reported. The areas on
// the way draw the random events of a campaign past its start: salvage, a buoy to scan, an enemy
// outpost and a data cache holding a hack code, none of which an early campaign meets.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/mission/CapitalShipMissionFixture.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/ReravidChampionData.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/frame/persistence/SaveData.h"
#include "game/flight/alignment/ScannableObject.h"
#include "game/missions/capital/ReravidOutpost.h"
#include "game/missions/capital/ReravidOutpostObjectives.h"
#include "game/missions/encounters/BreakEventFlags.h"
#include "game/missions/encounters/EnemyChampionInMission.h"
#include "game/missions/encounters/MissionBreakNonSpawnEvent.h"
#include "game/missions/encounters/MissionEventEvaluateBalanceState.h"
#include "game/missions/encounters/MissionManagerEventList.h"
#include "game/missions/encounters/MissionObjectiveDefeatChampion.h"
#include "game/missions/encounters/MissionObjectiveLocateChampionDynamic.h"
#include "game/missions/encounters/ReravidChampionSpawner.h"
#include "game/missions/MissionData.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/ship/hacking/HackCodeSource.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

using State = MissionObjectiveState;

// Runs mission C02_M23 headless in three tests, each on a freshly constructed fixture. The first
// and last go through StartTheHunt, which loads the mission, takes off and fills in the ship, the
// mission and the areas on the way; until it has run, `mission` is null and `middle` is empty. The
// menu test skips it, because there the mission never loads. After that each test moves the ship
// or the clock and reads the outcome from live objects, the campaign save and the log, so the
// order of jumps, waits and checks matters.
class ShippedChampionHunt : public CapitalShipMissionFixture {
protected:
    ShippedChampionHunt() : CapitalShipMissionFixture("veltranix-shipped-champion-hunt") {}

    // The hunt for the campaign's first champion, met before.
    void StartTheHunt(int seed) {
        // The last argument is the champion's index, 0 here, where the menu test passes 9. The
        // macro is needed because a fatal assertion inside a helper leaves only that helper;
        // without it the set-up would carry on with no mission loaded.
        ASSERT_NO_FATAL_FAILURE(StartMissionAndWaitUntilLoaded("C02_M23", seed, 0));
        Seconds(3.0f);
        ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
        ASSERT_NE(ship, nullptr);
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        // The cast gives null for a mission that is not a MissionDataDynamic, and the assertion
        // after it stops the test before `mission` is dereferenced.
        mission = dynamic_cast<const MissionDataDynamic*>(MissionManager::Instance()->GetCurrentMission());
        ASSERT_NE(mission, nullptr);
        // Keeps the areas of set-ups that name an area, are not for the target area and have a
        // prefab to spawn. The list follows the order of the set-ups, and an area with two such
        // set-ups would be listed twice.
        for (const auto& spawn : mission->GetSpawnSetUps())
            if (spawn.m_forArea && !spawn.m_forArea->SameAreaAs(mission->GetTargetArea()) &&
                !spawn.m_prefabSoftReference.empty())
                middle.push_back(spawn.m_forArea);
    }
    template <class T>
    std::vector<T*> All() {
        // The result is a snapshot of what exists at this moment. Objects spawned by later steps
        // are not in it, which is why the waits call this again on every check.
        std::vector<T*> found;
        runtime.FindObjectsOfType(found);
        return found;
    }
    // The campaign save's times-since-selected of the weather the main list adds to quiet events.
    static std::vector<int> WeatherCounts() {
        // The result has three entries in the fixed order of the names below, so two calls can be
        // compared entry by entry. Without a campaign save each entry is -1, which cannot be
        // mistaken for the 0 of a weather just selected.
        std::vector<int> counts;
        const SaveData* save = MissionSceneParts::CampaignSave();
        for (const char* weather : {"IonStorm", "NeutrinoStorm", "MeteorShower"})
            counts.push_back(save ? save->GetTimesSinceSelected(weather) : -1);
        return counts;
    }
    static size_t Enemies() {
        return TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam).size();
    }

    const MissionDataDynamic* mission = nullptr;
    std::vector<AreaData*> middle;
};

TEST_F(ShippedChampionHunt, TheHuntedChampionComesToTheTargetAreaIsFoundFightsToTheEndAndTheShipComesHomeWon) {
    ASSERT_NO_FATAL_FAILURE(StartTheHunt(7));
    const CampaignData* campaign = campaign_context::CurrentCampaign();
    ASSERT_NE(campaign, nullptr);
    const engine::Asset* hunted = campaign->GetChampion("Champion_Vhorask");
    EXPECT_EQ(mission->GetReravidChampion(), hunted) << "the only champion met so far";
    SaveData* save = MissionSceneParts::CampaignSave();
    ASSERT_NE(save, nullptr);
    // This has to be read before the champion arrives: the same counter is expected to stand at 2
    // once the champion has met the ship again.
    EXPECT_EQ(save->GetTimesChampionEncountered("Champion_Vhorask"), 1) << "met before: that is what is hunted";
    EXPECT_FALSE(save->GetRescuableList().empty()) << "the road leaves someone to rescue too";
    auto* locate = runtime.FindObjectOfType<MissionObjectiveLocateChampionDynamic>();
    ASSERT_NE(locate, nullptr);
    EXPECT_EQ(locate->GetAssociatedArea(), mission->GetTargetArea());
    EXPECT_EQ(locate->GetText()->GetString(), u"Track down Vhorask the Hollow");

    // Elsewhere nothing comes; in the target area the champion keeps the ship waiting first.
    Seconds(20.0f);
    // The 20 seconds spent outside the target area show that the time waited there does not bring
    // the champion on.
    EXPECT_TRUE(All<EnemyChampionInMission>().empty());
    JumpTo(mission->GetTargetArea());
    Seconds(10.0f);
    EXPECT_TRUE(All<EnemyChampionInMission>().empty()) << "it takes its time";
    EXPECT_EQ(locate->GetCurrentObjectiveState(), State::InProgress) << "not found before it has come";
    // Together with the 10 quiet seconds before it, this puts the arrival between about 10 and 20
    // seconds after the jump. A champion that comes earlier fails the check above, and one that
    // comes later leaves the list empty for the size assertion below.
    StepUntil(10.0f, [&] { return !All<EnemyChampionInMission>().empty(); });
    const std::vector<EnemyChampionInMission*> champions = All<EnemyChampionInMission>();
    ASSERT_EQ(champions.size(), 1u);
    EnemyChampionInMission* champion = champions.front();
    EXPECT_EQ(champion->GetChampionData(), hunted);
    EXPECT_TRUE(MissionManager::Instance()->HasChampionSpawned());
    // The wait ends early when the objective completes, but it also ends when the second runs out,
    // so the state is checked again afterwards.
    StepUntil(1.0f, [&] { return locate->GetCurrentObjectiveState() == State::Complete; });
    EXPECT_EQ(locate->GetCurrentObjectiveState(), State::Complete) << "found at the first check after it came";

    // The shared pointer keeps the objective alive for the test, so it can still be read after the
    // champion has been shot down, whatever becomes of the champion's own object.
    const std::shared_ptr<MissionObjectiveDefeatChampion> beat = champion->GetObjective();
    ASSERT_NE(beat, nullptr);
    EXPECT_TRUE(beat->IsCompletionRequired()) << "the hunt's goal";
    EXPECT_FALSE(beat->CategoriseAsOptional());
    EXPECT_FALSE(champion->m_canRunAway);
    EXPECT_FALSE(ObjectiveManager::Instance()->HasReturnToBaseObjective()) << "the champion holds the way home";
    Seconds(5.0f);
    EXPECT_FALSE(champion->IsRunningAway());
    EXPECT_FALSE(champion->m_linesSaid.empty()) << "it greets the crew";
    EXPECT_EQ(save->GetTimesChampionEncountered("Champion_Vhorask"), 2) << "met again";
    // Between its orders it shows off: its model rolls or flips.
    StepUntil(20.0f, [&] { return champion->m_tricksPlayed > 0; });
    EXPECT_GT(champion->m_tricksPlayed, 0);
    auto* tricks = champion->GetComponent<engine::ClipPlayer>();
    ASSERT_NE(tricks, nullptr);
    // IsPlaying asks about this very moment, while the counter above tells of tricks already
    // begun. Extra steps between the wait and this check could let the clip run out and fail it.
    EXPECT_TRUE(tricks->IsPlaying("ChampionBarrelRoll") || tricks->IsPlaying("ChampionFlip"));

    // The hull is dereferenced on the next line, so an empty reference has to end the test here.
    ASSERT_NE(champion->m_mainHull.Get(), nullptr);
    ShootDown(*champion->m_mainHull);
    StepUntil(5.0f, [&] { return beat->GetCurrentObjectiveState() == State::Complete; });
    EXPECT_EQ(beat->GetCurrentObjectiveState(), State::Complete);
    EXPECT_TRUE(beat->GetChampionWasDefeated());
    EXPECT_EQ(beat->GetChampion(), hunted) << "reported to the debriefing";
    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
}

// A champion the campaign does not have: nothing is prepared, the hunt cannot be generated, and
// the road goes back to the menu instead of into a mission without data.
TEST_F(ShippedChampionHunt, AHuntForAChampionTheCampaignLacksGoesBackToTheMenu) {
    // Here 7 is the seed and 9 the champion, as the two log messages below repeat. The request
    // itself must return nothing; the missing champion shows only later, in the log.
    ASSERT_EQ(RequestMission(content, "C02_M23", 7, 9), std::nullopt);
    Until([&] { return log.Contains("back to the menu"); }, 60.0f);
    // One more second after the message gives a mission scene that still came up time to appear,
    // so that finding no MissionManager means something.
    Seconds(1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[SKIP MISSION] The campaign has no champion 9 to prepare"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no mission for seed 7: back to the menu"));
    EXPECT_EQ(runtime.FindObjectOfType<MissionManager>(), nullptr) << "no mission scene";
}

// Each random event a campaign past its start may meet, spawned on the way as the area's break
// event asks for it, and working there; an early campaign's areas never draw them.
TEST_F(ShippedChampionHunt, TheAreasOnTheWayMeetSalvageScansOutpostsAndHackCodesThatAnEarlyCampaignNeverDraws) {
    ASSERT_NO_FATAL_FAILURE(StartTheHunt(11));
    ASSERT_FALSE(middle.empty());
    const MissionManagerEventList* list = MissionManager::EventList();
    ASSERT_NE(list, nullptr);
    MissionManager* manager = MissionManager::Instance();

    JumpTo(middle.front());
    const std::vector<MissionBreakNonSpawnEvent*> breaks = All<MissionBreakNonSpawnEvent>();
    ASSERT_EQ(breaks.size(), 1u);
    MissionBreakNonSpawnEvent* breakEvent = breaks.front();
    EXPECT_EQ(breakEvent->m_campaignContext, MissionBreakNonSpawnEvent::CampaignContext::Medium);
    EXPECT_TRUE(All<ReravidChampionSpawner>().empty()) << "no other champion on a hunt";
    auto* evaluator = breakEvent->GetGameObject().GetComponent<MissionEventEvaluateBalanceState>();
    ASSERT_NE(evaluator, nullptr);

    // This copy is taken before the loop spawns anything, so it holds just the events drawn up to
    // now, and the loop's own spawns cannot slip into it.
    const std::vector<std::string> metOnEntry = manager->GetRandomEvents().GetEventsSpawnedThisMission();
    using namespace BreakEventFlags;
    // The request starts as the area's real one and then has its campaign stage swapped: the
    // middle bit is cleared, the early bit set, and the other context bits stay as they were.
    MissionRandomEvents::Request early = breakEvent->BuildRequest(false, -1.0f);
    early.m_context = (early.m_context & ~CampaignIsMiddle) | CampaignIsEarly;
    // With every break event type allowed, a refusal by Passes cannot be put down to the kind of
    // event.
    early.m_allowedEventTypes = MissionData::c_allBreakEvents;
    const MissionRandomEvents::Situation situation;
    struct Case {
        const char* identifier;
        int32_t kind;
    };
    for (const Case& c :
         {Case{"Salvage", Tractor}, Case{"Scan", Scan}, Case{"Outpost", Outpost}, Case{"HackCode", Hack}}) {
        SCOPED_TRACE(c.identifier);
        const MissionManagerEventList::MissionRandomEventSpawn* entry = nullptr;
        // `e` must stay a reference, because `entry` keeps its address after the loop; a copy
        // would be gone by then. If no identifier matches, `entry` stays null and the next
        // assertion stops the test.
        for (const auto& e : list->GetMissionRandomEventSpawns())
            if (e.m_identifier == c.identifier) entry = &e;
        ASSERT_NE(entry, nullptr) << "in the main list";
        EXPECT_FALSE(manager->GetRandomEvents().Passes(*entry, early, situation)) << "not in an early campaign";

        // The entry itself may have met one of them already.
        if (std::find(metOnEntry.begin(), metOnEntry.end(), c.identifier) == metOnEntry.end()) {
            // Each event comes once a mission, so one already met on entry is not drawn again. The
            // checks on its spawned object further down still run for it.
            MissionRandomEvents::Request request = breakEvent->BuildRequest(false, -1.0f);
            // Weather allowed too: only a quiet event (the salvage, the scan) brings some.
            request.m_allowedEventTypes = c.kind | Environmental;
            const std::vector<int> weatherBefore = WeatherCounts();
            const std::string said = manager->SpawnRandomEvent(request, evaluator);
            const std::vector<int> weatherAfter = WeatherCounts();
            if (c.kind == Tractor || c.kind == Scan) {
                EXPECT_NE(said.find(": "), std::string::npos) << said << ": with its weather";
                // Exactly one count may be 0, the mark of a weather just selected: {4, 0, 2}
                // passes, while {4, 1, 2} and {0, 0, 2} fail.
                EXPECT_EQ(std::count(weatherAfter.begin(), weatherAfter.end(), 0), 1) << "one storm chosen";
            } else {
                EXPECT_EQ(weatherAfter, weatherBefore) << "an outpost or a cache brings no weather";
            }
            ASSERT_FALSE(manager->GetRandomEvents().GetEventsSpawnedThisMission().empty());
            // The newest event is at the back, so this shows that the draw produced the wanted
            // event and not another one.
            EXPECT_EQ(manager->GetRandomEvents().GetEventsSpawnedThisMission().back(), c.identifier);
        }
        engine::GameObject* temporary = AreaManager::Instance()->GetCurrentSpawningHierarchy(false);
        ASSERT_NE(temporary, nullptr);
        // The object is looked up by name, for example "BreakEvent_Scan", so this holds for events
        // met on entry as well as for those drawn above.
        engine::Transform* spawned = temporary->GetTransform().Find(std::string("BreakEvent_") + c.identifier);
        ASSERT_NE(spawned, nullptr) << "under the area's temporary objects";
        engine::GameObject& event = spawned->GetGameObject();
        runtime.Step(kFrame);
        if (c.kind == Tractor) {
            auto* crate = event.GetComponentInChildren<TractorBeamGrabbableObject>();
            ASSERT_NE(crate, nullptr) << "something to take aboard";
        } else if (c.kind == Scan) {
            auto* buoy = event.GetComponentInChildren<ScannableObject>();
            ASSERT_NE(buoy, nullptr);
            EXPECT_FALSE(buoy->IsScanned());
        } else if (c.kind == Outpost) {
            ASSERT_NE(event.GetComponentInChildren<ReravidOutpost>(), nullptr);
            auto* objectives = event.GetComponentInChildren<ReravidOutpostObjectives>();
            ASSERT_NE(objectives, nullptr);
            EXPECT_TRUE(objectives->m_isOptional) << "passing it by loses nothing";
            // The count is taken before the wait and compared as a difference, so enemies already
            // about do not pass for guards: with 3 present, 5 are needed.
            const size_t before = Enemies();
            StepUntil(10.0f, [&] { return Enemies() >= before + 2; });
            EXPECT_GE(Enemies(), before + 2) << "its guards arrive";
        } else {
            auto* cache = event.GetComponentInChildren<ScannableObject>();
            auto* codes = event.GetComponentInChildren<HackCodeSource>();
            ASSERT_NE(cache, nullptr);
            ASSERT_NE(codes, nullptr);
            ASSERT_FALSE(codes->GetHackCodes().empty()) << "its code goes into the mission's bank";
            EXPECT_FALSE(codes->GetHackCodes().front()->m_playerHas);
            cache->SetScanned();
            runtime.Step(kFrame);
            EXPECT_TRUE(codes->GetHackCodes().front()->m_playerHas) << "scanned, the code is the player's";
            // The request is built afresh because it has to reflect the code gained a moment ago;
            // the ones built earlier predate it.
            EXPECT_TRUE(breakEvent->BuildRequest(false, -1.0f).m_prioritiseUseHackCode)
                << "with a code in the bank, later events lean towards those that use one";
        }
    }
    // Each is once a mission: a second draw of any of these kinds finds nothing left.
    MissionRandomEvents::Request again = breakEvent->BuildRequest(false, -1.0f);
    // Just the four kinds spawned above are allowed, without weather, so no other type of event
    // can make the list grow.
    again.m_allowedEventTypes = Tractor | Scan | Outpost | Hack;
    const size_t spawnedBefore = manager->GetRandomEvents().GetEventsSpawnedThisMission().size();
    manager->SpawnRandomEvent(again, evaluator);
    EXPECT_EQ(manager->GetRandomEvents().GetEventsSpawnedThisMission().size(), spawnedBefore);
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
