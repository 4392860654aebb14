// Scripted missions as the executable plays them headless: the JSON test mission's chain of a
// timer, a hierarchy, an area visit, a line and the music; the default mission's arrival in its
// target area; the unreliability actions on the shipped ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "game/missions/manager/MissionManager.h"
#include "app/MissionRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frontend/audio/MusicSelectionRules.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Transform.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/missions/events/MissionEventActionBuffCrew.h"
#include "game/missions/events/MissionEventActionFleeAllEnemies.h"
#include "game/missions/events/MissionEventWorld.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/missions/objectives/MissionObjectiveBase.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/events/MissionEventVisitArea.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// Plays missions headless and reads what their events leave behind: the event lines in the log,
// the texts queued for the top bar and the trigger count of the battle music. The first two tests
// let a mission run or move the ship between areas and compare these traces before and after. The
// later ones bypass the mission script: they add actions to a holder object and perform them
// directly, or question MissionEventWorld and compare its answers with the scene objects behind
// it. A mission has to be loaded first, since the singletons used here are looked up in the
// running scene.
class ShippedMissionEvents : public HeadlessMissionFixture {
protected:
    ShippedMissionEvents() : HeadlessMissionFixture("veltranix-shipped-mission-events") {}

    // A failed ASSERT leaves just the function it stands in, so callers wrap this helper in
    // ASSERT_NO_FATAL_FAILURE too; otherwise a test would carry on without a loaded mission.
    void StartMission(const std::string& name) { ASSERT_NO_FATAL_FAILURE(StartMissionAndWaitUntilLoaded(name, 0)); }
    // The mission event lines of the log, in order.
    std::vector<std::string> Fired() const {
        std::vector<std::string> fired;
        // rfind with position 0 matches at the very start of the line, which makes it a prefix
        // test. The prefix is 16 characters long, so "[MISSION EVENT] MissionEventTimer x" is kept
        // as "MissionEventTimer x".
        for (const engine::LogLine& line : log.GetLines())
            if (line.message.rfind("[MISSION EVENT] ", 0) == 0) fired.push_back(line.message.substr(16));
        return fired;
    }
    // The texts the top bar holds or shows.
    std::vector<std::u16string> TopBarTexts() const {
        std::vector<std::u16string> texts;
        if (const TopBarInfoQueue* queue = TopBarInfoQueue::Instance())
            for (const auto& entry : queue->GetQueue())
                if (entry.m_linkedRequest && entry.m_linkedRequest->GetText())
                    texts.push_back(entry.m_linkedRequest->GetText()->GetString());
        return texts;
    }
    static int BattleMusic() {
        const MusicSelectionRules* rules = MusicSelectionRules::Instance();
        // Without selection rules the answer is -1, not 0, so the checks for "no battle music"
        // fail instead of passing on a missing object.
        return rules ? rules->GetTriggerCount("Battle") : -1;
    }
    static bool Says(const std::vector<std::u16string>& texts, const std::u16string& part) {
        // Finds the part anywhere within a text, so callers need not repeat the whole line. An
        // empty list gives false.
        return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.find(part) != t.npos; });
    }
};

TEST_F(ShippedMissionEvents, TheTestMissionRunsItsTimerThenTheHierarchyThenTheVisitWithSpeechAndMusic) {
    ASSERT_NO_FATAL_FAILURE(StartMission("EventTest"));
    std::vector<MissionEventVisitArea*> visits;
    // The object searched for is still hidden at this point, as the check below shows, so the
    // search has to take in inactive objects.
    runtime.FindObjectsOfType(visits, true);
    ASSERT_EQ(visits.size(), 1u);
    engine::GameObject* scripted = &visits.front()->GetGameObject();
    EXPECT_FALSE(scripted->IsActiveInHierarchy()) << "hidden until the timer shows it";
    EXPECT_TRUE(Fired().empty());
    EXPECT_EQ(BattleMusic(), 0);

    Seconds(3.0f);
    // The list is taken after three seconds and must hold exactly two lines, so an event firing
    // twice fails as surely as one that stays silent. Their order in the log proves that the timer
    // came before the visit.
    const std::vector<std::string> fired = Fired();
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].rfind("MissionEventTimer ", 0), 0u) << fired[0];
    EXPECT_EQ(fired[1].rfind("MissionEventVisitArea ", 0), 0u) << fired[1];
    EXPECT_TRUE(scripted->IsActiveInHierarchy());
    EXPECT_TRUE(Says(TopBarTexts(), u"Scripted events check")) << "the line is queued";
    EXPECT_EQ(BattleMusic(), 1);
    // The test mission is in no campaign, and the start-up says so: its only error line.
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"[SKIP MISSION] mission not found in campaign - debrief will not function!"});
}

TEST_F(ShippedMissionEvents, ReachingTheTargetAreaBringsTheCommandersLineAndTheBattleMusic) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const auto* mission =
        dynamic_cast<const MissionData*>(CurrentGameState::Instance()->GetCurrentMissionData()->m_missionData);
    ASSERT_NE(mission, nullptr);
    AreaManager* areas = AreaManager::Instance();
    ASSERT_NE(areas, nullptr);
    // Read before the jump, this zero shows that setting up the areas does not count as arriving
    // in them.
    EXPECT_EQ(BattleMusic(), 0) << "no arrival yet, though every area was set up";
    EXPECT_FALSE(Says(TopBarTexts(), u"Tarn Crossing"));

    areas->JumpToArea(mission->GetTargetArea());
    areas->SetPlaceInformation(mission->GetTargetArea());
    Seconds(0.5f);
    EXPECT_TRUE(Says(TopBarTexts(), u"You've reached Tarn Crossing"));
    EXPECT_EQ(BattleMusic(), 1);

    // Leaving takes the count from 1 back to 0, so it tells what is triggered now and is no
    // running total. That gives the last zero its meaning: a second trigger on the return to the
    // target area would read 1.
    areas->JumpToArea(mission->GetStartArea());
    Seconds(0.5f);
    EXPECT_EQ(BattleMusic(), 0) << "the battle music stays with the area";
    areas->JumpToArea(mission->GetTargetArea());
    Seconds(0.5f);
    EXPECT_EQ(BattleMusic(), 0) << "only the first arrival";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ShippedMissionEvents, ForcingAnUnreliableSystemNeedsAShipInFlightAndThePauseBlocksIt) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    std::vector<ShipSystemHealth*> hidden = {ship->GetOxygenSystem(), ship->GetGravityGenerator()->GetSystemHealth(),
                                             ship->GetShieldRecharger()->GetSystemHealth()};
    for (ShipSystemHealth* system : hidden) ASSERT_NE(system, nullptr);
    // Counts afresh at every call, so the same lambda serves before and after each action.
    auto unreliable = [&] {
        return std::count_if(hidden.begin(), hidden.end(), [](const ShipSystemHealth* s) { return s->IsUnreliable(); });
    };
    engine::GameObject* holder = runtime.CreateGameObject("ScriptedActions");
    auto* force = holder->AddComponent<MissionEventActionForceSystemUnreliable>();
    // A chance of 1 takes luck out of the test: a count of 0 below then means that no system could
    // be picked, not that the roll failed.
    force->m_chance = 1.0f;
    auto* pause = holder->AddComponent<MissionEventActionPauseUnreliable>();
    static_cast<MissionEventAction*>(force)->PerformAction();
    EXPECT_EQ(unreliable(), 0) << "landed at the home station: no candidate";
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    static_cast<MissionEventAction*>(pause)->PerformAction();
    ASSERT_TRUE(GameFeatureBlockSettings::Current().m_blockUnreliableSystems) << "the scene has its block settings";
    // The ship is now in flight, so being landed no longer explains a zero here; the pause does.
    // Taking off before pausing keeps the two causes apart.
    static_cast<MissionEventAction*>(force)->PerformAction();
    EXPECT_EQ(unreliable(), 0) << "paused: no candidate";
    holder->SetActive(false);  // the pause is cut off and lets go
    EXPECT_FALSE(GameFeatureBlockSettings::Current().m_blockUnreliableSystems);
    // The force action sits on the holder that was just deactivated, yet it still works because it
    // is called directly. One call makes one of the three systems unreliable, even at full chance.
    static_cast<MissionEventAction*>(force)->PerformAction();
    EXPECT_EQ(unreliable(), 1);
}

// The scene answers the events' questions from the parts that exist: the objective manager's states
// and update event, and the enemy ships' controllers, which flee or are destroyed on order.
TEST_F(ShippedMissionEvents, TheActionsOrderEnemyShipsAndTheEventsReadTheObjectives) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    MissionEventWorld& world = MissionEventWorld::Get();
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    ASSERT_NE(objectives, nullptr);
    // Compares addresses: the world must hand out the objective manager's own event, since a
    // subscriber to a copy would never hear the manager raise it.
    EXPECT_EQ(world.UpdateObjectiveEvents(), &objectives->UpdateObjectiveEvents);
    ASSERT_FALSE(objectives->GetAllObjectives().empty());
    for (const auto& objective : objectives->GetAllObjectives()) {
        // Objectives that are not of this type give a null cast and are passed over.
        if (const auto* component = dynamic_cast<const MissionObjectiveBase*>(objective.get())) {
            EXPECT_EQ(world.GetCurrentObjectiveStateRaw(component), MissionEventWorld::ObjectiveState::InProgress);
        }
    }

    auto* shipped = content.Load<engine::Template>("templates/space/ships/EnemyFighter.json");
    ASSERT_NE(shipped, nullptr);
    // Handles, not raw pointers, because the ships are destroyed before the last check: a handle
    // then tests false, where a raw pointer would dangle.
    std::vector<engine::Handle<NonPlayerShipStandardAIPlaylist>> fighters;
    for (float x : {-60.0f, 60.0f}) {
        engine::GameObject* fighter = content.Instantiate(*shipped, nullptr, ship->GetGameObject().GetScene());
        // The offset runs along the world axes, 60 to either side and 400 along z, whichever way
        // the ship is facing.
        fighter->GetTransform().SetPosition(ship->GetTransform().GetPosition() + engine::Vector3{x, 0, 400});
        fighter->SetActive(true);
        fighters.emplace_back(fighter->GetComponent<NonPlayerShipStandardAIPlaylist>());
        ASSERT_TRUE(fighters.back());
    }
    Seconds(0.5f);
    engine::GameObject* holder = runtime.CreateGameObject("ScriptedActions");
    static_cast<MissionEventAction*>(holder->AddComponent<MissionEventActionFleeAllEnemies>())->PerformAction();
    // No frame is stepped between the order and this check, so fleeing has to begin within the
    // call itself. Destruction below is given three seconds instead.
    for (const auto& fighter : fighters) EXPECT_TRUE(fighter->IsFleeing());

    static_cast<MissionEventAction*>(holder->AddComponent<MissionEventActionDestroyAllEnemies>())->PerformAction();
    Seconds(3.0f);
    for (const auto& fighter : fighters) EXPECT_FALSE(fighter) << "destroyed through its controller";
}

// The landed-at station, the beacon's tag and a timed event's bar on the alert strip, as the scene
// answers them to the events.
TEST_F(ShippedMissionEvents, TheEventsSeeTheHomeStationTheBeaconsTagAndPutTheirBarOnTheAlertStrip) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    MissionEventWorld& world = MissionEventWorld::Get();
    engine::Component* station = world.GetLandedAtStation();
    ASSERT_NE(station, nullptr) << "the mission starts landed at home";
    EXPECT_TRUE(world.IsMissionStartStation(station));

    engine::GameObject* beacon = engine::GameObject::Find("NavigationBeacon");
    ASSERT_NE(beacon, nullptr);
    auto* tag = beacon->GetComponent<TaggableItem>();
    ASSERT_NE(tag, nullptr);
    // Switched off first and then on again, so both directions are exercised and the beacon is
    // taggable when the instant tag comes.
    world.SetTaggable(tag, false);
    EXPECT_FALSE(tag->IsTaggable());
    world.SetTaggable(tag, true);
    world.InstantTag(tag);
    EXPECT_TRUE(world.IsFullyTagged(tag));

    EventAlertController* strip = EventAlertController::Instance();
    ASSERT_NE(strip, nullptr);
    // The strip may already hold alerts of the mission's own, so the checks are relative: with 2
    // before, they expect 3 while the bar shows and 2 once it is withdrawn.
    const size_t before = strip->GetActiveAlerts().size();
    engine::GameObject* owner = runtime.CreateGameObject("TimedEvent");
    MissionEventWorld::EventAlert bar{"mission_objectives_optional_header", 12.0f, 0.5f};
    world.ShowEventAlert(owner->AddComponent<MissionEventActionFleeAllEnemies>(), bar, true);
    Seconds(0.2f);
    ASSERT_EQ(strip->GetActiveAlerts().size(), before + 1);
    // After 0.2 seconds the timer still reads the 12 it was given, so the strip shows the event's
    // value and does not count it down itself.
    EXPECT_FLOAT_EQ(strip->GetActiveAlerts().back()->m_timer, 12.0f);
    EXPECT_EQ(strip->GetActiveAlerts().back()->m_priority, 50);
    // Withdrawn with the same component that showed it, fetched again from the owner because the
    // pointer from AddComponent was not kept.
    world.ShowEventAlert(owner->GetComponent<MissionEventActionFleeAllEnemies>(), bar, false);
    Seconds(0.2f);
    EXPECT_EQ(strip->GetActiveAlerts().size(), before);
}

}  // namespace
