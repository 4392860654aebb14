// The end of the shipped mission: the ship takes off from the home station, comes back and lands,
// the return home completes the mission and, after the end's short wait, the home base loads and
// receives the record of how it went. A crew all down ends it lost (the ship not brought home); nothing the ship does before
// its first take-off ends it; the wait can be held, paused and lengthened.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/HeadlessMissionFixture.h"
#include "app/mission/MissionFight.h"
#include "game/control/tagging/TaggableItem.h"
#include "engine/core/Scene.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/navigation/ShipLandingPlace.h"
#include "game/missions/end/MissionEndDetection.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/missions/ui/MissionObjectiveDisplay.h"
#include "game/missions/ui/MissionObjectiveListDisplay.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"

namespace {

// An objective whose answers the test sets.
class ListedObjective : public MissionObjectiveReturnToBase {
public:
    // The answers are read from the fields on each call, so a test can change an objective after
    // registering it.
    MissionObjectiveState GetCurrentObjectiveState() const override { return state; }
    // The base class is the return home, but this one answers no so that it is not taken for the
    // way home.
    bool IsReturnToBaseObjective() const override { return false; }
    bool IsCompletionRequired() const override { return required; }
    bool CategoriseAsOptional() const override { return optional; }
    bool CanHide() const override { return canHide; }
    bool StopsReturnToBaseObjective() const override { return stopsReturn; }

    // Off by default, so that registering such an objective leaves the way home open. A test turns
    // it on to stand for work left out there.
    bool stopsReturn = false;
    MissionObjectiveState state = MissionObjectiveState::InProgress;
    bool required = false;
    bool optional = false;
    bool canHide = true;
};

// Fixture for the end of the mission: shortcuts to the end detection, the ship's flight and
// reactor, the home beacon and the debrief line in the log. The tests bring about a cause, step
// frames and watch the end detection's state and timer, some of them until the base has loaded.
class MissionEnd : public HeadlessMissionFixture {
protected:
    MissionEnd() : HeadlessMissionFixture("veltranix-mission-end") {}

    MissionEndDetection* End() const { return MissionEndDetection::Instance(); }
    // The cast gives null for any other kind of motion controller, and callers use the result
    // unchecked, so the ship must carry a PlayerShipMotionControl.
    PlayerShipMotionControl* Flight() const {
        return dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    }
    ShipSystemHealthReactor* Reactor() const { return ship->GetShipReactor()->GetHealthStatus(); }
    // Having no active scene counts as not being in the base, so this can be asked on every frame
    // of a scene change.
    bool InBase() const {
        const engine::Scene* scene = runtime.GetActiveScene();
        return scene && scene->GetName() == "InGameBase";
    }
    // Steps until the home base has loaded and taken the record; the seconds it took.
    float UntilBase(float atMost) {
        float waited = 0.0f;
        // The scene's name alone is not enough, since the tests go on to read the debrief line, so
        // the loop waits for both.
        while ((!InBase() || DebriefLine().empty()) && waited < atMost) {
            runtime.Step(kFrame);
            waited += static_cast<float>(kFrame);
        }
        return waited;
    }
    LandingNavigationObject* Beacon() const { return runtime.FindObjectOfType<LandingNavigationObject>(); }
    // The home station's landing beacon, tagged, brings the ship down.
    void LandAtHome() {
        ASSERT_NE(Beacon(), nullptr);
        ASSERT_TRUE(Beacon()->TryTag());
        // The limit of 3600 frames turns a ship that never lands into a failed check below instead
        // of an endless loop.
        for (int frame = 0; frame < 30 * 120 && Flight()->GetCurrentState() != CurrentShipState::Landed; ++frame)
            runtime.Step(kFrame);
        ASSERT_EQ(Flight()->GetCurrentState(), CurrentShipState::Landed);
    }
    // Gives the first matching line of the log, or an empty string while there is none, which
    // UntilBase reads as not there yet.
    std::string DebriefLine() const {
        for (const engine::LogLine& line : log.GetLines())
            if (line.message.find("GoToDebrief: ") != std::string::npos) return line.message;
        return {};
    }
    // The state is written directly, without going through injury or InstantIncapacitate, so the
    // crew is down before the next frame runs.
    void DownEveryone() {
        for (const auto& member : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
            member->GetHealthState()->m_currentState = CharacterHealthState::CharacterState::Incapacitated;
    }
};

TEST_F(MissionEnd, TakingOffAndLandingAtHomeWinsAndTheBaseGetsTheRecordThreeSecondsLater) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    ASSERT_NE(End(), nullptr);
    EXPECT_FALSE(End()->IsLandedAtMissionEndStation()) << "landed at the start, not yet come home";
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ASSERT_NO_FATAL_FAILURE(mission_fight::WinTheFight(runtime, kFrame));
    Seconds(5.0f);
    ASSERT_TRUE(ObjectiveManager::Instance()->HasReturnToBaseObjective());
    EXPECT_FALSE(End()->IsEnding());

    ASSERT_NO_FATAL_FAILURE(LandAtHome());
    EXPECT_TRUE(End()->IsLandedAtMissionEndStation());
    // Being landed at the end station is true at once, but the end detection needs a frame to act
    // on it.
    runtime.Step(kFrame);
    ASSERT_TRUE(End()->IsEnding());
    EXPECT_TRUE(ObjectiveManager::Instance()->IsComplete()) << "the return home completes the mission";
    EXPECT_EQ(End()->GetEndDelay(), MissionEndDetection::c_endDelay);
    EXPECT_TRUE(ContextControl::Instance()->GetHideUIRequests() > 0);
    Seconds(1.0f);
    EXPECT_TRUE(ObjectiveManager::Instance()->ShouldShowCompletionUI()) << "the won banner";

    // One frame and one second of the three-second wait have already passed, so about two seconds
    // remain. The bound of 1.5 leaves room for frame rounding, and loading can only add to it.
    const float waited = UntilBase(15.0f);
    ASSERT_TRUE(InBase());
    EXPECT_GT(waited, 1.5f) << "the end waits its three seconds before the load";
    const std::string debrief = DebriefLine();
    ASSERT_FALSE(debrief.empty());
    EXPECT_NE(debrief.find("seed 5"), std::string::npos) << debrief;
    EXPECT_NE(debrief.find(", complete"), std::string::npos) << debrief;
    EXPECT_EQ(debrief.find("ship destroyed"), std::string::npos) << debrief;
    EXPECT_NE(debrief.find("dead 0, missing 0"), std::string::npos) << debrief;
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionEnd, BeforeTheFirstTakeOffNeitherTheHomeStationNorTheReactorNorABlackHoleEndsIt) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    ASSERT_EQ(Flight()->GetCurrentState(), CurrentShipState::Landed);
    // Two causes of a lost mission are set together while the ship still stands at the station,
    // and neither may start the end in the two seconds that follow.
    Reactor()->m_currentState = ShipSystemHealthReactor::CurrentState::Destroyed;
    End()->SetLostToBlackHole();
    Seconds(2.0f);
    EXPECT_FALSE(End()->IsEnding());
    // The reactor is put back so that the end below comes from the explicit call and not from a
    // destroyed reactor.
    Reactor()->m_currentState = ShipSystemHealthReactor::CurrentState::Normal;

    // Mission control ends it through the hub's reference to the scene's end detection.
    MissionEndSource* fromControl = ContextControl::Instance()->GetMissionEndDetection();
    // The hub hands out the interface, so the pointers are compared as that type to show that both
    // lead to the same object.
    ASSERT_EQ(fromControl, static_cast<MissionEndSource*>(End()));
    fromControl->EndMissionNow();
    runtime.Step(kFrame);
    EXPECT_TRUE(fromControl->IsEnding()) << "an explicit end needs no take-off";
    // The black hole reported earlier did not end the mission but was remembered, so the explicit
    // end takes the longer delay.
    EXPECT_EQ(End()->GetEndDelay(), MissionEndDetection::c_blackHoleEndDelay);
}

TEST_F(MissionEnd, ACrewAllDownEndsItLostButNotInCinematicMode) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ContextControl* hub = ContextControl::Instance();
    hub->SetCinematicMode(true);
    // Cinematic mode gets a frame to take effect before the crew goes down.
    runtime.Step(kFrame);
    DownEveryone();
    Seconds(1.0f);
    EXPECT_FALSE(End()->IsEnding()) << "a scripted scene may lay the crew down";
    hub->SetCinematicMode(false);
    // The crew is laid down again before each step, so all of them are down when the frame begins,
    // whatever the previous one changed. Five frames are allowed for the end to be noticed.
    for (int frame = 0; frame < 5 && !End()->IsEnding(); ++frame) {
        DownEveryone();
        runtime.Step(kFrame);
    }
    ASSERT_TRUE(End()->IsEnding());

    UntilBase(15.0f);
    ASSERT_TRUE(InBase());
    const std::string debrief = DebriefLine();
    EXPECT_NE(debrief.find("ship destroyed"), std::string::npos) << "not landed at home: " << debrief;
    EXPECT_NE(debrief.find("dead 0"), std::string::npos) << "down aboard in the start area survives: " << debrief;
}

TEST_F(MissionEnd, ThePauseDelaysAndFreezesTheWaitTheBlockHoldsItAtNoughtAndABlackHoleMakesItLonger) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    MissionEndDetection* end = End();
    // The pause comes before the cause. The black hole reported meanwhile is kept, not dropped,
    // and starts the end on the first frame after the pause is lifted.
    end->SetPaused(true);
    end->SetLostToBlackHole();
    Seconds(1.0f);
    EXPECT_FALSE(end->IsEnding()) << "paused before the condition: no start";
    end->SetPaused(false);
    runtime.Step(kFrame);
    ASSERT_TRUE(end->IsEnding());
    EXPECT_EQ(end->GetEndDelay(), MissionEndDetection::c_blackHoleEndDelay);

    // Unlike the pause above, the block is set once the end has begun. The timer stays at nought
    // for all four seconds, so the wait starts in full when the block is lifted.
    end->SetMissionEndBlocked(true);
    Seconds(4.0f);
    EXPECT_EQ(end->GetEndTimer(), 0.0f);
    end->SetMissionEndBlocked(false);
    Seconds(2.0f);
    const float running = end->GetEndTimer();
    EXPECT_NEAR(running, 2.0f, 0.1f);
    end->SetPaused(true);
    Seconds(5.0f);
    // Exact equality is meant here: a frozen timer is not touched at all, so no rounding can creep
    // in.
    EXPECT_EQ(end->GetEndTimer(), running) << "a pause during the wait freezes it";
    EXPECT_FALSE(InBase());
    end->SetPaused(false);
    // Two seconds ran before the pause and ten run now, twelve of the fifteen, so the base must
    // not be there yet. About three remain, well inside the ten that UntilBase allows.
    Seconds(10.0f);
    EXPECT_FALSE(InBase()) << "fifteen seconds after a black hole";
    EXPECT_GT(UntilBase(10.0f), 0.5f);
    EXPECT_TRUE(InBase());
}

TEST_F(MissionEnd, ACriticalReactorKeepsItsCountdownWhileHeldAndIsSkippedPastHalfTheWait) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    MissionEndDetection* end = End();
    ShipSystemHealthReactor* reactor = Reactor();
    // The reactor is taken through its sub-critical stage first and then to critical, where its
    // countdown runs.
    reactor->GoSubCritical();
    reactor->GoCritical();
    // Blocked before the end is asked for, so none of the wait passes during the three seconds
    // that follow.
    end->SetMissionEndBlocked(true);
    end->EndMissionNow();
    Seconds(3.0f);
    ASSERT_TRUE(end->IsEnding());
    EXPECT_EQ(reactor->GetCurrentState(), ShipSystemHealthReactor::CurrentState::Critical);
    EXPECT_GT(reactor->GetCurrentCountdownExact(), 20.0f) << "held: the countdown runs on its own";
    end->SetMissionEndBlocked(false);
    // Half of the three-second wait is 1.5 seconds: after one second the countdown must still be
    // running, after two it must be over. With more than 20 seconds on it at the release, it could
    // not have run out by itself.
    Seconds(1.0f);
    EXPECT_GT(reactor->GetCurrentCountdownExact(), 0.0f) << "not before half the wait";
    Seconds(1.0f);
    EXPECT_LE(reactor->GetCurrentCountdownExact(), 0.0f) << "past half the wait the reactor blows";
}

TEST_F(MissionEnd, TheHomeBeaconIsTaggableOnceUpWithNothingLeftOutThereAndItsTagFollowsTheShip) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    LandingNavigationObject* beacon = Beacon();
    ASSERT_NE(beacon, nullptr);
    ASSERT_NE(beacon->GetRelatedStation(), nullptr);
    // The same station is both start and end, so landing there means nothing until the ship has
    // been away.
    EXPECT_TRUE(beacon->GetRelatedStation()->IsMissionStart());
    EXPECT_TRUE(beacon->GetRelatedStation()->IsMissionEnd());
    Seconds(1.0f);
    EXPECT_FALSE(beacon->IsTaggable()) << "landed: no way down";
    // TryTag keeps to the same rule as IsTaggable and reports the refusal by returning false.
    EXPECT_FALSE(beacon->TryTag());

    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ASSERT_NO_FATAL_FAILURE(mission_fight::WinTheFight(runtime, kFrame));
    Seconds(1.0f);
    ASSERT_TRUE(beacon->IsTaggable());
    ASSERT_TRUE(beacon->TryTag());
    Seconds(0.5f);
    EXPECT_TRUE(beacon->IsFullyTagged());
    EXPECT_TRUE(beacon->IsEndingMusicTriggered()) << "the way home has its music";

    // Sent elsewhere, the beacon lets its tag go and the music with it.
    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
    // The new target is an orbit around the same station, so what counts is the navigation object
    // the ship is sent to and not the station it belongs to.
    navigation->SetNavigationObject(beacon->GetRelatedStation()->GetStandardOrbitNavigation());
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    EXPECT_FALSE(beacon->IsFullyTagged());
    EXPECT_FALSE(beacon->IsEndingMusicTriggered());
    EXPECT_TRUE(beacon->IsTaggable()) << "and may be tagged again";
    // Tagging the beacon does not end the mission by itself; the ship has to land.
    EXPECT_FALSE(End()->IsEnding());
}

// The beacon as the player tags it, in the tagging view: its tag is offered only when the rules let
// the ship down, a completed tag brings the ship home, and being sent elsewhere takes it back.
TEST_F(MissionEnd, TheBeaconsTagInTheTaggingViewFollowsTheRulesAndBringsTheShipHome) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    LandingNavigationObject* beacon = Beacon();
    ASSERT_NE(beacon, nullptr);
    // This is the tag the player works on in the tagging view. The test acts on it instead of
    // calling TryTag, to show that beacon and tag keep each other up to date.
    TaggableItem* tag = beacon->m_taggableItem.Get();
    ASSERT_NE(tag, nullptr) << "the shipped beacon carries its tag";
    Seconds(1.0f);
    EXPECT_FALSE(tag->IsTaggable()) << "landed";
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    Seconds(1.0f);
    EXPECT_FALSE(tag->IsTaggable()) << "the mission's work is still out there";
    ASSERT_NO_FATAL_FAILURE(mission_fight::WinTheFight(runtime, kFrame));
    Seconds(1.0f);
    ASSERT_TRUE(tag->IsTaggable());

    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
    // Completes the tag in one call. The half second after it lets the beacon take the tag over
    // before the ship is sent elsewhere.
    tag->InstantTag();
    Seconds(0.5f);
    EXPECT_TRUE(beacon->IsFullyTagged());
    navigation->SetNavigationObject(beacon->GetRelatedStation()->GetStandardOrbitNavigation());
    Seconds(0.2f);
    EXPECT_FALSE(tag->IsFullyTagged()) << "sent elsewhere, the tag goes";

    // Tagged a second time, which also shows that a tag taken back does not spoil the next one.
    tag->InstantTag();
    // The landing is waited for here and not through LandAtHome, because that helper would tag the
    // beacon with TryTag.
    for (int frame = 0; frame < 30 * 120 && Flight()->GetCurrentState() != CurrentShipState::Landed; ++frame)
        runtime.Step(kFrame);
    ASSERT_EQ(Flight()->GetCurrentState(), CurrentShipState::Landed);
    Seconds(0.5f);
    EXPECT_TRUE(End()->IsEnding()) << "home after the work is done: the mission ends";
}

TEST_F(MissionEnd, WithAnEnemyAboutOrWorkLeftOutThereAnUntaggedBeaconCannotBeTaggedButATaggedOneStays) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    // With the fight won before take-off, the objective registered below is the one thing that
    // keeps the way home shut.
    ASSERT_NO_FATAL_FAILURE(mission_fight::WinTheFight(runtime, kFrame));  // the mission's own work done
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    LandingNavigationObject* beacon = Beacon();
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    // The test keeps its own shared pointer so that it can complete the objective after the
    // manager has it.
    auto outward = std::make_shared<ListedObjective>();
    outward->stopsReturn = true;
    objectives->RegisterObjective(outward);
    Seconds(1.0f);
    EXPECT_FALSE(beacon->IsTaggable()) << "the station is not landable and there is work left out there";
    EXPECT_FALSE(beacon->TryTag());
    beacon->GetRelatedStation()->SetLandable(true);
    Seconds(0.5f);
    EXPECT_TRUE(beacon->IsTaggable()) << "a landable station takes the ship whatever is left";
    // Landing is switched off again so that the next opening can only come from the completed
    // objective.
    beacon->GetRelatedStation()->SetLandable(false);
    outward->state = MissionObjectiveState::Complete;
    Seconds(1.0f);
    ASSERT_TRUE(beacon->IsTaggable()) << "nothing left out there: the way home is open";

    // A bare object with a target identifier is enough to count as an enemy; nothing has to fly or
    // shoot. The count of one below also shows that no other enemy is left to disturb the result.
    auto* enemy = runtime.CreateGameObject("Enemy")->AddComponent<TargetIdentifier>();
    TargetManager::Instance()->RegisterTarget(enemy);
    ASSERT_EQ(TargetManager::Instance()->GetNumActiveEnemies(), 1);
    Seconds(0.5f);
    EXPECT_FALSE(beacon->IsTaggable()) << "not with an enemy about";
    EXPECT_FALSE(beacon->TryTag());
    // The enemy is taken away just long enough for the tag to succeed and then registered again,
    // which separates being allowed to tag from keeping a tag.
    TargetManager::Instance()->RemoveTarget(enemy);
    Seconds(0.5f);
    ASSERT_TRUE(beacon->TryTag());
    TargetManager::Instance()->RegisterTarget(enemy);
    Seconds(0.5f);
    EXPECT_TRUE(beacon->IsFullyTagged());
    EXPECT_TRUE(beacon->IsTaggable()) << "a beacon already tagged stays taggable";
    TargetManager::Instance()->RemoveTarget(enemy);
}

TEST_F(MissionEnd, TheObjectiveListShowsFinishedEntriesForFifteenSecondsKeepsFailedOnesAndTheLostBanner) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    ASSERT_NO_FATAL_FAILURE(mission_fight::WinTheFight(runtime, kFrame));
    auto* list = runtime.FindObjectOfType<MissionObjectiveListDisplay>();
    ASSERT_NE(list, nullptr);
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    // Null means either that the objective has no pairing or that its pairing has no display item
    // at the moment. The listed check below tells the two apart.
    auto entry = [&](const MissionObjective* o) -> MissionObjectiveDisplay* {
        for (const auto& p : list->GetPairings())
            if (p.m_forMissionObjective.get() == o) return p.m_createdObjectiveItem.Get();
        return nullptr;
    };
    auto listed = [&](const MissionObjective* o) {
        return std::any_of(list->GetPairings().begin(), list->GetPairings().end(),
                           [&](const auto& p) { return p.m_forMissionObjective.get() == o; });
    };
    ASSERT_NE(entry(&objectives->GetReturnToBaseObjective()), nullptr) << "the way home is listed";

    auto done = std::make_shared<ListedObjective>();
    done->state = MissionObjectiveState::Complete;
    auto failed = std::make_shared<ListedObjective>();
    failed->state = MissionObjectiveState::Failed;
    // Being required is what makes this failure keep its entry and lose the mission.
    failed->required = true;
    auto optional = std::make_shared<ListedObjective>();
    optional->optional = true;
    for (const auto& o : {done, failed, optional}) objectives->RegisterObjective(o);
    // The list picks up newly registered objectives when a frame runs, not at registration.
    runtime.Step(kFrame);
    ASSERT_NE(entry(done.get()), nullptr) << "registered complete, it still shows";
    EXPECT_TRUE(entry(done.get())->m_successHierarchy->GetActiveSelf()) << "with its tick";
    ASSERT_NE(entry(failed.get()), nullptr);
    EXPECT_TRUE(entry(failed.get())->m_failHierarchy->GetActiveSelf()) << "with its cross";
    ASSERT_NE(entry(optional.get()), nullptr);
    EXPECT_TRUE(list->m_optionalObjectiveDisplay->GetActiveSelf()) << "the optional section has its header";

    Seconds(14.0f);
    EXPECT_NE(entry(done.get()), nullptr);
    // The two finishing times are staggered. After two more seconds the first objective is 16
    // seconds past its finish and gone, while this one is at 2 and still shown. The 14 seconds
    // after that bring it to 16 as well.
    optional->state = MissionObjectiveState::Complete;
    Seconds(2.0f);
    EXPECT_EQ(entry(done.get()), nullptr) << "gone 15 s after it finished";
    EXPECT_TRUE(listed(done.get())) << "its pairing stays, to come back if it runs again";
    ASSERT_NE(entry(failed.get()), nullptr) << "a failed required objective keeps its entry";
    EXPECT_TRUE(entry(failed.get())->m_failHierarchy->GetActiveSelf());
    EXPECT_TRUE(list->m_optionalObjectiveDisplay->GetActiveSelf());
    Seconds(14.0f);
    EXPECT_EQ(entry(optional.get()), nullptr);
    EXPECT_FALSE(list->m_optionalObjectiveDisplay->GetActiveSelf()) << "the header leaves with its last entry";

    // This relies on the pairing having outlived its entry: the list sees the state change on the
    // next frame and shows the objective again.
    done->state = MissionObjectiveState::InProgress;
    runtime.Step(kFrame);
    EXPECT_NE(entry(done.get()), nullptr) << "running again, it comes back";
    objectives->RemoveObjective(failed.get());
    runtime.Step(kFrame);
    EXPECT_FALSE(listed(failed.get())) << "removed, it leaves the list at once";

    // The failed objective has already been removed, so the banner does not depend on it still
    // being listed.
    EXPECT_TRUE(list->m_failHierarchy->IsActive()) << "the lost banner";
    EXPECT_FALSE(list->m_winHierarchy->IsActive());
    Seconds(2.0f);
    EXPECT_TRUE(list->m_failHierarchy->IsActive()) << "stays, whatever follows";

    // Shown again, the list drops at once what finished while it was away.
    done->state = MissionObjectiveState::Complete;
    // The list is switched off and on without a frame between, and the objective has just
    // finished, so its fifteen seconds have not passed. Its entry goes because the list was shown
    // anew, not because time ran out.
    list->GetGameObject().SetActive(false);
    list->GetGameObject().SetActive(true);
    runtime.Step(kFrame);
    EXPECT_EQ(entry(done.get()), nullptr);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
